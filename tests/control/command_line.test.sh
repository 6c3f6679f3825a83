#!/usr/bin/env bash
# The command line: options, refusals and their exit statuses, and that nothing is
# touched in the data directory before the program knows it can run.
set -u
bin=${1:?path of quorbel}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
# Nothing here may reach the user's own data directory.
export HOME="$tmp/home"
unset QUORBEL_DIR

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

# Exact texts: standard output and standard error as printf formats, blank = nothing.
same() { # name, what, file, expected printf format
  local want
  want=$(printf -- "$4")
  if [ "$(cat "$3")" = "$want" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL $1: $2 is:"; cat "$3"; echo "--- expected:"; echo "$want"; fi
}
status_is() { # name, got, expected
  if [ "$2" = "$3" ]; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL $1: status $2, expected $3"; cat "$tmp/out" "$tmp/err"; fi
}
arg_case() { # name, status, standard output, standard error, formulas...
  local name=$1 want=$2 out=$3 err=$4
  shift 4
  local args=() f
  for f in "$@"; do args+=(-e "$f"); done
  "$bin" --dir "$tmp/none" "${args[@]}" >"$tmp/out" 2>"$tmp/err" </dev/null
  status_is "$name" $? "$want"
  same "$name" "standard output" "$tmp/out" "$out"
  same "$name" "standard error" "$tmp/err" "$err"
}
stdin_case() { # name, input (printf format), status, standard output, standard error
  printf -- "$2" >"$tmp/in"
  "$bin" --dir "$tmp/none" -e - <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
  status_is "$1" $? "$3"
  same "$1" "standard output" "$tmp/out" "$4"
  same "$1" "standard error" "$tmp/err" "$5"
}
repeat() { local s="" i; for ((i = 0; i < $2; i++)); do s+=$1; done; printf '%s' "$s"; }

# A line holds at most 7300 characters, whatever bytes they take; a longer one is refused
# whole and the lines after it still run.
fits=$(repeat x 7295) fits_cyrillic=$(repeat ж 7295)
too_long="quorbel: line %d: the formula is longer than 7300 characters\n"
stdin_case line-of-7300 "1+1{$fits}\n" 0 '2\n' ''
stdin_case line-of-7300-cyrillic "1+1{$fits_cyrillic}\r\n" 0 '2\n' ''
stdin_case line-of-7301 "1+1{${fits}x}\n1+2\n" 1 '3\n' "$(printf "$too_long" 1)"
stdin_case line-of-7301-cyrillic "1+2\n1+1{${fits_cyrillic}ж}\n" 1 '3\n' "$(printf "$too_long" 2)"
stdin_case line-of-7301-last "1+1{${fits}x}" 1 '' "$(printf "$too_long" 1)"
stdin_case long-line-then-more "$(repeat 1 100000)\n2*3\n" 1 '6\n' "$(printf "$too_long" 1)"
head -c 100000 /dev/zero >"$tmp/in"
"$bin" --dir "$tmp/none" -e - <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
status_is zeros $? 1
same zeros "standard error" "$tmp/err" "$(printf "$too_long" 1)"

# Input that never ends its line: the refusal comes while the input still streams, the
# rest of the line is passed over, and the next line runs.
mkfifo "$tmp/fifo"
"$bin" --dir "$tmp/none" -e - <"$tmp/fifo" >"$tmp/out" 2>"$tmp/err" &
pid=$!
exec 3>"$tmp/fifo"
head -c 200000 /dev/zero >&3
for _ in $(seq 100); do [ -s "$tmp/err" ] && break; sleep 0.1; done
same streaming-refusal "standard error while the line goes on" "$tmp/err" "$(printf "$too_long" 1)"
head -c 200000 /dev/zero >&3
printf '\n7*6\n' >&3
exec 3>&-
wait "$pid"
status_is streaming $? 1
same streaming "standard output" "$tmp/out" '42\n'
same streaming "standard error" "$tmp/err" "$(printf "$too_long" 1)"

# Output that cannot be written and input that cannot be read are reported, status 1.
"$bin" --dir "$tmp/none" -e 1+1 >/dev/full 2>"$tmp/err"
status_is full-output $? 1
same full-output "standard error" "$tmp/err" 'quorbel: cannot write the standard output: No space left on device\n'
"$bin" --dir "$tmp/none" -e 1+1 >&- 2>"$tmp/err"
status_is closed-output $? 1
same closed-output "standard error" "$tmp/err" 'quorbel: cannot write the standard output: Bad file descriptor\n'
"$bin" --dir "$tmp/none" -e - -e 2+2 <"$tmp" >"$tmp/out" 2>"$tmp/err"
status_is directory-input $? 1
same directory-input "standard output" "$tmp/out" '4\n'
same directory-input "standard error" "$tmp/err" 'quorbel: cannot read the standard input: Is a directory\n'
"$bin" --dir "$tmp/none" -e - <&- >"$tmp/out" 2>"$tmp/err"
status_is closed-input $? 1
same closed-input "standard error" "$tmp/err" 'quorbel: cannot read the standard input: Bad file descriptor\n'

# Malformed UTF-8 is refused at the position of its character, as the screen drops it.
bad_utf8="quorbel: position %d: the formula is not valid UTF-8 here\n"
arg_case overlong-nul 1 '' "$(printf "$bad_utf8" 3)" $'2*\xc03'
arg_case overlong-plus 1 '' "$(printf "$bad_utf8" 2)" $'1\xc0\xab2'
arg_case overlong-three-bytes 1 '' "$(printf "$bad_utf8" 2)" $'1\xe0\x80\xab2'
arg_case lone-continuation 1 '' "$(printf "$bad_utf8" 2)" $'1\xb02'
arg_case surrogate 1 '' "$(printf "$bad_utf8" 5)" $'1+1{\xed\xa0\x80}'
arg_case beyond-unicode 1 '' "$(printf "$bad_utf8" 5)" $'1+1{\xf4\x90\x80\x80}'
arg_case bad-lead-byte 1 '' "$(printf "$bad_utf8" 1)" $'\xff1'
arg_case cut-short 1 '' "$(printf "$bad_utf8" 3)" $'1+\xd0'
arg_case continuation-missing 1 '' "$(printf "$bad_utf8" 5)" $'1+1{\xd0x}'
arg_case cyrillic-comment 0 '2\n' '' '1+1{ж №}'
arg_case no-cp866-form 1 '' 'quorbel: position 3: a character of the formula has no code-page-866 form\n' '1+€'

# Lines of standard input are named in their messages; CR LF ends a line, a TAB is a
# blank, other control characters are refused where they stand.
stdin_case line-numbers '1+1\n5/0\n\n2*x\n' 1 '2\n' \
  'quorbel: line 2: position 3: error: denominator is equal to zero, correct and press ENTER.\nquorbel: line 4: position 3: error: improper character is used inside expression, correct and press ENTER.\n'
stdin_case line-number-utf8 '1\n2\n3\n4\n5\n6\n2*(3+\xc0)\n' 1 '1\n2\n3\n4\n5\n6\n' \
  'quorbel: line 7: position 6: the formula is not valid UTF-8 here\n'
stdin_case crlf '1+1\r\n2*3\r\n' 0 '2\n6\n' ''
stdin_case tab-blank '1\t+\t2\n3\t*2\n' 0 '3\n6\n' ''
arg_case tab-blank-argument 0 '3\n' '' $'1\t+2'
# A line of only blanks and comments (they nest) has nothing to work out: no answer, no
# error; it still counts for the line numbers. A comment left open or a brace alone is no
# such line.
stdin_case blank-lines '1+1\n\n   \n\t \t\n \r\n{c}\n {a{b}c}  {d} \n2*3\n' 0 '2\n6\n' ''
stdin_case blank-lines-only '\n\n{}\n' 0 '' ''
stdin_case blank-lines-numbered '\n{x}\n{open\n\n}\n{a}}\n' 1 '' \
  'quorbel: line 3: position 1: error: there is no brace corresponding to this brace, correct and press ENTER\nquorbel: line 5: position 1: error: improper character is used inside expression, correct and press ENTER.\nquorbel: line 6: position 1: error: formula is empty or there is only comment in it, correct and- ENTER\n'
arg_case blank-arguments 0 '4\n' '' '' ' ' $'\t{c}' '2+2' '{a {b}}'
control="quorbel: line 1: position %d: a control character (%s) cannot stand in a formula\n"
stdin_case nul '1+\0002\n' 1 '' "$(printf "$control" 3 0x00)"
stdin_case control-a '1+\0012\n' 1 '' "$(printf "$control" 3 0x01)"
stdin_case lone-cr '1\r+1\n' 1 '' "$(printf "$control" 2 0x0D)"
stdin_case escape '\033[A\n' 1 '' "$(printf "$control" 1 0x1B)"
stdin_case delete '12\177\n' 1 '' "$(printf "$control" 3 0x7F)"
arg_case control-argument 1 '' "quorbel: position 2: a control character (0x0B) cannot stand in a formula\n" $'1\v+2'

# Messages are the texts of the two message lines, without the screen's edge, and a
# message of one line does not carry the line below from the formula before.
arg_case seventy-seven 1 '' 'quorbel: position 3: error: index of a power must be integer without spaces or be standard form: sign + or - and 4 digits, including zeros before number; correct, press ENTER\n' '1e+05'
arg_case kept-line-24 1 '' 'quorbel: position 3: error: index of a power must be integer without spaces or be standard form: sign + or - and 4 digits, including zeros before number; correct, press ENTER\nquorbel: position 4: error : the number pi is written mistakenly, correct and press ENTER.\n' '1e+05' '2*p'

# Cell labels are read from the cells, which are empty here: an empty cell inserts empty
# brackets. An assignment is refused at its target, and nothing is written into the cell
# that a later formula could read.
pair="quorbel: position %d: error: left and right brackets are typed in succession, correct and - ENTER\n"
assigns="quorbel: position %d: an assignment (:=) writes into a cell, and -e writes nothing\n"
arg_case cell-label 1 '' "$(printf "$pair" 6)" m12
arg_case cell-label-capital 1 '' "$(printf "$pair" 7)" '2+M7'
arg_case cell-range 1 '' 'quorbel: position 2: error: cell number (  501) less than 1 or greater, than 500 correct and press ENTER.\n' m501
arg_case cell-column 1 '' 'quorbel: position 9: error: column number (  3) exceeds the number of pipes | in cell number  12 calculated from 1-st position. Specify other column or cell number and- ENTER.\n' '2*m[12,3]'
arg_case cell-assignment 1 '' "$(printf "$assigns" 1)" 'm1:=5'
arg_case cell-assignment-after-comment 1 '' "$(printf "$assigns" 7)" '  {c} M1 :=5'
arg_case cell-assignment-with-error 1 '' "$(printf "$assigns" 1)" 'm1:=5+'
arg_case cell-assignment-writes-nothing 1 '' "$(printf "$assigns$pair" 1 5)" 'm1:=5' 'm1'
arg_case cell-label-in-comment 0 '3\n' '' '1+2{m12}'
printf '1\nm1:=2\nm[2]\n3\n' >"$tmp/in"
"$bin" --dir "$tmp/none" -e - <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
status_is cell-line $? 1
same cell-line "standard output" "$tmp/out" '1\n3\n'
same cell-line "standard error" "$tmp/err" \
  'quorbel: line 2: position 1: an assignment (:=) writes into a cell, and -e writes nothing\nquorbel: line 3: position 7: error: left and right brackets are typed in succession, correct and - ENTER\n'

# The data directory is checked the same way for the screen and for -e; -e creates nothing.
mkdir "$tmp/parent"
touch "$tmp/file"
ln -s "$tmp/nothing" "$tmp/dangling"
dir_case() { # name, message, environment (env arguments), options...
  local name=$1 message=$2 environment=$3
  shift 3
  # shellcheck disable=SC2086 # the environment is a list of env arguments
  env $environment "$bin" "$@" -e 1+1 >"$tmp/out" 2>"$tmp/err" </dev/null
  status_is "$name-batch" $? 2
  same "$name-batch" "standard error" "$tmp/err" "quorbel: $message\n"
  # A program that wrongly starts its screen is stopped by the timeout.
  timeout 20 script -qec "env $environment $(printf '%q ' "$bin" "$@")" /dev/null >"$tmp/out" 2>&1 </dev/null
  status_is "$name-screen" $? 2
  expect_text "$name-screen" "$tmp/out" "quorbel: $message"
  if [ -e "$tmp/parent/made" ]; then failed=$((failed + 1)); echo "FAIL $name created a directory"; rm -rf "$tmp/parent/made"; fi
}
dir_case relative "the data directory must be an absolute path (from --dir): relative/place" "" \
  --dir relative/place
dir_case relative-env "the data directory must be an absolute path (from QUORBEL_DIR): relative" \
  QUORBEL_DIR=relative
dir_case empty-option "--dir needs a directory" "" --dir=
dir_case empty-value "--dir needs a directory" "" --dir ""
dir_case no-home "no data directory: HOME is not set to an absolute path; use --dir DIR" \
  "-u HOME -u QUORBEL_DIR"
dir_case a-file "the data directory $tmp/file exists but is not a directory" "" --dir "$tmp/file"
dir_case missing-parent \
  "cannot create the data directory $tmp/parent/none/made: No such file or directory" "" \
  --dir "$tmp/parent/none/made"
dir_case below-a-file "cannot use the data directory $tmp/file/made: Not a directory" "" \
  --dir "$tmp/file/made"
dir_case dangling-link "the data directory $tmp/dangling is a symbolic link to a missing target" \
  "" --dir "$tmp/dangling"
dir_case dangling-link-env "the data directory $tmp/dangling is a symbolic link to a missing target" \
  "QUORBEL_DIR=$tmp/dangling"
if [ "$(id -u)" != 0 ]; then # the superuser may write anywhere
  mkdir "$tmp/locked" && chmod 500 "$tmp/locked"
  dir_case read-only "cannot read and write the data directory $tmp/locked: Permission denied" \
    "" --dir "$tmp/locked"
  dir_case below-read-only \
    "cannot create the data directory $tmp/locked/made: Permission denied" "" --dir "$tmp/locked/made"
fi
# A missing directory that could be made is fine for -e, which still makes nothing.
check missing-but-possible 0 "$bin" --dir "$tmp/parent/made" -e 1+1
if [ -e "$tmp/parent/made" ]; then failed=$((failed + 1)); echo "FAIL -e created its directory"; else passed=$((passed + 1)); fi

# A settings name that is no regular file gives every record its fallback (digit groups off,
# significant digits), and nothing waits on it.
for kind in fifo directory; do
  mkdir -p "$tmp/settings-$kind"
  name="$tmp/settings-$kind/s_mem01.wrk"
  if [ "$kind" = fifo ]; then mkfifo "$name"; else mkdir "$name"; fi
  check "batch-settings-$kind" 0 timeout 5 "$bin" --dir "$tmp/settings-$kind" -e "2/3"
  expect_text "batch-settings-$kind-fallback" "$tmp/out" "0.666666666666667"
done

# -e reads the cells of the active file, or of --file N, and writes nothing, not even
# the settings file or the lock a screen would make.
check file-zero 2 "$bin" --file 0 -e 1
expect_text file-zero-text "$tmp/err" "--file needs a file number 1..999, not 0"
check file-too-high 2 "$bin" --file=1000 -e 1
check file-not-a-number 2 "$bin" --file 7x -e 1
check file-without-value 2 "$bin" -e 1 --file
expect_text file-without-value-text "$tmp/err" "--file needs a file number 1..999"
check file-without-e 2 "$bin" --file 3
expect_text file-without-e-text "$tmp/err" "--file goes with -e"

cells_dir="$tmp/cells"
mkdir "$cells_dir"
printf '  m1: 2\0\r\n  m2: 3\0\r\n\032' >"$cells_dir/qrb001.txt"
printf '  m1: a\r\nbad\r\n\032' >"$cells_dir/qrb007.txt"
mkdir "$cells_dir/qrb009.txt"
listing() { (cd "$cells_dir" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
check cells-good 0 "$bin" --dir "$cells_dir" -e "1+1"
check cells-missing-file 0 "$bin" --dir "$cells_dir" --file 5 -e "2+2"
expect_text cells-missing-file-result "$tmp/out" "4"
check cells-bad-file 1 "$bin" --dir "$cells_dir" --file 7 -e "1+1"
same cells-bad-file "standard error" "$tmp/err" \
  "quorbel: $cells_dir/qrb007.txt: line 2 is not in the format of a data file\n"
same cells-bad-file "standard output" "$tmp/out" ""
check cells-not-a-file 1 "$bin" --dir "$cells_dir" --file=9 -e "1+1"
same cells-not-a-file "standard error" "$tmp/err" \
  "quorbel: $cells_dir/qrb009.txt: cannot read it: it is not a regular file\n"
if [ "$(listing)" = "$before" ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL -e changed the data directory:"; listing; fi
# The active file comes from the settings: record 9 names file 7.
printf '\0\0\0\0%.0s' $(seq 8) >"$cells_dir/s_mem01.wrk"
printf '\7\0\0\0' >>"$cells_dir/s_mem01.wrk"
printf '\0\0\0\0%.0s' $(seq 9) >>"$cells_dir/s_mem01.wrk"
before=$(listing)
check cells-active-from-settings 1 "$bin" --dir "$cells_dir" -e "1+1"
expect_text cells-active-from-settings-text "$tmp/err" "qrb007.txt: line 2"
check cells-file-over-settings 0 "$bin" --dir "$cells_dir" --file 1 -e "1+1"
if [ "$(listing)" = "$before" ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL -e changed the data directory:"; listing; fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
