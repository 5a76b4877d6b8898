#!/usr/bin/env bash
# Sets up, builds, prepares the working directory and starts the program there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb on :99"
  exec xvfb-run -n 99 -s "-screen 0 1920x1080x24" ./dentalxray "$@"
fi
exec ./dentalxray "$@"
