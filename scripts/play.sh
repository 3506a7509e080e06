#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quillbrook and starts it on the demo world, in the play directory
# play/ (made on the first run; saves are kept across runs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
build=${QUILLBROOK_BUILD_DIR:-$top/build}
play=${QUILLBROOK_PLAY_DIR:-$top/play}
bash "$top/scripts/prepare-play-dir.sh" "$play" "$build/generated/Dictionary"
cd "$play"
exec "$build/src/frontends/qt/quillbrook"
