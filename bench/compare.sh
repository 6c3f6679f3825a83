#!/usr/bin/env bash
# quorbel's non-interactive mode against bc -l, calc, python3 and a plain evaluator on the
# same formulas: five sets of formulas, the answers checked against each other, and the
# processor time of quorbel over each peer's, from runs taken in turn (quorbel, peer,
# quorbel, peer, ...) and divided pair by pair, so that a machine whose speed drifts still
# gives a fair ratio. A peer that is not installed is named and left out; one that cannot
# read a whole set (python's parser holds 200 nested brackets at most) is named and its
# cells are left empty. python3 runs each set as one script of print() lines, so its time
# holds its start and the compiling of the script.
# The plain evaluator (bench/plain/plain_eval.cpp, the target quorbel_plain_eval) is the
# least a conventional evaluator does: a recursive-descent parser in long double and one
# printed result a line. It is looked for beside the quorbel given.
# Usage: bench/compare.sh path/to/quorbel
# Environment: PAIRS (runs of each, default 5), SCALE (a factor on the formulas per set,
# default 1), PLAIN (the plain evaluator, default quorbel_plain_eval beside quorbel).
set -eu
bin=${1:?usage: compare.sh path/to/quorbel}
[ -x "$bin" ] || { echo "compare: $bin is not a program" >&2; exit 2; }
pairs=${PAIRS:-5}
scale=${SCALE:-1}
# Relative differences: within `tolerance` the answers agree (bc cuts every division at
# its scale, 20 decimals, calc rounds to 20 decimals, python3 computes in double, quorbel
# and the plain evaluator print 15 digits); within
# `near` they differ only in the last digits. quorbel carries the value of each bracket on
# as the 15-digit text the screen shows, so where a difference of near equals follows a
# bracket, its last digits differ from a peer's; an answer beyond `near` is wrong.
tolerance=1e-12
near=1e-6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/dir" # no settings file: radians and the standard result options

peers=()
if command -v bc >/dev/null; then peers+=(bc); else echo "compare: bc is not installed: left out"; fi
if command -v calc >/dev/null; then peers+=(calc); else echo "compare: calc is not installed: left out"; fi
if command -v python3 >/dev/null; then peers+=(python3); else echo "compare: python3 is not installed: left out"; fi
plain=${PLAIN:-$(dirname "$bin")/quorbel_plain_eval}
if [ -x "$plain" ]; then
  peers+=(plain)
else
  echo "compare: the plain evaluator $plain is not built (target quorbel_plain_eval): left out"
fi
declare -A label=([bc]='bc -l' [calc]='calc -d -p' [python3]='python3' [plain]='plain')
# How each peer computes, for the notes.
declare -A precision=([bc]='at 20 decimals' [calc]='at 20 decimals' [python3]='in double'
  [plain]='in long double')

# --- the formula sets (each a file of one formula per line, in quorbel's notation) -----

# The names of the sets, their titles in the table, and how many formulas each has: about
# a tenth of a second of quorbel's time each.
sets=(trig mix series nested bare)
declare -A title=(
  [trig]='a*(b+sin(c))-ln(a)/c'
  [mix]='arithmetic mix'
  [series]='200-term series'
  [nested]='50-deep nested brackets'
  [bare]='3639-deep bare nesting'
)
declare -A count=([trig]=20000 [mix]=20000 [series]=2000 [nested]=10000 [bare]=50)
for s in "${sets[@]}"; do
  count[$s]=$(awk -v c="${count[$s]}" -v f="$scale" 'BEGIN { n = int(c * f); print (n > 0 ? n : 1) }')
done

source "$(dirname "$0")/formula_sets.sh"

# The same formulas as each peer writes them.
for s in "${sets[@]}"; do
  generate "$s" "${count[$s]}" >"$tmp/$s.q"
  { echo "scale=20"; sed -e 's/sin(/s(/g' -e 's/ln(/l(/g' "$tmp/$s.q"; } >"$tmp/$s.bc"
  cp "$tmp/$s.q" "$tmp/$s.calc"
  { echo "from math import sin, log as ln"; sed -e 's/\^/**/g' -e 's/.*/print(&)/' "$tmp/$s.q"; } >"$tmp/$s.py"
done

run() { # tool set: the tool's answers to the set in $tmp/set.tool.out
  case $1 in
  quorbel) "$bin" --dir "$tmp/dir" --exponential -e - <"$tmp/$2.q" >"$tmp/$2.quorbel.out" 2>"$tmp/$2.quorbel.err" ;;
  bc) BC_LINE_LENGTH=0 bc -l <"$tmp/$2.bc" >"$tmp/$2.bc.out" 2>&1 ;;
  calc) calc -d -p <"$tmp/$2.calc" >"$tmp/$2.calc.out" 2>&1 ;;
  python3) python3 "$tmp/$2.py" >"$tmp/$2.python3.out" 2>"$tmp/$2.python3.err" ;;
  plain) "$plain" <"$tmp/$2.q" >"$tmp/$2.plain.out" 2>&1 ;;
  esac
}

# Processor time (user + system, in ms) of the children that have ended so far, in
# `elapsed`. `times` is read in this shell itself: a subshell has children of its own.
children_ms() {
  times >"$tmp/times"
  local -a t
  { read -r _; read -r -a t; } <"$tmp/times" # the second line: "0m1.250s 0m0.031s"
  elapsed=$(awk -v u="${t[0]}" -v s="${t[1]}" 'function ms(x,   m) {
      m = x; sub(/m.*/, "", m); sub(/^[0-9]+m/, "", x); sub(/s$/, "", x)
      return m * 60000 + x * 1000
    } BEGIN { printf "%.0f", ms(u) + ms(s) }')
}

timed() { # tool set: the processor time of one run, in ms, in `elapsed`
  local before
  children_ms
  before=$elapsed
  run "$1" "$2" || true
  children_ms
  elapsed=$(( elapsed - before ))
}

median() { tr ' ' '\n' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Whether quorbel's answer a and a peer's b agree within a relative tol, on top of the
# last place the peer shows (20 decimals). quorbel refusing a formula or printing a
# message agrees with no answer. A peer's answer may have an exponent: python's 1e-05,
# the plain evaluator's 1.00000000000000E-0005.
AWK_AGREE='function agree(a, b, tol,   d, m) {
    sub(/^~/, "", b)
    if (a !~ /^-?[0-9]\.[0-9]+E[-+][0-9]+$/ || b !~ /^-?[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?$/) return 0
    d = a - b; m = b + 0
    if (d < 0) d = -d
    if (m < 0) m = -m
    return d <= tol * m + 1e-19
  }'

# Prints "agreeing cut near wrong". Where quorbel and the peer differ, bc at 60 decimals
# decides who is off: bc at 20 cuts every step, and a large factor after a small
# quotient shows it. cut: the peer is off, quorbel agrees with bc at 60; near: the two
# differ in the last digits only; wrong: the rest.
agreement() { # set peer
  local q="$tmp/$1.quorbel.out" p="$tmp/$1.$2.out"
  awk -v tol="$tolerance" "$AWK_AGREE"'
    NR == FNR { q[FNR] = $0; nq = FNR; next }
    !agree(q[FNR], $0, tol) { print FNR }
    END { for (i = FNR + 1; i <= nq; i++) print i }' "$q" "$p" >"$tmp/differ"
  : >"$tmp/exact"
  if [ -s "$tmp/differ" ] && command -v bc >/dev/null; then
    { echo "scale=60"
      awk 'NR == FNR { want[$1] = 1; next } FNR in want' "$tmp/differ" "$tmp/$1.q" |
        sed -e 's/sin(/s(/g' -e 's/ln(/l(/g'; } | BC_LINE_LENGTH=0 bc -l >"$tmp/exact" 2>&1
  fi
  awk -v tol="$tolerance" -v near="$near" "$AWK_AGREE"'
    FILENAME == ARGV[1] { line[FNR] = $1; differing = FNR; next }
    FILENAME == ARGV[2] { exact[line[FNR]] = $0; next }
    FILENAME == ARGV[3] { q[FNR] = $0; total = FNR; next }
    { p[FNR] = $0 }
    END {
      for (i = 1; i <= differing; i++) {
        l = line[i]
        if ((l in exact) && agree(q[l], exact[l], tol)) cut++
        else if (agree(q[l], p[l], near)) nearly++
        else wrong++
      }
      print total - differing, cut + 0, nearly + 0, wrong + 0
    }' "$tmp/differ" "$tmp/exact" "$q" "$p"
}

echo "formulas: $(for s in "${sets[@]}"; do printf '%s %d, ' "${title[$s]}" "${count[$s]}"; done | sed 's/, $//')"
echo "runs of each tool per set: $pairs, in turn; ratios are medians of the pairs' quorbel/peer CPU"
echo
header="| formula set | quorbel µs/formula |"
rule="|---|---|"
for p in "${peers[@]}"; do
  name=${label[$p]}
  header+=" $name µs/formula | quorbel/$name CPU |"
  rule+="---|---|"
done
echo "$header"
echo "$rule"
status=0
notes=()
for s in "${sets[@]}"; do
  n=${count[$s]}
  run quorbel "$s" # a first run, not counted, that also gives the answers to check
  if [ -s "$tmp/$s.quorbel.err" ]; then
    notes+=("${title[$s]}: quorbel refused $(wc -l <"$tmp/$s.quorbel.err") formulas: $(head -n 1 "$tmp/$s.quorbel.err")")
    status=1
  fi
  row="| ${title[$s]} |"
  qall=()
  cells=""
  for p in "${peers[@]}"; do
    # A peer that ends in failure and answers nothing cannot read the set at all: a
    # limit of the peer, not a wrong answer.
    if run "$p" "$s"; then rc=0; else rc=$?; fi
    if [ "$rc" -ne 0 ] && [ ! -s "$tmp/$s.$p.out" ]; then
      why=$(tail -n 1 "$tmp/$s.$p.err" 2>/dev/null || true)
      notes+=("${title[$s]}: ${label[$p]} cannot read the set${why:+: $why}")
      cells+=" - | - |"
      continue
    fi
    read -r _ cut nearly wrong < <(agreement "$s" "$p")
    if [ "$wrong" -gt 0 ]; then
      notes+=("${title[$s]}: quorbel and ${label[$p]} differ on $wrong of $n answers")
      status=1
    fi
    [ "$cut" -eq 0 ] ||
      notes+=("${title[$s]}: ${label[$p]} ${precision[$p]} is off on $cut of $n answers, where quorbel agrees with bc at 60")
    [ "$nearly" -eq 0 ] ||
      notes+=("${title[$s]}: quorbel and ${label[$p]} differ in the last digits only (within $near) on $nearly of $n answers")
    ratios=() ptimes=()
    for _ in $(seq "$pairs"); do
      timed quorbel "$s"
      q=$elapsed
      timed "$p" "$s"
      t=$elapsed
      qall+=("$q")
      ptimes+=("$t")
      ratios+=("$(awk -v q="$q" -v t="$t" 'BEGIN { printf "%.4f", (t > 0 ? q / t : 0) }')")
    done
    pmed=$(echo "${ptimes[*]}" | median)
    rmed=$(echo "${ratios[*]}" | median)
    cells+=" $(awk -v t="$pmed" -v n="$n" 'BEGIN { printf "%.1f", t * 1000 / n }') | $(awk -v r="$rmed" 'BEGIN { printf "%.3f", r }') |"
  done
  if [ ${#qall[@]} -eq 0 ]; then
    for _ in $(seq "$pairs"); do
      timed quorbel "$s"
      qall+=("$elapsed")
    done
  fi
  qmed=$(echo "${qall[*]}" | median)
  echo "$row $(awk -v t="$qmed" -v n="$n" 'BEGIN { printf "%.1f", t * 1000 / n }') |$cells"
done
echo
if [ ${#peers[@]} -eq 0 ]; then
  echo "answers: no peer to check them against"
elif [ "$status" = 0 ]; then
  echo "answers: quorbel agrees with every peer"
fi
[ ${#notes[@]} -eq 0 ] || printf 'note: %s\n' "${notes[@]}"
exit "$status"
