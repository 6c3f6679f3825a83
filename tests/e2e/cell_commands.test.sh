#!/usr/bin/env bash
# The cell commands in the real program in a real terminal emulator (tmux at 80x25): F5
# writes the formula into a cell, F3 and the arrows scroll the memory screen, F4 copies the
# cell back at the cursor, Ctrl+F5 writes into several cells, sum(N) joins their texts
# and calculates them with the same ENTER, and Ctrl+F8 removes the prohibition sign that
# Ctrl+F5 set.
set -u
sock_prefix=qc key_pause=0.08
source "$(dirname "$0")/tmux_support.sh"
start_program

type_text "12+3"; keys F5
expect_line 24 "to save working line in cell, type cell number (1-500) and-ENTER:" f5-question
type_text "7"; keys Enter
expect_line 9 "  m7: 12+3" f5-writes-the-cell
expect_line 23 "to calculate formula type it and press ENTER" f5-done

keys Down Down
expect_line 3 "  m3:" down-scrolls
expect_line 7 "  m7: 12+3" the-cell-moves-up
keys F3
expect_line 24 "type cell number, that must be 1-st on screen (1-500) and press ENTER:" f3-question
type_text "1"; keys Enter
expect_line 3 "  m1:" f3-scrolls-back

keys Escape; sleep 0.1
type_text "2*"; keys F4
expect_line 23 "copying one cell to working line beginning with cursor position -" f4-question
type_text "7"; keys Enter
expect_line 25 "2*12+3" f4-copies-the-cell
# The cursor stays where F4 found it, on the first character copied (column 3).
sleep 0.2
cursor=$(tm display -p -t a '#{cursor_x},#{cursor_y}')
if [ "$cursor" = "2,24" ]; then passed=$((passed + 1)); else
  failed=$((failed + 1)); echo "FAIL f4-cursor: cursor at $cursor, expected 2,24"; fi
keys Enter
expect_line 21 " 2.70000000000000E+0001" the-copy-is-calculated

keys Escape; sleep 0.1
type_text "5"; keys C-F5
expect_line 24 "to copy line to many cells type their number (1-500) and- ENTER:" ctrl-f5-question
type_text "3"; keys Enter
expect_line 23 "type number from 1 up to 73 -1-st position of copy" ctrl-f5-position
type_text "1"; keys Enter
expect_line 3 "  m1: 5" ctrl-f5-first-cell
expect_line 5 "  m3: 5" ctrl-f5-third-cell

keys Escape; sleep 0.1
type_text "sum(3)"; keys Enter
expect_line 21 " 1.50000000000000E+0001" sum-is-calculated-at-once
expect_line 22 "sum(3)" sum-formula-shown

keys Escape; sleep 0.1
type_text "!"; keys C-F5
expect_line 24 "to set prohibition signs (!) type number of cells (1-500)" ctrl-f5-signs-question
type_text "1"; keys Enter
expect_line 3 "  m1! 5" ctrl-f5-sets-the-sign
keys Escape; sleep 0.1
keys C-F8
expect_line 23 "to delete prohibition signs, press ENTER, to delete vertical line" ctrl-f8-choice
keys Enter
expect_line 24 "to delete signs ! type number of cells (1-500) and - ENTER:" ctrl-f8-count
type_text "1"; keys Enter
expect_line 3 "  m1: 5" ctrl-f8-removes-the-sign
expect_line 23 "to calculate formula type it and press ENTER" ctrl-f8-done

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done
if ! tm has-session -t a 2>/dev/null || [ "$(tm display -p -t a '#{pane_dead}')" = 1 ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL alt-x: still running"; fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
