#!/usr/bin/env bash
# The mouse in the real program, with tmux as the terminal: the SGR reports a terminal
# sends arrive as raw bytes (a wheel step, a click on the row of m7, a click on column 30
# of the working line); mouse reporting is asked for while the program runs and given back
# on Alt+X, on SIGTERM and while stopped; --no-mouse never asks for it.
set -u
sock_prefix=qm key_pause=0.08
source "$(dirname "$0")/tmux_support.sh"

check() { # name, condition
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1"; fi
}
# The bytes of $1 (printf notation) sent to the program as the terminal would send them.
send_bytes() {
  tm send-keys -t a -H $(printf "$1" | od -An -tx1)
  sleep 0.15
}
# "standard sgr" mouse flags of the pane: "1 1" while reports are asked for.
mouse_flags() { tm display -p -t a '#{mouse_standard_flag} #{mouse_sgr_flag}'; }
cursor() { tm display -p -t a '#{cursor_x},#{cursor_y}'; }
wait_flags() { # flags wanted
  for _ in $(seq 50); do [ "$(mouse_flags)" = "$1" ] && return 0; sleep 0.1; done
  echo "  mouse flags are: $(mouse_flags)"
  return 1
}
dead() { [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" = 1 ]; }
wait_dead() { for _ in $(seq 50); do dead && return 0; sleep 0.1; done; return 1; }
# The program with the options given, its pid in $tmp/pid, the pane kept when it ends.
# It runs below a shell, as from a shell prompt: the pane's own first process is not
# stopped by SIGTSTP.
cat >"$tmp/run.sh" <<'RUN'
#!/bin/sh
dir=$1
shift
sh -c 'echo $$ >"$1/pid"; shift; exec "$@"' sh "$dir" "$@"
RUN
start_with() {
  tm kill-server >/dev/null 2>&1
  rm -f "$tmp/pid"
  tm -f /dev/null new-session -d -s a -x 80 -y 25 -e TERM=tmux-256color \
    "sh $tmp/run.sh $tmp $bin --dir $tmp/data $*" \; \
    set -sg escape-time 10 \; set -g remain-on-exit on
  expect_line 23 "type calculated formula and press ENTER" "start-up $*"
}

start_with
check mouse-asked-for 'wait_flags "1 1"'

# A wheel step down: the memory screen starts at m2, as after Down.
send_bytes '\033[<65;40;10M'
expect_line 3 "m2:" wheel-down
send_bytes '\033[<64;40;10M'
expect_line 3 "m1:" wheel-up

# A click on the row of m7 (line 9) types its label; the release that follows is nothing.
type_text "12+"
send_bytes '\033[<0;20;9M\033[<0;20;9m'
expect_line 25 "12+m7 " click-cell-row
check click-cell-row-cursor '[ "$(cursor)" = "5,24" ]'

# A click on column 30 of the working line puts the cursor there; typing follows it.
send_bytes '\033[<0;30;25M\033[<0;30;25m'
check click-working-line '[ "$(cursor)" = "29,24" ]'
type_text "1"
expect_line 25 "12+m7                        1" typed-at-click

# Reports outside 80x25 or cut short do nothing, and the keys after them still work.
send_bytes '\033[<0;90;9M'
send_bytes '\033[<0;20;30M'
send_bytes '\033[<0;20'
sleep 0.1
type_text "2"
expect_line 25 "12+m7                        12" bad-reports-ignored

# A question on the answer line is not answered or typed into by the mouse.
keys F3
expect_line 24 "type cell number" f3-question
send_bytes '\033[<0;20;9M'
send_bytes '\033[<65;40;10M'
type_text "40"; keys Enter
expect_line 3 "m40:" f3-answer-without-the-mouse

# Stopped from outside, the terminal gets its mouse back, and gives it again on resume.
kill -TSTP "$(cat "$tmp/pid")"
check stopped-gives-mouse-back 'wait_flags "0 0"'
kill -CONT "$(cat "$tmp/pid")"
check resumed-takes-mouse 'wait_flags "1 1"'

keys M-x
wait_dead
check alt-x-gives-mouse-back 'dead && [ "$(mouse_flags)" = "0 0" ]'

# SIGTERM, an ending signal: the modes are given back on the way out.
start_with
check mouse-asked-for-again 'wait_flags "1 1"'
kill -TERM "$(cat "$tmp/pid")"
wait_dead
check sigterm-gives-mouse-back 'dead && [ "$(mouse_flags)" = "0 0" ]'

# --no-mouse: the terminal keeps the mouse; keys work as before.
start_with --no-mouse
check no-mouse-not-asked '[ "$(mouse_flags)" = "0 0" ]'
type_text "1+2"; keys Enter
expect_line 21 "3" no-mouse-keys-work
keys M-x
wait_dead
check no-mouse-alt-x 'dead && [ "$(mouse_flags)" = "0 0" ]'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
