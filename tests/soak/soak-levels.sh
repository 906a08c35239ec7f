#!/usr/bin/env bash
# Plays levels FIRST..LAST of the shipped table headless with the game's own autoplay and the
# board check, and prints one result line per level. A level fails when the program crashes,
# a board rule breaks, or the level neither is won nor lost within the frame bound.
#
#   soak-levels.sh PROGRAM FIRST LAST SEED FRAMES WORK_DIR
#
# SOAK_JOBS levels run at the same time (default: the number of cores).
set -uo pipefail

if [[ $# -ne 6 ]]; then
    echo "usage: $0 PROGRAM FIRST LAST SEED FRAMES WORK_DIR" >&2
    exit 2
fi
program=$1 first=$2 last=$3 seed=$4 frames=$5 work=$6
jobs=${SOAK_JOBS:-$(nproc)}

rm -rf "$work"
mkdir -p "$work"

# One level: its verdict ("ok" or "FAIL <why>") goes to WORK/L.verdict, its result line (or
# what stands for it) to WORK/L.line.
play_level() {
    local level=$1
    local dir="$work/$level"
    mkdir -p "$dir"
    "$program" --headless --autoplay --level "$level" --seed "$seed" --check-board --frames "$frames" \
        --data-dir "$dir/data" >"$dir/stdout" 2>"$dir/stderr"
    local status=$?
    local line
    line=$(grep -m1 '^level=' "$dir/stdout")
    local verdict=ok
    if [[ $status -gt 128 ]]; then
        verdict="FAIL crashed (signal $((status - 128)))"
    elif [[ -z $line ]]; then
        verdict="FAIL no result line (exit status $status)"
    elif [[ $status -eq 1 ]] && grep -q 'board check failed' "$dir/stderr"; then
        verdict="FAIL $(grep -m1 'board check failed' "$dir/stderr" | sed 's/^sugarloom: //')"
    elif [[ $status -ne 0 ]]; then
        verdict="FAIL exit status $status"
    elif [[ $line == *" result=unfinished "* ]]; then
        verdict="FAIL did not end within $frames frames"
    fi
    [[ -n $line ]] || line="level=$level"
    echo "$line" >"$work/$level.line"
    echo "$verdict" >"$work/$level.verdict"
}
export -f play_level
export program seed frames work

seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play_level {}'

passed=0
failed=0
for level in $(seq "$first" "$last"); do
    line=$(cat "$work/$level.line" 2>/dev/null || echo "level=$level")
    verdict=$(cat "$work/$level.verdict" 2>/dev/null || echo "FAIL not run")
    if [[ $verdict == ok ]]; then
        echo "$line"
        passed=$((passed + 1))
    else
        echo "$line  <-- ${verdict#FAIL }"
        # The program's own last words when it gave no result, and every broken rule it named.
        if [[ $line == "level=$level" ]]; then
            tail -n 5 "$work/$level/stderr" 2>/dev/null | sed 's/^/    /'
        else
            grep 'board check failed' "$work/$level/stderr" 2>/dev/null | head -n 5 | sed 's/^/    /'
        fi
        failed=$((failed + 1))
    fi
done
echo "levels $first..$last: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
