#!/usr/bin/env bash
# The calculation cycles in the real program in a real terminal emulator (tmux at 80x25):
# Ctrl+F9 fills 20 cells from one ENTER, the table is in the data file after F2, and F9
# stopped in the middle keeps the cell it wrote.
set -u
sock_prefix=qy key_pause=0.08
source "$(dirname "$0")/tmux_support.sh"
start_program

# Cell 1 holds the start value; the table goes into cells 2 to 21.
type_text "1"; keys F5; type_text "1"; keys Enter
expect_line 3 "  m1: 1" start-value
keys Escape; sleep 0.1
keys Down
expect_line 3 "  m2:" down-to-cell-2
keys C-F9
expect_line 24 "type number of cells to copy results automatically (1-499) and- ENTER:" ctrl-f9-count
type_text "20"; keys Enter
expect_line 23 "if only assignment operator must be done, press ENTER, or type 1-st position" ctrl-f9-position
type_text "1"; keys Enter
expect_line 23 "type formula and press ENTER: results will be written in cells from   2 to  21" ctrl-f9-prompt
expect_line 22 "one can cancel repetition of account using F9, and during autom.process-any key" ctrl-f9-stop-hint
type_text "m[i-1]*2+1"; keys Enter
expect_line 3 "  m2:  3" first-cell-of-the-table
expect_line 17 " m16:  65 535" last-cell-shown
expect_line 22 " 2.09715100000000E+0006" last-result-on-line-22
expect_line 25 "m[i-1]*2+1" formula-back-in-the-line

keys F2
expect_line 23 "data are saved in active file." f2-saves
file="$tmp/data/qrb001.txt"
for _ in $(seq 50); do grep -q '2 097 151' "$file" 2>/dev/null && break; sleep 0.1; done
if [ "$(grep -c '' "$file")" -ge 21 ] && grep -q '2 097 151' "$file" && grep -q ' 1 023' "$file"; then
  passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL table-in-the-data-file"; cat -A "$file" | head -25; fi

# F9 in the middle of a cycle: the cell written stays, the next formula is an ordinary one.
keys Escape; sleep 0.1
keys F9; type_text "3"; keys Enter; type_text "1"; keys Enter
expect_line 23 "type a formula and - ENTER: the result will be typed in cell number   2" f9-prompt
keys Escape; sleep 0.1
type_text "5+5"; keys Enter
expect_line 3 "  m2:  10" f9-writes-cell-2
keys Escape; sleep 0.1
keys F9
expect_line 23 "type calculated formula and press ENTER" f9-stops-the-cycle
expect_line 4 "  m3:  7" cell-3-untouched

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
