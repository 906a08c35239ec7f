#!/usr/bin/env bash
# The long soak: every level of the shipped table with several board seeds, played to its end by
# the game's own autoplay with the board check, meant for the sanitizer build. Each run is sorted
# into one kind: a crash (a signal, an assert, a fault the address sanitizer stopped on, or an
# exit without a result line), a sanitizer report, a broken board rule, a level that neither was
# won nor lost within the frame bound, or fine. Prints every run that was not fine, then one
# summary line; fails when any run was not fine.
#
#   soak-deep.sh PROGRAM LEVELS SEEDS FRAMES WORK_DIR
#
# Levels 1..LEVELS with seeds 1..SEEDS; SOAK_JOBS runs at a time (default 4). Each run's output is
# kept in WORK_DIR/<level>-<seed>/.
set -uo pipefail

if [[ $# -ne 5 ]]; then
    echo "usage: $0 PROGRAM LEVELS SEEDS FRAMES WORK_DIR" >&2
    exit 2
fi
program=$1 levels=$2 seeds=$3 frames=$4 work=$5
jobs=${SOAK_JOBS:-4}

rm -rf "$work"
mkdir -p "$work"

# One run: its kind goes to WORK/<level>-<seed>/kind, with the reason on the same line.
play_run() {
    local level=${1%-*} seed=${1#*-}
    local dir="$work/$1"
    mkdir -p "$dir"
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
        "$program" --headless --autoplay --level "$level" --seed "$seed" --check-board --frames "$frames" \
        --data-dir "$dir/data" >"$dir/stdout" 2>"$dir/stderr"
    local status=$?
    local line
    line=$(grep -m1 '^level=' "$dir/stdout")
    local kind
    if [[ $status -gt 128 ]]; then
        kind="crash signal $((status - 128))"
    elif grep -qE 'AddressSanitizer: (SEGV|stack-overflow|BUS|FPE|ABRT|ILL)' "$dir/stderr"; then
        kind="crash $(grep -m1 -oE 'AddressSanitizer: [A-Za-z-]+' "$dir/stderr")"
    elif grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$dir/stderr"; then
        kind="sanitizer $(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$dir/stderr")"
    elif [[ $status -eq 1 ]] && grep -q 'board check failed' "$dir/stderr"; then
        kind="rule $(grep -m1 'board check failed' "$dir/stderr")"
    elif [[ -z $line || $status -ne 0 ]]; then
        kind="crash exit status $status, $(tail -n 1 "$dir/stderr")"
    elif [[ $line == *" result=unfinished "* ]]; then
        kind="unended within $frames frames"
    else
        kind="fine"
    fi
    echo "$kind" >"$dir/kind"
}
export -f play_run
export program frames work

start=$(date +%s)
for level in $(seq 1 "$levels"); do
    for seed in $(seq 1 "$seeds"); do echo "$level-$seed"; done
done | xargs -P "$jobs" -I{} bash -c 'play_run {}' 2>/dev/null  # the shell's own "Segmentation fault" notes
elapsed=$(($(date +%s) - start))

runs=0 crashes=0 reports=0 rules=0 unended=0
for level in $(seq 1 "$levels"); do
    for seed in $(seq 1 "$seeds"); do
        runs=$((runs + 1))
        kind=$(cat "$work/$level-$seed/kind" 2>/dev/null || echo "crash not run")
        case $kind in
        fine) continue ;;
        crash*) crashes=$((crashes + 1)) ;;
        sanitizer*) reports=$((reports + 1)) ;;
        rule*) rules=$((rules + 1)) ;;
        unended*) unended=$((unended + 1)) ;;
        esac
        echo "level $level seed $seed: $kind"
    done
done
echo "soak-deep: $runs runs ($levels levels x $seeds seeds), $crashes crashes, $reports sanitizer reports," \
    "$rules rule breaks, $unended never ended; ${elapsed} s"
[[ $((crashes + reports + rules + unended)) -eq 0 ]]
