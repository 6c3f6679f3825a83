#!/usr/bin/env bash
# --export and --import through the program's command line: the options, their refusals
# and exit statuses, the directory's lock, and standard input that is no table.
set -u
bin=${1:?path of quorbel}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
export HOME="$tmp/home"
unset QUORBEL_DIR
data="$tmp/data"
mkdir -p "$data"

check() { # name, expected status, input file, command...
  local name=$1 want=$2 input=$3
  shift 3
  "$@" >"$tmp/out" 2>"$tmp/err" <"$input"
  local got=$?
  if [ "$got" = "$want" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name: status $got, expected $want"; cat "$tmp/out" "$tmp/err"
  fi
}
expect_text() { # name, file, text
  if grep -qF -- "$3" "$2"; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL $1: no '$3' in:"; cat "$2"; fi
}
expect_same() { # name, file, file
  if cmp -s "$2" "$3"; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL $1: $2 and $3 differ"; fi
}

printf 'a,b\r\n"x,y",абв\r\n' >"$tmp/table.csv"
check import 0 "$tmp/table.csv" "$bin" --dir "$data" --import 4 --at 2
printf '  m1: \0\r\n  m2: a|b\0\r\n  m3: x,y|\240\241\242\0\r\n\032' >"$tmp/want"
expect_same import-bytes "$data/qrb004.txt" "$tmp/want"
check export 0 /dev/null "$bin" --dir "$data" --export 4 --cells 2-3
expect_same export-text "$tmp/out" "$tmp/table.csv"
check export-env 0 /dev/null env QUORBEL_DIR="$data" "$bin" --export=4 --cells=3-3
expect_text export-env-text "$tmp/out" '"x,y",абв'

# Option mistakes: status 2, nothing read or written.
check export-no-number 2 /dev/null "$bin" --dir "$data" --export
expect_text export-no-number-text "$tmp/err" "quorbel: --export needs a file number 1..999"
check import-bad-number 2 /dev/null "$bin" --dir "$data" --import 1000
check at-without-import 2 /dev/null "$bin" --dir "$data" --export 4 --at 2
expect_text at-without-import-text "$tmp/err" "--at goes with --import"
check at-bad 2 /dev/null "$bin" --dir "$data" --import 4 --at 501
expect_text at-bad-text "$tmp/err" "--at needs a cell number 1..500"
check cells-without-export 2 /dev/null "$bin" --dir "$data" --import 4 --cells 1-2
check cells-backwards 2 /dev/null "$bin" --dir "$data" --export 4 --cells 3-2
expect_text cells-backwards-text "$tmp/err" "--cells needs a range of cells A-B within 1..500"
check two-modes 2 /dev/null "$bin" --dir "$data" --export 4 -e 1+1
expect_text two-modes-text "$tmp/err" "--export, --import and -e go one at a time"
check export-and-import 2 /dev/null "$bin" --dir "$data" --export 4 --import 4
check missing-dir 1 "$tmp/table.csv" "$bin" --dir "$tmp/none" --import 1
expect_text missing-dir-text "$tmp/err" "cannot lock the data directory $tmp/none"
if [ -e "$tmp/none" ]; then failed=$((failed + 1)); echo "FAIL import created its directory"; else passed=$((passed + 1)); fi
expect_same options-wrote-nothing "$data/qrb004.txt" "$tmp/want"

# Input that is no table, and input that cannot be read.
printf 'a\n"b\n' >"$tmp/open.csv"
check open-quote 1 "$tmp/open.csv" "$bin" --dir "$data" --import 4
expect_text open-quote-text "$tmp/err" "quorbel: line 2: column 1: this quote is never closed"
check stdin-directory 1 "$tmp" "$bin" --dir "$data" --import 4
expect_text stdin-directory-text "$tmp/err" "quorbel: cannot read the standard input: "
check stdin-empty 1 /dev/null "$bin" --dir "$data" --import 4
expect_text stdin-empty-text "$tmp/err" "quorbel: the standard input holds no rows"
check huge-line 1 /dev/stdin bash -c "head -c 100000000 /dev/zero | tr '\\0' a | '$bin' --dir '$data' --import 4"
expect_text huge-line-text "$tmp/err" "quorbel: line 1: column 1025: the row is longer than 1024 bytes"
expect_same refusals-wrote-nothing "$data/qrb004.txt" "$tmp/want"

# The screen program holds the directory: the import is refused, the export is not.
check held 1 "$tmp/table.csv" flock "$data/.quorbel.lock" "$bin" --dir "$data" --import 4 --at 9
expect_text held-text "$tmp/err" "is in use by another quorbel"
expect_same held-wrote-nothing "$data/qrb004.txt" "$tmp/want"
check held-export 0 /dev/null flock "$data/.quorbel.lock" "$bin" --dir "$data" --export 4
leftover=$(cd "$data" && ls -A | tr '\n' ' ')
if [ "$leftover" = ".quorbel.lock qrb004.txt " ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL files left in the directory: $leftover"; fi

echo "table_io: $passed passed, $failed failed"
[ "$failed" = 0 ]
