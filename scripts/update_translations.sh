#!/usr/bin/env bash
# Refreshes the twelve Linguist files from the sources and fills them from the
# tables in translations/ (maintainer step; the build only compiles them).
# Obsolete entries are dropped. Texts that no table covers yet are listed as
# lines to complete; the test suite fails until every text is finished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -no-obsolete -locations none app workbench device patient report -ts translations/Language_*.ts
python3 scripts/fill_english.py
python3 scripts/fill_translations.py
python3 scripts/fill_qt_catalogue.py
