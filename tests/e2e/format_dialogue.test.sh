#!/usr/bin/env bash
# The result-format dialogue (Alt+D) in the real program in a real terminal emulator (tmux
# at 80x25): its questions on lines 23 and 24, a new digit count and the exponential form
# taking effect with the next result, and the status field of line 21 following the form.
set -u
sock_prefix=qd key_pause=0.05
source "$(dirname "$0")/tmux_support.sh"
start_program

type_text "2/3"; keys M-d
expect_line 23 "The result is written in decimal form (with spaces) with 15 digits after comma" summary
expect_line 24 "If you are agree, press ESC, and to change options press ENTER." summary-question
keys Enter
expect_line 23 "to insert into result or to remove spaces, press SPACEBAR; to change number" decimal-question
keys Enter
expect_line 24 "to significant digits- ENTER; or type new number (0-15) and- ENTER: " count-question
type_text "7"; keys Enter
expect_line 23 "type calculated formula and press ENTER" prompt-lines-back
keys Enter
expect_line 25 " 0.666 666 600" seven-digits-cut

keys Escape; sleep 0.1
type_text "2/3"; keys M-d Enter M-z
expect_line 21 "Alt+D:[expon]" status-field-exponential
keys Enter
expect_line 25 " 6.66666666666667E-0001" exponential-result

keys Escape; sleep 0.1
keys M-d Enter Escape
expect_line 21 "Alt+D:[decim]" status-field-decimal

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
