#!/usr/bin/env bash
# The data files end to end, in tmux as the terminal: a file edited by hand loaded at
# start-up and rewritten by F2 (its bytes checked afterwards), a second program on the same
# directory refused, the recovery file written when the terminal is closed or SIGHUP or
# SIGTERM come with unsaved cells, its offer at the next start, lines added after a saved
# file's 0x1A, and a bad file that ends the start-up with nothing written.
# Usage: files.test.sh path/to/quorbel
set -u
bin=$(realpath "${1:?path of quorbel}")
command -v tmux >/dev/null || { echo "FAIL: tmux is needed for this test" >&2; exit 1; }
base="qfiles-$$-$RANDOM"
runs=0
sock="$base-0"
tmp=$(mktemp -d)
data="$tmp/data"
passed=0 failed=0

T() { tmux -L "$sock" "$@"; }
cleanup() {
  local i
  for i in $(seq 0 "$runs"); do tmux -L "$base-$i" kill-server 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }

line() { T capture-pane -t a -p | sed -n "${1}p" | sed 's/ *$//'; }
dead() { [ "$(T display -p -t a '#{pane_dead}' 2>/dev/null)" = 1 ]; }
poll() { local i; for i in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; return 1; }
wait_line() { poll "[[ \"\$(line $1)\" == *\"$2\"* ]]" || { echo "  line $1 is: $(line "$1")"; false; }; }
key() { T send-keys -t a "$@"; sleep 0.15; }

# The program in a pane, with its pid, exit status and standard error recorded.
cat >"$tmp/run.sh" <<'SCRIPT'
#!/bin/sh
sh -c 'echo $$ >"$1/pid"; [ -z "$3" ] || ulimit -f "$3"; exec "$2" --dir "$1/data" 2>"$1/stderr"' \
  sh "$1" "$2" "$3"
echo $? >"$1/status"
SCRIPT
# Each run has a tmux server of its own: a new one started on the socket of one that is
# still shutting down may exit at once.
run_program() {
  rm -f "$tmp/pid" "$tmp/status" "$tmp/stderr"
  T kill-server 2>/dev/null
  runs=$((runs + 1))
  sock="$base-$runs"
  T -f /dev/null new-session -d -s a -x 80 -y 25 -e TERM=tmux-256color \
    "sh $tmp/run.sh $tmp $bin ${file_size_limit:-}" \; \
    set -sg escape-time 10 \; set -g remain-on-exit on
  poll '[ -s "$tmp/pid" ]'
}
pid() { cat "$tmp/pid"; }
status_is() { poll '[ -s "$tmp/status" ]' && [ "$(cat "$tmp/status")" = "$1" ]; }
listing() { (cd "$data" && find . -printf '%p %s %T@\n' | sort); }
# Bytes given as a printf format, compared with a file.
bytes_are() { printf -- "$2" >"$tmp/expected"; cmp -s "$tmp/expected" "$1"; }

input_hint="type calculated formula and press ENTER key (see also Help in the upper line)."
saved="data are saved in active file. Now you can type formula and - ENTER."
offer="attention: qrb001.txt.save holds unsaved cells newer than qrb001.txt"

# --- a file edited by hand, loaded at start-up and rewritten by F2 ------------------------
mkdir "$data"
# Line numbers only (option 2), lone line ends, no byte 0 and no 0x1A: as an editor leaves it.
printf '1     12.5\n2    |a|b\n3      7*m1\n' >"$data/qrb001.txt"
run_program
check "the fixture's cells are on the memory screen" 'wait_line 3 "  m1: 12.5"'
check "with its pipes" '[ "$(line 4)" = "  m2:|a|b" ]'
check "and its blanks" '[ "$(line 5)" = "  m3:  7*m1" ]'
# A formula of the loaded cells (m3 holds a chain to m1), its result written into cell 4.
key -l 'm3+1'
key Enter
check "a formula uses the loaded cells and their chains" 'wait_line 21 " 8.85000000000000E+0001"'
key F5
check "F5 asks for the cell" 'wait_line 24 "to save working line in cell"'
key -l 4
key Enter
check "F5 writes the result into cell 4" 'wait_line 6 "  m4:  88.500"'
key F2
check "F2 says the cells are saved" 'wait_line 23 "$saved"'
check "F2 rewrites the file in its own format, with CR LF, the byte 0 and 0x1A" \
  'bytes_are "$data/qrb001.txt" "1     12.5\0\r\n2    |a|b\0\r\n3      7*m1\0\r\n4      88.500\0\r\n\032"'
check "and writes the settings file" '[ "$(stat -c %s "$data/s_mem01.wrk")" = 72 ]'

# --- one program per data directory --------------------------------------------------------
before=$(listing)
script -qec "$bin --dir $data" /dev/null >"$tmp/second" 2>&1 </dev/null
check "a second program on the directory is refused with status 1" '[ $? = 1 ]'
check "its message names the directory" \
  'grep -qF "the data directory $data is in use by another quorbel" "$tmp/second"'
check "and it writes nothing" '[ "$(listing)" = "$before" ]'
check "the first one goes on" '! dead'
"$bin" --dir "$data" -e "2+3" >"$tmp/batch" 2>&1
check "-e needs no lock: it runs beside the program" '[ $? = 0 ] && [ "$(cat "$tmp/batch")" = 5 ]'
check "and writes nothing either" '[ "$(listing)" = "$before" ]'
key M-x
check "Alt+X ends the first" 'poll dead && status_is 0'
run_program
check "once it has ended, the directory is free" 'wait_line 23 "$input_hint"'
key M-x
poll dead

# --- the recovery file ---------------------------------------------------------------------
# Unsaved cells, as a closed terminal leaves them: a recovery file newer than the data file,
# taken with ENTER. Its cells are in memory only, so every ending below must keep them.
kept='  m1: kept\0\r\n  m2! signed\0\r\n\032'
unsaved() {
  printf -- "$kept" >"$data/qrb001.txt.save"
  touch -d '+2 seconds' "$data/qrb001.txt.save"
  run_program
  wait_line 23 "$offer" >/dev/null || return 1
  key Enter
  wait_line 3 "  m1: kept" >/dev/null || return 1
  rm -f "$data/qrb001.txt.save"
}
data_before=$(od -c "$data/qrb001.txt")
for entry in HUP:129 TERM:143; do
  sig=${entry%%:*}
  check "SIG$sig: the cells are unsaved" 'unsaved'
  kill -"$sig" "$(pid)"
  check "SIG$sig: the program ends by the signal" 'poll dead && status_is ${entry#*:}'
  check "SIG$sig: the cells are in the recovery file" \
    'bytes_are "$data/qrb001.txt.save" "$kept"'
  check "SIG$sig: the data file is untouched" '[ "$(od -c "$data/qrb001.txt")" = "$data_before" ]'
done

check "the terminal closed: the cells are unsaved" 'unsaved'
T kill-session -t a
check "the terminal closed: the cells are in the recovery file" \
  'poll "[ -s \"$data/qrb001.txt.save\" ]" && bytes_are "$data/qrb001.txt.save" "$kept"'
check "the terminal closed: the data file is untouched" \
  '[ "$(od -c "$data/qrb001.txt")" = "$data_before" ]'
check "the program is gone within two seconds" 'sleep 2; ! kill -0 "$(pid)" 2>/dev/null'

run_program
check "the next start offers the recovery file" 'wait_line 23 "$offer"'
check "and says what ENTER, ESC and Del do" \
  'wait_line 24 "ENTER - go on with them (F2 saves them), ESC - use the file, Del - drop them."'
key Escape
check "ESC keeps the data file" 'wait_line 3 "  m1: 12.5"'
key M-x
check "Alt+X after ESC" 'poll dead && status_is 0'
check "and the recovery file stays for later" '[ -s "$data/qrb001.txt.save" ]'

touch -d '+2 seconds' "$data/qrb001.txt.save"
run_program
wait_line 23 "$offer" >/dev/null
key Enter
check "ENTER takes its cells" 'wait_line 4 "  m2! signed"'
key M-x
check "Alt+X first asks about the prohibition signs of a file in option 2" \
  'wait_line 23 "in cells - prohibition signs, in order not to erase them in file, press ESC"'
key Enter
check "then saves and ends" 'poll dead && status_is 0'
check "the data file holds the recovered cells" \
  'bytes_are "$data/qrb001.txt" "1     kept\0\r\n2     signed\0\r\n\032"'
check "and the recovery file is done with" '[ ! -e "$data/qrb001.txt.save" ]'

# An older recovery file is offered too, until Del drops it; one that holds the data file's
# cells goes without a word.
printf -- "$kept" >"$data/qrb001.txt.save"
touch -d '-1 minute' "$data/qrb001.txt.save"
run_program
check "an older recovery file is offered as older" \
  'wait_line 23 "attention: qrb001.txt.save holds unsaved cells older than qrb001.txt"'
key DC
check "Del drops it and the data file is loaded" 'wait_line 3 "  m1: kept"'
check "the recovery file is gone" '[ ! -e "$data/qrb001.txt.save" ]'
key M-x
poll dead
cp "$data/qrb001.txt" "$data/qrb001.txt.save"
touch -d '+2 seconds' "$data/qrb001.txt.save"
run_program
check "a recovery file with the data file's cells is not offered" 'wait_line 23 "$input_hint"'
check "and is removed" '[ ! -e "$data/qrb001.txt.save" ]'
key M-x
poll dead

# --- a file-size limit (ulimit -f) is a failed write like any other ---------------------------
# Names only: a temporary file made and removed changes the directory's time.
names() { (cd "$data" && ls -A); }
before=$(names)
data_before=$(od -c "$data/qrb001.txt")
file_size_limit=0 run_program
wait_line 23 "$input_hint" >/dev/null
key F2
check "under a file-size limit F2 says the file is not saved and why" \
  'wait_line 23 "qrb001.txt is not saved (write): File too large"'
check "the program goes on" '! dead'
check "and leaves the files as they were, no temporary file" \
  '[ "$(names)" = "$before" ] && [ "$(od -c "$data/qrb001.txt")" = "$data_before" ]'
key Escape
key M-x
check "Alt+X then offers to leave without saving" \
  'wait_line 24 "ESC - back to work, cells kept; Alt+X again - leave without saving them."'
key M-x
check "and leaves with status 1" 'poll dead && status_is 1'
# Unsaved cells at a hang-up under the limit: the recovery write fails, the program still
# ends by the hang-up, and nothing is left behind.
file_size_limit=0 run_program
wait_line 23 "$input_hint" >/dev/null
key -l 'unsaved'
key F5
wait_line 24 "to save working line in cell" >/dev/null
key -l 9
key Enter
wait_line 11 "  m9: unsaved" >/dev/null
kill -HUP "$(pid)"
check "a hang-up under the limit still ends the program by SIGHUP" 'poll dead && status_is 129'
check "with nothing written" \
  '[ "$(names)" = "$before" ] && [ "$(od -c "$data/qrb001.txt")" = "$data_before" ]'
# -e: results past 1024 bytes of standard output in a file (the message is shorter).
for i in $(seq 1000); do echo 1+1; done >"$tmp/formulas"
(ulimit -f 1; exec "$bin" --dir "$data" -e - <"$tmp/formulas" >"$tmp/batch" 2>"$tmp/batch-error")
check "-e under the limit ends with status 1" '[ $? = 1 ]'
check "and says why" \
  'grep -qF "quorbel: cannot write the standard output: File too large" "$tmp/batch-error"'

# --- lines added after the 0x1A of a saved file ---------------------------------------------
printf '3     5*7\r\n' >>"$data/qrb001.txt"
"$bin" --dir "$data" -e 'm3+1' >"$tmp/batch" 2>&1
check "-e reads a line added after the 0x1A" '[ $? = 0 ] && [ "$(cat "$tmp/batch")" = 36 ]'
run_program
check "so does the start-up" 'wait_line 5 "  m3: 5*7"'
key M-x
check "and Alt+X saves it with the other lines, before the one 0x1A" \
  'poll dead && status_is 0 && bytes_are "$data/qrb001.txt" "1     kept\0\r\n2     signed\0\r\n3     5*7\0\r\n\032"'
printf '  m30: 3+4\r\n' >>"$data/qrb001.txt"
before=$(listing)
run_program
check "an added line in no format is named at start-up" \
  'wait_line 23 "during editing file number   1 an error was made in line number   4"'
key Escape
check "ESC ends the program without saving over it" \
  'poll dead && status_is 1 && [ "$(listing)" = "$before" ]'
"$bin" --dir "$data" -e 1 >"$tmp/batch" 2>&1
check "-e names the same line" \
  '[ $? != 0 ] && grep -qF "qrb001.txt: line 4 is not in the format of a data file" "$tmp/batch"'

# --- a bad file ends the start-up, nothing written -----------------------------------------
printf '  m1: a\r\n  m2: b\r\n  m3; c\r\n\032' >"$data/qrb001.txt"
before=$(listing)
run_program
check "a line in a wrong format is named at start-up" \
  'wait_line 23 "during editing file number   1 an error was made in line number   3"'
check "with the way out" 'wait_line 24 "press ESC to return to DOS and then correct this error."'
key Enter
check "only ESC ends it" '! dead'
key Escape
check "the program ends with status 1" 'poll dead && status_is 1'
check "the message is on standard error once the screen is gone" \
  'grep -qF "qrb001.txt: during editing file number   1 an error was made in line number   3" "$tmp/stderr"'
check "nothing was written" '[ "$(listing)" = "$before" ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
