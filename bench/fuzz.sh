#!/usr/bin/env bash
# Runs fuzz targets of the readers of outside data for a while, seeded from the game's shipped data, and
# prints for each its executions, time, coverage and findings (crashes, sanitizer reports, timeouts,
# running out of memory). Findings are kept in <fuzz build>/findings/<target>/ to be replayed as
# regression cases.
#   bench/fuzz.sh [fuzz build folder] [seconds per target] [data folder] [executions per target] [target...]
# A target stops at its seconds or its executions, whichever comes first; with no targets named, all run.
# The fuzz build:  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DMRV_FUZZ=ON && cmake --build build-fuzz
set -euo pipefail
fuzz_build=$(realpath "${1:-build-fuzz}")
seconds=${2:-60}
data=$(realpath "${3:-build/bin}")
executions_wanted=${4:-0}
shift $(($# < 4 ? $# : 4))
# The targets that play a whole game save its files as it does, flushing them to the disk: in memory
# that costs nothing.
export TMPDIR=/dev/shm

seeds() {
  case $1 in
    line_record) echo "$data"/texto/*.dat ;;
    creature | world) echo "$data"/texto/info.dat "$data"/racas/*.rc3 ;;
    race | race_checks) echo "$data"/racas/*.rc3 ;;
    domain) echo "$data"/dominios/*.dom ;;
    spell_book) echo "$data"/texto/magia.mg3 ;;
    rich_text) echo "$data"/texto/lds.rtf "$data"/MRVAjuda.rtf ;;
    spell_cast) echo "$data"/racas/*.rc3 ;;
    chronicle) echo "$data"/texto/reg.dat ;;
    music_settings) echo "$data"/texto/musica.dat ;;
    phrase_list) echo "$data"/texto/falas.dat ;;
  esac
}

# The input of a target that reads two files: the first with its backslashes doubled, a backslash and
# a line feed to end it, then the second.
two_files() {
  sed 's/\\/\\\\/g' "$1"
  printf '\\\n'
  cat "$2"
}

printf '%-12s %12s %8s %8s %8s %10s %9s %6s\n' target executions seconds coverage crashes sanitizer timeouts oom
if [ $# -eq 0 ]; then
  set -- $(for program in "$fuzz_build"/bin/*_fuzz; do basename "$program" _fuzz; done)
fi
for target in "$@"; do
  program="$fuzz_build/bin/${target}_fuzz"
  corpus="$fuzz_build/corpus/$target"
  findings="$fuzz_build/findings/$target"
  mkdir -p "$corpus" "$findings"
  if [ "$target" = history ]; then
    # No history ships with the game: a short life of two weeks and an event stands for one.
    printf 'Morvelo III - hist\363ria;#AURDRAUCHO1\r\nS;30;25;10;40;50;45;7;10;5;6;3;2;1\r\n%s\r\n%b\r\n' \
      'S;37;24;10;40;50;45;7;10;5;6;4;2;1' 'E;37;fase;Outono de 12: Bicho chega \0340 inf\0342ncia!' >"$corpus/seed-life.hst"
  fi
  for seed in $(seeds "$target"); do
    if [ "$target" = race ]; then
      # The race target reads an age factor and a stage divisor before the file.
      { printf '\144\0\0\0\1\0\0\0'; cat "$seed"; } >"$corpus/seed-$(basename "$seed")"
    elif [ "$target" = spell_cast ]; then
      # The shipped spells cast on each shipped race.
      two_files "$data"/texto/magia.mg3 "$seed" >"$corpus/seed-$(basename "$seed")"
    else
      cp "$seed" "$corpus/seed-$(basename "$seed")"
    fi
  done
  log="$fuzz_build/findings/$target.log"
  started=$(date +%s)
  "$program" "$corpus" -max_total_time="$seconds" -runs="$((executions_wanted > 0 ? executions_wanted : -1))" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || true
  elapsed=$(($(date +%s) - started))
  executions=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}' || true)
  crashes=$(find "$findings" -name 'crash-*' | wc -l)
  reports=$(grep -c 'ERROR: \(AddressSanitizer\|LeakSanitizer\|UndefinedBehaviorSanitizer\)\|runtime error:' "$log" || true)
  timeouts=$(find "$findings" -name 'timeout-*' | wc -l)
  oom=$(find "$findings" -name 'oom-*' | wc -l)
  printf '%-12s %12s %8s %8s %8s %10s %9s %6s\n' "$target" "${executions:-0}" "$elapsed" "${coverage:-0}" \
    "$crashes" "$reports" "$timeouts" "$oom"
done
