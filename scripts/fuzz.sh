#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them, one after the other,
# for SECONDS (default 60; the typed-line target runs half as long again),
# starting from the committed seed corpora in fuzz/corpus/<target>.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# With TARGETs (state_file, world_files, typed_lines, dictionary, markup,
# common_readers) only those are built and run, so that two runs can share
# the cores.
# Inputs the run finds new go to build-fuzz/corpus/<target> (the committed
# seeds are only read); a crash, a leak, a timeout or a failed property is
# written to build-fuzz/findings/<target>/ and makes the script fail.  The
# report gives every target's executions and executions per second.
# QUILLBROOK_FUZZ_SKIP_BUILD=1 runs the targets already built in the build
# folder (QUILLBROOK_FUZZ_BUILD_DIR) as they are.  The targets keep their
# private copies of worlds below TMPDIR, which is /dev/shm when no TMPDIR
# is set and that exists (the state and slot writers flush every file to
# disk; in memory the state-file target runs about ten times as fast).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${QUILLBROOK_FUZZ_BUILD_DIR:-$top/build-fuzz}
all=(state_file world_files typed_lines dictionary markup common_readers)
targets=("${all[@]}")
if [ $# -gt 0 ]; then
    targets=("$@")
    for t in "${targets[@]}"; do
        case " ${all[*]} " in
        *" $t "*) ;;
        *)
            echo "fuzz: no target $t (one of: ${all[*]})" >&2
            exit 2
            ;;
        esac
    done
fi
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed" >&2
    exit 2
fi
if [ "${QUILLBROOK_FUZZ_SKIP_BUILD:-0}" != 1 ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBROOK_FUZZ=ON \
        -DQUILLBROOK_BUILD_QT=OFF -DQUILLBROOK_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
    cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" \
        $(printf -- '--target fuzz_%s ' "${targets[@]}") >/dev/null
fi

max_len() {
    case "$1" in
    world_files) echo 16384 ;;
    state_file | markup) echo 8192 ;;
    typed_lines) echo 4096 ;;
    *) echo 2048 ;;
    esac
}

report=()
failed=0
for t in "${targets[@]}"; do
    run=$seconds
    [ "$t" = typed_lines ] && run=$((seconds + seconds / 2))
    work="$build/corpus/$t"
    findings="$build/findings/$t"
    mkdir -p "$work" "$findings"
    log="$build/fuzz-$t.log"
    status=0
    "$build/fuzz/fuzz_$t" "$work" "$top/fuzz/corpus/$t" -max_total_time="$run" \
        -max_len="$(max_len "$t")" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    if [ "$status" -eq 0 ]; then
        result="no finding"
    else
        result="FINDING (exit $status), see $log and $findings/"
        failed=1
    fi
    report+=("$(printf '%-15s %5ss %12s execs %8s exec/s  %s' "$t" "$run" "${execs:-?}" \
        "${speed:-?}" "$result")")
done
printf '%s\n' "${report[@]}"
exit "$failed"
