#!/usr/bin/env bash
# Times quorbel's non-interactive mode against bc -l on the same 10,000 arithmetic
# formulas (+ - * / ^ with whole exponents, brackets, decimals) and prints the ratio.
# Usage: bench/bc_compare.sh path/to/quorbel [count]
set -eu
bin=${1:?usage: bc_compare.sh path/to/quorbel [count]}
count=${2:-10000}
command -v bc >/dev/null || { echo "bc_compare: bc is not installed"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/dir"

# One formula per line, written so that both programs read it alike: no unary minus
# before a power, exponents whole and small, no chains of powers.
awk -v n="$count" 'BEGIN {
  srand(1234)
  for (i = 0; i < n; i++) print formula(2)
}
function number(   k) {
  k = int(rand() * 4)
  if (k == 0) return int(rand() * 1000) + 1
  if (k == 1) return sprintf("%d.%02d", int(rand() * 100), int(rand() * 99) + 1)
  if (k == 2) return sprintf("0.%03d", int(rand() * 999) + 1)
  return sprintf("%d.%d", int(rand() * 10) + 1, int(rand() * 9) + 1)
}
function item(depth) {
  if (depth > 0 && rand() < 0.3) return "(" formula(depth - 1) ")"
  return number()
}
function power(depth,   t) {
  # Only a number is raised: a bracket may be negative, which quorbel refuses as a base.
  if (rand() < 0.15) return number() "^" (int(rand() * 3) + 2)
  return item(depth)
}
function term(depth,   t, k) {
  t = power(depth)
  for (k = int(rand() * 3); k > 0; k--) t = t (rand() < 0.5 ? "*" : "/") power(depth)
  return t
}
function formula(depth,   t, k) {
  t = term(depth)
  for (k = int(rand() * 4); k > 0; k--) t = t (rand() < 0.5 ? "+" : "-") term(depth)
  return t
}' >"$tmp/formulas.txt"

seconds() { date +%s.%N; }

start=$(seconds)
"$bin" --dir "$tmp/dir" --exponential -e - <"$tmp/formulas.txt" >"$tmp/quorbel.out" 2>"$tmp/quorbel.err" || true
middle=$(seconds)
{ echo "scale=20"; cat "$tmp/formulas.txt"; } | bc -l >"$tmp/bc.out" 2>&1
end=$(seconds)

results=$(wc -l <"$tmp/quorbel.out")
refused=$(wc -l <"$tmp/quorbel.err")
awk -v q0="$start" -v q1="$middle" -v b1="$end" -v n="$count" -v r="$results" -v e="$refused" 'BEGIN {
  q = q1 - q0; b = b1 - q1
  printf "%d formulas: quorbel %.3f s (%d results, %d refused), bc -l %.3f s\n", n, q, r, e, b
  printf "quorbel per formula %.1f us, bc per formula %.1f us; bc/quorbel = %.1fx\n", q / n * 1e6, b / n * 1e6, b / q
}'
