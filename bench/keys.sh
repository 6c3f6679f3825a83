#!/usr/bin/env bash
# What a key costs quorbel on a terminal, by kind of key: processor microseconds per key
# and bytes written per key, through build/quorbel_key_replay (the program on a
# pseudo-terminal, a typist that sends each key when the answer to the one before has come).
# Per kind: the median over RUNS of a run with KEYS keys, less the median of a run with none
# (start-up, first screen and exit), over KEYS. ENTER and ESC change nothing on a screen
# that already shows their effect, so they are typed between characters ("+", "1", ENTER;
# "1", ESC): their own figure is the cycle's less the typed characters at the typing kind's
# cost. The cells are those of a data file of 200 filled cells.
# Usage: bench/keys.sh [PROGRAM [REPLAY]]   (default build/quorbel, build/quorbel_key_replay)
# Environment: RUNS (default 7), KEYS (default 1000; the kinds with ESC take a fifth, as
# every ESC waits out the time in which a sequence could follow it).
set -eu
program=${1:-build/quorbel}
replay=${2:-build/quorbel_key_replay}
runs=${RUNS:-7}
keys=${KEYS:-1000}
for b in "$program" "$replay"; do
  [ -x "$b" ] || { echo "keys: $b is not a program" >&2; exit 2; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/cells"
awk 'BEGIN {
  for (i = 1; i <= 500; i++) {
    s = i > 200 ? "" : (i % 3 == 0 ? sprintf("m%d*2+%d", i - 1, i) \
                                   : sprintf("%d.%d | note %d", i, i * 37 % 100, i))
    printf "%4s: %s\r\n", "m" i, s
  }
}' >"$tmp/cells/qrb001.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# cpu KIND N: the median processor microseconds of RUNS runs of N keys.
cpu() {
  for _ in $(seq "$runs"); do
    "$replay" --cpu --keys "$1" "$2" "$program" --dir "$tmp/cells" | awk '{ print $3 }'
  done | median
}

# bytes KIND N: what the program writes in a run of N keys.
bytes() {
  "$replay" --record "$tmp/record" --keys "$1" "$2" "$program" --dir "$tmp/cells"
  wc -c <"$tmp/record"
}

printf '%-8s %6s %10s %10s\n' kind keys "µs/key" "bytes/key"
declare -A us
for kind in typing cursor enter esc updown mix; do
  n=$keys
  case $kind in esc | mix) n=$((keys / 5)) ;; esac
  base=$(cpu "$kind" 0)
  full=$(cpu "$kind" "$n")
  b0=$(bytes "$kind" 0)
  b1=$(bytes "$kind" "$n")
  us[$kind]=$(awk -v a="$full" -v b="$base" -v n="$n" 'BEGIN { printf "%.1f", (a - b) / n }')
  perkey=$(awk -v a="$b1" -v b="$b0" -v n="$n" 'BEGIN { printf "%.1f", (a - b) / n }')
  printf '%-8s %6d %10s %10s\n' "$kind" "$n" "${us[$kind]}" "$perkey"
done
awk -v e="${us[enter]}" -v x="${us[esc]}" -v t="${us[typing]}" 'BEGIN {
  printf "ENTER alone %.1f µs (3 x enter - 2 x typing); ESC alone %.1f µs (2 x esc - typing)\n",
         3 * e - 2 * t, 2 * x - t
}'
