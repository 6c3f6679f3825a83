#!/usr/bin/env bash
# The help pages in the real program in a real terminal emulator (tmux at 80x25): F1 shows
# page 1 and asks for a page, Alt+F1 turns on, F1 again brings back the memory screen; the
# Ctrl+F latch forms do the same; the detailed help files are in the data directory.
set -u
sock_prefix=qh key_pause=0.08
source "$(dirname "$0")/tmux_support.sh"
start_program

check() { # name, condition
  if eval "$2"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1"; fi
}
check help-files-copied '[ -f "$tmp/data/qrb004.txt" ] && [ -f "$tmp/data/qrb011.txt" ]'

keys F1
expect_line 3 "page 1 -------------------- Contents --------- the active file number -   1" f1-page-1
expect_line 24 "type the number of Help page (2-14) and press ENTER:" f1-question
keys Escape
expect_line 1 "F1, Ctrl+F1 - return to memory screen,  Shift+F1 - Page Up,  Alt+F1 - Page Down" esc-keeps-page-1

keys M-F1
expect_line 2 "page 2 ---" alt-f1-page-2
keys F1
expect_line 2 "--------------------------------------------- file number - 1" f1-memory-screen
expect_line 1 "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit" f1-hint-line

# The latch: Ctrl+F C 1 is Ctrl+F1 (the page seen last), Ctrl+F S 1 is Shift+F1.
keys C-f c 1
expect_line 2 "page 2 ---" latch-ctrl-f1
keys C-f s 1
expect_line 3 "page 1 ---" latch-shift-f1
keys C-f s 1
expect_line 2 "page 14 ---" latch-ring
keys F1

keys F1
type_text "13"; keys Enter
expect_line 5 "in radians  [*]" page-13-marks
keys F1
expect_line 2 "file number - 1" back-again

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done
check alt-x '! tm has-session -t a 2>/dev/null || [ "$(tm display -p -t a "#{pane_dead}")" = 1 ]'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
