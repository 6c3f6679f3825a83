#!/usr/bin/env bash
# Formulas typed into the real program in a real terminal emulator (tmux at 80x25):
# lines 21, 22 and 25 after each ENTER, the formula copied into the auxiliary cell, an error message with the cursor on the fault,
# and a paste that arrives as typed text.
set -u
sock_prefix=qf key_pause=0.05
source "$(dirname "$0")/tmux_support.sh"
start_program

type_text "2*(3+4)-sin(0)"; keys Enter
expect_line 21 " 1.40000000000000E+0001" result-exponential
expect_line 22 "2*(3+4)-sin(0)" formula-line
expect_line 25 " 14" result-text

keys Escape; sleep 0.1
type_text "2/3"; keys Enter
expect_line 21 " 6.66666666666667E-0001" second-result
expect_line 22 "2/3" second-formula
expect_line 19 "m501: 2/3" aux-cell-holds-the-formula
expect_line 25 " 0.666 666 666 666 667" grouped-digits

keys Escape; sleep 0.1
type_text "1+2*"; keys Enter
expect_line 23 "error: a sign of operation - at the end of an expression" error-message
cursor=$(tm display -p -t a '#{cursor_x},#{cursor_y}')
if [ "$cursor" = "3,24" ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL error-cursor: cursor at $cursor, expected 3,24"; fi

keys Escape Escape; sleep 0.1
tm set-buffer '12.5*2'; tm paste-buffer -p -t a; sleep 0.2; keys Enter
expect_line 21 " 2.50000000000000E+0001" pasted-formula

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done
if ! tm has-session -t a 2>/dev/null || [ "$(tm display -p -t a '#{pane_dead}')" = 1 ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL alt-x: still running"; fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
