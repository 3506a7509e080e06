#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source in the repository is formatted with the
# committed .clang-format settings; lists the files that are not.
#   check-format.sh          check (exit 1 when a file differs)
#   check-format.sh --fix    format them in place
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if ! command -v clang-format >/dev/null; then
    echo "clang-format is not installed" >&2
    exit 1
fi
bad=0
while IFS= read -r -d '' f; do
    if [ "${1:-}" = "--fix" ]; then
        clang-format -i "$f"
    elif ! clang-format "$f" | cmp -s - "$f"; then
        echo "not formatted: $f"
        bad=1
    fi
done < <(git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h')
exit $bad
