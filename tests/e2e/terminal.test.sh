#!/usr/bin/env bash
# The terminal back end end to end, through tmux as the terminal: keys named by
# --test-keys, the program's start-up screen, keys that must not stop it, the terminal
# modes given back after Alt+X, ending signals and a stop from outside, keys held while
# the terminal is too small, and a start-up that a FIFO in place of the settings file
# does not hold up.
# Usage: terminal.test.sh path/to/quorbel
set -u

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 path/to/quorbel" >&2
  exit 2
fi
if ! command -v tmux >/dev/null; then
  echo "FAIL: tmux is needed for this test" >&2
  exit 1
fi

bin=$(realpath "$1")
sock="quorbel-e2e-$$-$RANDOM"
tmp=$(mktemp -d)
passed=0
failed=0

cleanup() {
  tmux -L "$sock" kill-server 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

T() { tmux -L "$sock" "$@"; }
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }

# A fresh server with one 80x25 pane running the command.
start() {
  T kill-server 2>/dev/null
  T -f /dev/null new-session -d -s a -x 80 -y 25 -e TERM=tmux-256color "$@" \; \
    set -sg escape-time 10 \; set -g remain-on-exit on
}

line() { T capture-pane -t a -p | sed -n "${1}p" | sed 's/ *$//'; }
dead() { [ "$(T display -p -t a '#{pane_dead}')" = 1 ]; }

# Polls (up to 5 s) until line $1 contains the text $2.
wait_line() {
  local i
  for i in $(seq 50); do
    [[ "$(line "$1")" == *"$2"* ]] && return 0
    sleep 0.1
  done
  echo "  line $1 is: $(line "$1")"
  return 1
}

# Polls (up to 5 s) until line $1 no longer contains the text $2.
wait_line_gone() {
  local i
  for i in $(seq 50); do
    [[ "$(line "$1")" != *"$2"* ]] && return 0
    sleep 0.1
  done
  return 1
}

wait_dead() {
  local i
  for i in $(seq 50); do
    dead && return 0
    sleep 0.1
  done
  return 1
}

wait_file() {
  local i
  for i in $(seq 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

key() { T send-keys -t a "$@"; sleep 0.15; }

# --- (a) --test-keys names what the terminal sends ---------------------------------------

# The exit status comes through a shell: tmux does not always learn it from the pane.
rm -f "$tmp/keys.status"
start "sh -c '\"\$1\" --test-keys; echo \$? >\"\$2\"' sh $bin $tmp/keys.status"
check "--test-keys starts" 'wait_line 2 "press keys; ESC twice in a row ends"'

# tmux key name, then the name --test-keys shows. Neighbours differ, so each key is seen.
keys=(
  "a|a" "Z|Z" "BSpace|BackSpace" "Enter|Enter" "Tab|Tab" "DC|Delete" "IC|Insert"
  "Home|Home" "End|End" "PPage|PgUp" "NPage|PgDn" "Up|Up" "Down|Down" "Left|Left" "Right|Right"
  "F1|F1" "F5|F5" "F10|F10" "F12|F12"
  "S-F1|Shift+F1" "S-F7|Shift+F7" "C-F9|Ctrl+F9" "C-F1|Ctrl+F1" "M-F4|Alt+F4" "M-F10|Alt+F10"
  "C-Left|Ctrl+Left" "C-Right|Ctrl+Right" "C-Home|Ctrl+Home" "C-End|Ctrl+End"
  "C-PPage|Ctrl+PgUp" "C-NPage|Ctrl+PgDn" "BTab|Shift+Tab" "M-x|Alt+X" "M--|Alt+-"
  "C-c|Ctrl+C" "C-z|Ctrl+Z" "C-y|Ctrl+Y" "C-s|Ctrl+S"
)
for entry in "${keys[@]}"; do
  name=${entry%%|*}
  shown=${entry#*|}
  key "$name"
  check "key $name shows as $shown" "wait_line 3 'key: $shown '"
done

# Bytes of other terminals, sent raw: Konsole Shift+F1, rxvt Ctrl+F2, Linux console F3, Ж,
# xterm's 8-bit Alt+X and Alt+minus as they come through a multiplexer, and a character
# that code page 866 lacks.
raw=("1b 4f 32 50|Shift+F1" "1b 5b 31 32 5e|Ctrl+F2" "1b 5b 5b 43|F3" "d0 96|Ж"
  "c3 b8|Alt+X" "c2 ad|Alt+-" "e2 82 ac|not in CP866")
for entry in "${raw[@]}"; do
  bytes=${entry%%|*}
  shown=${entry#*|}
  # shellcheck disable=SC2086
  key -H $bytes
  check "bytes $bytes show as $shown" "wait_line 3 'key: $shown '"
done

title="quorbel --test-keys: each key as the program receives it"
latch_hint="S C A modifier, 1-9 0 F-key, letter Alt+letter, arrow, ESC drops"
key C-f
key a
check "the latch is shown while it waits" 'wait_line 1 "Ctrl+F A _"'
check "line 1 shows the latch and what may follow it" '[ "$(line 1)" = "Ctrl+F A _  $latch_hint" ]'
key 4
check "Ctrl+F A 4 is Alt+F4" 'wait_line 3 "key: Alt+F4 "'
check "the latch display goes when it ends" '! [[ "$(line 1)" == *"Ctrl+F"* ]]'
check "line 1 is the program's own again" '[ "$(line 1)" = "$title" ]'
key C-f
key c
key 9
check "Ctrl+F C 9 is Ctrl+F9" 'wait_line 3 "key: Ctrl+F9 "'
key C-f
key x
check "Ctrl+F x is Alt+X" 'wait_line 3 "key: Alt+X "'
key C-f
check "the latch is shown" 'wait_line 1 "Ctrl+F _  $latch_hint"'
key Escape
check "ESC drops the latch and gives line 1 back" 'wait_line 1 "$title" && [ "$(line 1)" = "$title" ]'
check "ESC that drops the latch is no key" '[[ "$(line 3)" == "key: Alt+X "* ]]'

T set-buffer 'pq'
T paste-buffer -p -t a
check "a bracketed paste arrives as pasted characters" 'wait_line 3 "key: q " && [[ "$(line 3)" == *pasted* ]]'

check "the keypad transmits while the program runs" '[ "$(T display -p -t a "#{keypad_flag}#{keypad_cursor_flag}")" = 11 ]'
key Escape
sleep 0.1
key Escape
check "ESC twice ends --test-keys" 'wait_dead'
check "--test-keys exits with 0" 'wait_file "$tmp/keys.status" && [ "$(cat "$tmp/keys.status")" = 0 ]'
check "the keypad is given back at the end" '[ "$(T display -p -t a "#{keypad_flag}#{keypad_cursor_flag}")" = 00 ]'

# Bytes that mean one key on one terminal type and another elsewhere.
for entry in "st-256color|1b 5b 50|Delete" "st-256color|1b 5b 4a|Ctrl+End" \
  "rxvt-unicode-256color|1b 5b 32 33 7e|Shift+F1" "rxvt-unicode-256color|1b 5b 32 34 7e|Shift+F2" \
  "xterm-256color|1b 5b 50|F1" "xterm-256color|1b 5b 32 33 7e|F11"; do
  IFS='|' read -r term bytes shown <<<"$entry"
  start "env TERM=$term $bin --test-keys"
  wait_line 2 "press keys" >/dev/null
  # shellcheck disable=SC2086
  key -H $bytes
  check "on $term, bytes $bytes show as $shown" "wait_line 3 'key: $shown '"
  key Escape
  sleep 0.1
  key Escape
  wait_dead || echo "  --test-keys on $term did not end"
done

# --- (b) the program itself ----------------------------------------------------------------

# Records the terminal modes before and after, the program's pid and its exit status.
cat >"$tmp/run.sh" <<'EOF'
#!/bin/sh
dir=$1
bin=$2
stty -g >"$dir/stty.before"
sh -c 'echo $$ >"$1/pid"; exec "$2" --dir "$1/data"' sh "$dir" "$bin"
echo $? >"$dir/status"
stty -g >"$dir/stty.after"
EOF

run_program() {
  rm -f "$tmp/pid" "$tmp/status" "$tmp/stty.before" "$tmp/stty.after"
  start "sh $tmp/run.sh $tmp $bin"
  wait_file "$tmp/pid"
}
hint="ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit"
input_hint="type calculated formula and press ENTER key (see also Help in the upper line)."
alive() { ! dead && kill -0 "$(cat "$tmp/pid")" 2>/dev/null; }
modes_kept() { wait_file "$tmp/stty.after" && cmp -s "$tmp/stty.before" "$tmp/stty.after"; }
status_is() { wait_file "$tmp/status" && [ "$(cat "$tmp/status")" = "$1" ]; }

run_program
check "line 23 is the input hint" 'wait_line 23 "$input_hint" && [ "$(line 23)" = "$input_hint" ]'
check "line 1 is the command hint" '[ "$(line 1)" = "$hint" ] || { echo "  line 1 is: $(line 1)"; false; }'
key C-c
sleep 0.2
check "Ctrl+C leaves the program running" 'alive'
key C-z
sleep 0.2
check "Ctrl+Z leaves the program running" 'alive'
key M-x
check "Alt+X ends the program" 'wait_dead'
check "Alt+X: exit status 0" 'status_is 0'
check "Alt+X: terminal modes as before" 'modes_kept'

run_program
wait_line 23 "$input_hint" >/dev/null
kill -TERM "$(cat "$tmp/pid")"
check "SIGTERM ends the program" 'wait_dead'
check "SIGTERM: ended by the signal" 'status_is 143'
check "SIGTERM: terminal modes as before" 'modes_kept'

run_program
wait_line 23 "$input_hint" >/dev/null
kill -TSTP "$(cat "$tmp/pid")"
check "a stop from outside gives the screen back" 'wait_line_gone 23 "$input_hint"'
kill -CONT "$(cat "$tmp/pid")"
check "resuming draws the screen again" 'wait_line 23 "$input_hint"'
key M-x
check "after resuming, Alt+X ends the program" 'wait_dead && status_is 0'
check "stop and resume: terminal modes as before" 'modes_kept'

# Other ending signals, SIGHUP among them, with the terminal still there.
for entry in HUP:129 USR1:138 ALRM:142; do
  sig=${entry%%:*}
  run_program
  wait_line 23 "$input_hint" >/dev/null
  kill -"$sig" "$(cat "$tmp/pid")"
  check "SIG$sig ends the program" 'wait_dead'
  check "SIG$sig: ended by the signal" "status_is ${entry#*:}"
  check "SIG$sig: terminal modes as before" 'modes_kept'
  check "SIG$sig: the alternate screen is left" '[ "$(T display -p -t a "#{alternate_on}")" = 0 ]'
done

# Keys typed while the terminal is too small wait until it is big enough again.
run_program
wait_line 23 "$input_hint" >/dev/null
T resize-window -t a -x 60 -y 20
check "a small terminal shows the size needed" 'wait_line 10 "80x25"'
for k in 2 + 3 Enter; do key "$k"; done
sleep 0.3
T resize-window -t a -x 80 -y 25
check "once it is big enough they all are, in order" 'wait_line 21 " 5.00000000000000E+0000"'
T resize-window -t a -x 60 -y 20
wait_line 10 "80x25" >/dev/null
key M-x
sleep 0.3
check "Alt+X typed while it is too small waits too" 'alive'
T resize-window -t a -x 80 -y 25
check "and ends the program once it is big enough" 'wait_dead && status_is 0'

# A FIFO under the settings file's name is no settings file: the start-up does not wait on it.
rm -rf "$tmp/data"
mkdir "$tmp/data"
mkfifo "$tmp/data/s_mem01.wrk"
run_program
check "a FIFO as the settings file does not hold up the start-up" 'wait_line 23 "$input_hint"'
key M-x
check "with a FIFO as the settings file, Alt+X ends the program" 'wait_dead && status_is 0'
rm -rf "$tmp/data"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
