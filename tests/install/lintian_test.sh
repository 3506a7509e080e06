#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build (cpack, into a temporary folder)
# and checks it with lintian, Debian's package checker: any error or warning
# fails, except the maintainer's contact, which is the maintainer's to set
# (QUILLBROOK_MAINTAINER holds a placeholder).  Skipped (exit 77) where lintian is not installed.
#   lintian_test.sh BUILD_DIR
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(find "$tmp/out" -maxdepth 1 -name 'quillbrook_*.deb' | head -n 1)
[ -n "$deb" ] || { cat "$tmp/cpack.log"; echo "FAIL: no package was built"; exit 1; }

# lintian exits 1 when it could not check the package; the tags it prints
# are what this test judges (--fail-on none: no exit status of their own).
rc=0
lintian --fail-on none --tag-display-limit 0 "$deb" >"$tmp/lintian.out" 2>&1 || rc=$?
cat "$tmp/lintian.out"
[ "$rc" -eq 0 ] || { echo "FAIL: lintian could not check the package ($rc)"; exit 1; }
# The tags about the maintainer's contact: the placeholder is no address.
contact='malformed-contact|bogus-mail-host|maintainer-address'
bad=$(grep -E '^(E|W): ' "$tmp/lintian.out" | grep -vE ": ($contact)" || true)
if [ -n "$bad" ]; then
    echo "FAIL: lintian reports:"
    printf '%s\n' "$bad"
    exit 1
fi
echo "lintian test passed: $(basename "$deb")"
