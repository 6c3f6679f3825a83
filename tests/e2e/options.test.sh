#!/usr/bin/env bash
# The options in the real program in a real terminal emulator (tmux at 80x25): Alt+R and
# the next formula in degrees, Alt+N, the colours of Alt+C as the terminal shows them
# (capture-pane -e), kept by the settings file into the next run, and the Alt+T tone.
set -u
sock_prefix=qo key_pause=0.1
source "$(dirname "$0")/tmux_support.sh"
start_program

check() { # name, then a command that must succeed
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $name"; fi
}
# The pane with its colours as SGR sequences, from tmux's own cells.
coloured() { tm capture-pane -t a -p -e; }
has_sgr() { coloured | grep -qE $'\e\\[([0-9]+;)*'"$1"'(;[0-9]+)*m'; }
lacks_sgr() { ! has_sgr "$1"; }

keys M-r
expect_line 21 "Alt+R:[deg.]" alt-r-field
type_text "sin(30)"; keys Enter
expect_line 21 " 5.00000000000000E-0001" sine-in-degrees
expect_line 25 " 0.5" sine-result
keys M-r
expect_line 21 "Alt+R:[rad.]" alt-r-back

keys M-n
expect_line 21 "Alt+N:[ClrL]" alt-n-field
keys M-n
expect_line 21 "Alt+N:[save]" alt-n-back

# Scheme 1: light grey on black, which tmux shows without a background sequence.
check black-background lacks_sgr 47
keys M-c
expect_line 23 "to set black screen background, press digit 1" colour-question
keys 4 Enter
expect_line 24 "for blue background - 3, then press ENTER" colour-asked-again
keys 2 Enter
expect_line 23 "type calculated formula and press ENTER" colour-prompt-back
# Black (30) on light grey (47), the text of the screen as it was.
sleep 0.2
check white-background has_sgr 47
check black-text has_sgr 30
expect_line 21 " 5.00000000000000E-0001" result-line-kept
expect_line 2 "file number - 1" memory-screen-kept
keys M-c 3 Enter
sleep 0.3
check blue-background has_sgr 44
check white-text has_sgr 97
check grey-gone lacks_sgr 47

# The error tone: switched on with a length, then shown with it.
keys M-t Enter Space
expect_line 23 "set time duration (0.1 -3.0 sec)" tone-length-question
type_text "1.5"; keys Enter
expect_line 23 "type calculated formula and press ENTER" tone-prompt-back
keys M-t Enter
expect_line 23 "sound (beep) is emitted through 1.5 sec" tone-on
keys Escape
expect_line 23 "type calculated formula and press ENTER" tone-escape

# Alt+X saves the options; the next run starts in the blue scheme.
keys M-x
for _ in $(seq 50); do tm has-session -t a 2>/dev/null || break; sleep 0.1; done
start_program
sleep 0.2
check blue-after-restart has_sgr 44

keys M-x
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
