#!/usr/bin/env bash
# The command line: options, refusals and their exit statuses, and that nothing is
# touched in the data directory before the program knows it can run.
set -u
bin=${1:?path of quorbel}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0

check() { # name, expected status, command...
  local name=$1 want=$2
  shift 2
  "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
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

check help 0 "$bin" --help
expect_text help-latch "$tmp/out" "Ctrl+F"
expect_text help-dir "$tmp/out" "--dir DIR"
check version 0 "$bin" --version
expect_text version-text "$tmp/out" "quorbel "
check unknown-option 2 "$bin" --frobnicate
expect_text unknown-option-text "$tmp/err" "unknown option --frobnicate"
check dir-without-value 2 "$bin" --dir

# Not a terminal: refused before the data directory is created.
check not-a-tty 2 "$bin" --dir "$tmp/data"
expect_text not-a-tty-text "$tmp/err" "must be a terminal"
if [ -e "$tmp/data" ]; then failed=$((failed + 1)); echo "FAIL not-a-tty created $tmp/data"; else passed=$((passed + 1)); fi

# Relative paths are refused, from the option and from the environment.
check relative-dir 2 script -qec "$bin --dir relative/place" /dev/null
check relative-env 2 env QUORBEL_DIR=relative script -qec "$bin" /dev/null

# The non-interactive mode needs no terminal and writes nothing.
check batch 0 "$bin" --dir "$tmp/none" -e "1+1"
if [ -e "$tmp/none" ]; then failed=$((failed + 1)); echo "FAIL batch created its directory"; else passed=$((passed + 1)); fi

# Results as the working line holds them, errors with their position, the rest still run.
check batch-mixed 1 "$bin" --dir "$tmp/none" -e "2/3" -e "5/0" -e "sum(2)" -e "1234.5*2"
expect_text batch-decimal "$tmp/out" "0.666 666 666 666 667"
expect_text batch-after-request "$tmp/out" "2 469"
expect_text batch-error "$tmp/err" "quorbel: position 3: error: denominator is equal to zero, correct and press ENTER."
check batch-exponential 0 "$bin" --dir "$tmp/none" --exponential -e "-1234.5"
expect_text batch-exponential-text "$tmp/out" "-1.23450000000000E+0003"
check batch-plain 0 "$bin" --dir "$tmp/none" --plain -e "1234567.25"
expect_text batch-plain-text "$tmp/out" "1234567.25"
printf '1+1\n2^10\n' >"$tmp/in"
"$bin" --dir "$tmp/none" -e - <"$tmp/in" >"$tmp/out" 2>&1
if [ "$(tr '\n' ,  <"$tmp/out")" = "2,1 024," ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL batch-stdin: got $(cat "$tmp/out")"; fi

# A settings name that is no regular file counts as no settings file, and nothing waits on it.
for kind in fifo directory; do
  mkdir -p "$tmp/$kind"
  name="$tmp/$kind/s_mem01.wrk"
  if [ "$kind" = fifo ]; then mkfifo "$name"; else mkdir "$name"; fi
  check "batch-settings-$kind" 0 timeout 5 "$bin" --dir "$tmp/$kind" -e "2/3"
  expect_text "batch-settings-$kind-fallback" "$tmp/out" "0.666 666 666 666 667"
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
