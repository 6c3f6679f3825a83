#!/usr/bin/env bash
# The results of a few hundred generated formulas (arithmetic, brackets, every function,
# radians and degrees, numbers across the whole exponent range) against mpmath at 50
# digits, within 2 units of the 15th digit; then every result text fed back as a formula
# must come out unchanged, so the number reader reads all that the program writes.
# Usage: reference.test.sh path/to/quorbel
set -u
bin=${1:?usage: reference.test.sh path/to/quorbel}
here=$(cd "$(dirname "$0")" && pwd)

py=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" -c 'import mpmath' 2>/dev/null; then
    py=$candidate
    break
  fi
done
if [ -z "$py" ]; then
  echo "FAIL: no python3 with mpmath (install python3-mpmath); the reference values cannot be computed"
  echo "0 passed, 1 failed"
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/rad" "$tmp/deg"
# Settings with the angle unit in degrees (record 4 = 1), every other record as a missing
# file stands for: 18 little-endian 32-bit records.
"$py" -c '
import struct, sys
records = [0, 0, 1, 1, 1, 15, 1, 3, 1, 1, 15, 1, 1, 0, 1, 1, 999, 0]
open(sys.argv[1], "wb").write(struct.pack("<18i", *records))
' "$tmp/deg/s_mem01.wrk"

"$py" "$here/reference_check.py" generate "$tmp" || { echo "0 passed, 1 failed"; exit 1; }

# Results one line per formula. A formula that fails prints nothing on standard output,
# so when anything failed the formulas run one by one to keep the lines in step.
run_unit() {
  local unit=$1 dir=$2
  local input=$tmp/$unit.formulas output=$tmp/$unit.out
  if "$bin" --dir "$dir" --exponential -e - <"$input" >"$output" 2>"$tmp/$unit.err" &&
     [ "$(wc -l <"$output")" -eq "$(wc -l <"$input")" ]; then
    return
  fi
  : >"$output"
  while IFS= read -r formula; do
    if ! result=$("$bin" --dir "$dir" --exponential -e "$formula" 2>&1); then
      result="error: ${result//$'\n'/ }"
    fi
    printf '%s\n' "$result" >>"$output"
  done <"$input"
}
run_unit rad "$tmp/rad"
run_unit deg "$tmp/deg"

summary=$("$py" "$here/reference_check.py" compare "$tmp")
printf '%s\n' "$summary" | sed '$d'
read -r passed failed <<<"$(printf '%s\n' "$summary" | tail -n 1)"

# Every text written must be read back to the same text.
for unit in rad deg; do
  dir=$tmp/$unit
  grep -v '^error' "$tmp/$unit.out" >"$tmp/$unit.texts"
  "$bin" --dir "$dir" --exponential -e - <"$tmp/$unit.texts" >"$tmp/$unit.back" 2>&1
  while IFS= read -r original && IFS= read -r back <&3; do
    if [ "$original" = "$back" ]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAIL read back [$unit]: $original came back as $back"
    fi
  done <"$tmp/$unit.texts" 3<"$tmp/$unit.back"
  missing=$(($(wc -l <"$tmp/$unit.texts") - $(wc -l <"$tmp/$unit.back")))
  if [ "$missing" -ne 0 ]; then
    failed=$((failed + 1))
    echo "FAIL read back [$unit]: $missing texts gave no line"
  fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
