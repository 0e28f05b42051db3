#!/usr/bin/env bash
# Plays the whole game headless over many damaged data folders, one seed each, and sums what ran.
#   bench/game_fuzz.sh [build folder] [first seed] [seeds] [events per seed]
# Every seed starts the game over the build's shipped data with one of the files it reads at start-up
# damaged its own way, then fires random actions of the player. A seed that breaks an invariant is
# printed with what broke; replay it with `game_fuzz SEED EVENTS --damaged --trace`.
set -euo pipefail
build=$(realpath "${1:-build-test}")
first=${2:-1}
seeds=${3:-100}
events=${4:-1000}
export TMPDIR=/dev/shm

total_events=0
total_boxes=0
failed=0
started=$(date +%s)
for ((seed = first; seed < first + seeds; ++seed)); do
  if ! line=$("$build"/bin/game_fuzz "$seed" "$events" --damaged 2>&1); then
    failed=$((failed + 1))
    echo "seed $seed broke an invariant:"
    echo "$line"
  fi
  summary=$(grep '^seed ' <<<"$line" || true)
  ran=$(awk '{print $3}' <<<"$summary")
  boxes=$(awk '{print $6}' <<<"$summary")
  total_events=$((total_events + ${ran:-0}))
  total_boxes=$((total_boxes + ${boxes:-0}))
done
echo "seeds $first to $((first + seeds - 1)): $seeds damaged data folders, $total_events events, $total_boxes boxes," \
  "$failed seeds with findings, $(($(date +%s) - started)) s"
