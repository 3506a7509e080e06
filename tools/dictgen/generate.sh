#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the dictionary data set into OUTDIR, which becomes the game's
# "Dictionary" folder (OUTDIR/Eng, OUTDIR/Cze, OUTDIR/irreg.dat, ...).
# Needs the Debian packages dict-freedict-eng-ces, wordnet-base and
# espeak-ng, and python3.  An output that is already up to date is kept;
# pass --force to rebuild it anyway.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 OUTDIR [--force] [--no-sound]" >&2
    exit 2
fi
out=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/dictgen.py" "$out" --curated "$here/../../world/Dictionary" "$@"
