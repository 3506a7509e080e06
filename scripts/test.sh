#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quillbrook and runs every test (core, screens on the offscreen
# platform, transcripts of the demo world, world checks, data-set shape),
# then, where clang is installed, a short fuzz run of every reader over the
# committed seed corpora (QUILLBROOK_FUZZ_SECONDS per target, default 10;
# 0 skips it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
build=${QUILLBROOK_BUILD_DIR:-$top/build}
export QUILLBROOK_DICT_DIR="$build/generated/Dictionary"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)" --timeout 600
fuzz_seconds=${QUILLBROOK_FUZZ_SECONDS:-10}
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null; then
    bash "$top/scripts/fuzz.sh" "$fuzz_seconds"
fi
