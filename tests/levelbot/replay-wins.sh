#!/usr/bin/env bash
# Replays, with the level bot and the board check, every level of a chosen set that the levels
# report (docs/levels-report.csv) records as won, each with the first seed that won it. The set:
# the levels whose number is a multiple of 5, and the tutorial levels 1, 2, 6 and 11. Fails when
# such a replay is not won, breaks a board rule or crashes, or when a level's mode is no longer
# the one the report played (the report is then out of date: `make levels-report-docs`).
#
#   replay-wins.sh PROGRAM REPORT_TOOL CSV WORK_DIR
#
# CHECK_JOBS replays run at the same time (default: the number of cores).
set -uo pipefail

if [[ $# -ne 4 ]]; then
    echo "usage: $0 PROGRAM REPORT_TOOL CSV WORK_DIR" >&2
    exit 2
fi
program=$1 tool=$2 csv=$3 work=$4
jobs=${CHECK_JOBS:-$(nproc)}

rm -rf "$work"
mkdir -p "$work"
if ! "$tool" winning-seeds "$csv" >"$work/seeds"; then
    echo "the levels report $csv cannot be read" >&2
    exit 1
fi

chosen() { [[ $(($1 % 5)) -eq 0 || $1 -eq 1 || $1 -eq 2 || $1 -eq 6 || $1 -eq 11 ]]; }

replay() {
    local level=$1 mode=$2 seed=$3
    local dir="$work/$level"
    mkdir -p "$dir"
    "$program" --headless --bot --level "$level" --seed "$seed" --check-board --frames 100000 \
        --data-dir "$dir/data" >"$dir/stdout" 2>"$dir/stderr"
    local status=$?
    local line
    line=$(grep -m1 '^level=' "$dir/stdout")
    local verdict=ok
    if [[ $status -gt 128 ]]; then
        verdict="crashed (signal $((status - 128)))"
    elif [[ $status -ne 0 ]]; then
        verdict="exit status $status: $(grep -m1 'board check failed' "$dir/stderr" | sed 's/^sugarloom: //')"
    elif [[ $line != *" mode=$mode "* ]]; then
        verdict="not a $mode level any more; the report is out of date (make levels-report-docs)"
    elif [[ $line != *" result=won "* ]]; then
        verdict="not won with seed $seed"
    fi
    echo "$verdict" >"$dir/verdict"
    echo "${line:-level=$level}" >"$dir/line"
}
export -f replay
export program work

: >"$work/chosen"
while read -r level mode seed; do
    if chosen "$level"; then echo "$level $mode $seed" >>"$work/chosen"; fi
done <"$work/seeds"
if [[ ! -s $work/chosen ]]; then
    echo "the levels report $csv records no won level of the checked set" >&2
    exit 1
fi
xargs -P "$jobs" -n 3 bash -c 'replay "$0" "$1" "$2"' <"$work/chosen"

failed=0
passed=0
while read -r level mode seed; do
    verdict=$(cat "$work/$level/verdict" 2>/dev/null || echo "not run")
    if [[ $verdict == ok ]]; then
        passed=$((passed + 1))
    else
        echo "$(cat "$work/$level/line" 2>/dev/null)  <-- $verdict"
        failed=$((failed + 1))
    fi
done <"$work/chosen"
echo "levels won by the bot as recorded: $passed replayed, $failed failed"
[[ $failed -eq 0 ]]
