#!/usr/bin/env bash
# Two builds of quorbel against each other on the same formulas: every byte of standard
# output and of standard error must be the same, in each output form (-e -, --exponential,
# --plain). For a change that is to leave every answer and every message as it was.
# The formulas: the five sets bench/compare.sh times, the refused formulas of the tests,
# and random ones from bench/random_formulas.awk, read once with a data file whose cells
# hold numbers, formulas, columns and cycles, once with no cells, and once with those cells
# and angles in degrees.
# Usage: bench/differential.sh OLD NEW
# Environment: RANDOM_COUNT (random formulas per seed, default 100000), SEEDS (default
# "1 2 3"), KEEP (a directory to keep the inputs and outputs in).
set -eu
old=${1:?usage: differential.sh OLD NEW}
new=${2:?usage: differential.sh OLD NEW}
for b in "$old" "$new"; do
  [ -x "$b" ] || { echo "differential: $b is not a program" >&2; exit 2; }
done
here=$(cd "$(dirname "$0")" && pwd)
count=${RANDOM_COUNT:-100000}
seeds=${SEEDS:-1 2 3}
if [ -n "${KEEP:-}" ]; then
  tmp=$KEEP
  mkdir -p "$tmp"
else
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
fi
mkdir -p "$tmp/empty" "$tmp/cells" "$tmp/degrees"

# Cells the random formulas name (bench/random_formulas.awk's cell()), and some that
# give refusals: pipes, a text that is no number, a cycle (8 and 9), an open bracket.
awk 'BEGIN {
  t[1] = "2.5"; t[2] = "1 000.25"; t[3] = "3|4.5|7"; t[4] = "m1+1"; t[5] = "{c}7"; t[6] = ""
  t[7] = "-3.25e2"; t[8] = "m9"; t[9] = "m8"; t[10] = "sin(1)"; t[11] = "1.2|x|"
  t[12] = "0.000123456789012345678"; t[13] = "12 345 678.901 234"; t[14] = "pi"; t[15] = "(2"
  t[16] = "1E+0003"; t[17] = "m[3,2]*2"; t[18] = "abc"; t[19] = " 1.23456789012345E-0007"
  t[20] = "-4.5|2|0"; t[21] = "m21"
  for (i = 1; i <= 500; i++) {
    s = (i in t) ? t[i] : (i % 7 == 0 ? "" : sprintf("%d.%d", i, i * 37 % 100))
    printf "%4s: %s\r\n", "m" i, s
  }
  printf "\032"
}' >"$tmp/cells/qrb001.txt"
cp "$tmp/cells/qrb001.txt" "$tmp/degrees/"
# The settings file: 18 records of four bytes, low byte first; records 3..18 as a missing
# file stands for them, but record 4 = 1: angles in degrees.
LC_ALL=C awk 'BEGIN {
  split("0 0 1 1 1 15 1 3 1 1 15 1 1 0 1 1 999 0", r, " ")
  for (i = 1; i <= 18; i++) {
    v = r[i] + 0
    printf "%c%c%c%c", v % 256, int(v / 256) % 256, 0, 0
  }
}' >"$tmp/degrees/s_mem01.wrk"

source "$here/formula_sets.sh"
declare -A size=([trig]=20000 [mix]=20000 [series]=2000 [nested]=10000 [bare]=50)
inputs=()
for s in trig mix series nested bare; do
  generate "$s" "${size[$s]}" >"$tmp/$s.q"
  inputs+=("$s")
done
cp "$here/../tests/eval/bad_formulas.txt" "$tmp/bad.q"
inputs+=(bad)
for seed in $seeds; do
  awk -v n="$count" -v seed="$seed" -f "$here/random_formulas.awk" >"$tmp/random$seed.q"
  inputs+=("random$seed")
done

formulas=0
runs=0
failed=0
for input in "${inputs[@]}"; do
  lines=$(wc -l <"$tmp/$input.q")
  dirs=(cells)
  case $input in random*) dirs+=(empty degrees) ;; trig) dirs+=(degrees) ;; esac
  for dir in "${dirs[@]}"; do
    formulas=$((formulas + lines))
    for form in default exponential plain; do
      flags=()
      [ "$form" = default ] || flags=("--$form")
      base="$tmp/$input.$dir.$form"
      "$old" --dir "$tmp/$dir" "${flags[@]}" -e - <"$tmp/$input.q" >"$base.old.out" 2>"$base.old.err" &&
        echo 0 >"$base.old.rc" || echo $? >"$base.old.rc"
      "$new" --dir "$tmp/$dir" "${flags[@]}" -e - <"$tmp/$input.q" >"$base.new.out" 2>"$base.new.err" &&
        echo 0 >"$base.new.rc" || echo $? >"$base.new.rc"
      runs=$((runs + 1))
      for part in out err rc; do
        if ! cmp -s "$base.old.$part" "$base.new.$part"; then
          failed=$((failed + 1))
          echo "DIFFER: $input, cells $dir, $form form, $part:"
          diff "$base.old.$part" "$base.new.$part" | head -n 6
        fi
      done
    done
  done
done
echo "formulas: $formulas ($runs runs of each build; each formula in 3 output forms)"
if [ "$failed" -eq 0 ]; then
  echo "identical: every output stream and exit status"
else
  echo "$failed output streams differ"
  exit 1
fi
