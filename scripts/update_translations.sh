#!/usr/bin/env bash
# Refreshes the twelve Linguist files from the sources (maintainer step; the
# build only compiles them). Obsolete entries are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -no-obsolete -locations none app workbench device patient report -ts translations/Language_*.ts
