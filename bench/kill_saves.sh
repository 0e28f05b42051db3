#!/usr/bin/env bash
# Kills a process that saves a file in a loop at random moments, again and again, and counts what a kill
# may leave: torn files (neither the old version nor the new one) and temporary files left beside it,
# before and after the next save (which removes them).
#   bench/kill_saves.sh [build folder] [kills]
set -euo pipefail
build=${1:-build}
kills=${2:-1000}
program=$(realpath "$build/bin/save_loop")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
target="$folder/bicho.mrv"

"$program" "$target" once
good_a=$(printf 'aaaaaaaaaaaa\r\n%.0s' $(seq 117) | md5sum | cut -d' ' -f1)
good_b=$(printf 'bbbbbbbbbbbb\r\n%.0s' $(seq 117) | md5sum | cut -d' ' -f1)

torn=0
most_leftovers=0
for ((run = 1; run <= kills; run++)); do
  "$program" "$target" &
  pid=$!
  # Anywhere from before the first save to a few dozen saves in.
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  sum=$(md5sum <"$target" | cut -d' ' -f1)
  if [ "$sum" != "$good_a" ] && [ "$sum" != "$good_b" ]; then torn=$((torn + 1)); fi
  leftovers=$(find "$folder" -name '.bicho.mrv.mrvtmp-*' | wc -l)
  if [ "$leftovers" -gt "$most_leftovers" ]; then most_leftovers=$leftovers; fi
done
left_before=$(find "$folder" -name '.bicho.mrv.mrvtmp-*' | wc -l)
"$program" "$target" once
left_after=$(find "$folder" -name '.bicho.mrv.mrvtmp-*' | wc -l)
printf '%d kills: %d torn files; temporaries left by a kill: at most %d at once, %d at the end, %d after the next save\n' \
  "$kills" "$torn" "$most_leftovers" "$left_before" "$left_after"
