#!/usr/bin/env bash
# The searches in the real program in a real terminal emulator (tmux at 80x25): F7 finds a
# text in the cells, brings the first cell holding it to the top of the memory screen and
# marks every occurrence; ENTER goes on after the last row shown; Alt+F7 finds a text in
# the working line.
set -u
sock_prefix=qs key_pause=0.08
source "$(dirname "$0")/tmux_support.sh"
start_program

# Two cells with the text, written by F5.
type_text "7 {ab}"; keys F5; type_text "12"; keys Enter
expect_line 14 " m12: 7 {ab}" f5-writes-m12
keys Escape; sleep 0.1
type_text "ab"; keys F5; type_text "40"; keys Enter
keys Escape; sleep 0.1

keys F7
expect_line 23 "if the specified text must be separated from adjacent letters and digits by" separation-question
keys Space
expect_line 23 "type sample of text (must be separated) to search from    1 cell, then - ENTER" sample-question
type_text "ab"; keys Enter
expect_line 3 " m12: 7 {ab}" found-cell-on-top
expect_line 23 "to continue search press ENTER, to cancel search press ESC." continue-question
expect_line 19 "m501: ab" sample-in-aux-cell
# The occurrence is marked: "ab" in columns 11 and 12 of line 3 has its own colour.
marked=$(tm capture-pane -t a -p -e | sed -n 3p | cat -v)
if printf '%s' "$marked" | grep -qE '\^\[\[[0-9;]*(32|38;5;2)[0-9;]*mab'; then
  passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL match-marked: '$marked'"; fi
keys Enter
expect_line 3 " m40: ab" continues-after-the-screen
expect_line 23 "to continue search press ENTER, to cancel search press ESC." continue-again
keys Enter
expect_line 23 "hereafter nothiing is found, press ESC." nothing-more
keys Escape
expect_line 23 "type calculated formula and press ENTER" search-over

# Alt+F7 in the working line: the occurrence to the right of the cursor.
type_text "ab+1 ab"; keys Home
keys M-F7; keys Space
expect_line 23 "type sample of text (must be separated) to search in line after cursor, - ENTER" line-sample-question
type_text "ab"; keys Enter
expect_line 23 "to continue the search, press ENTER, to stop the search, press ESC" line-occurrence
keys Enter Enter
expect_line 23 "the search is finished: there is no more such expression. Press ESC." line-finished
keys Escape
expect_line 23 "type calculated formula and press ENTER" line-search-over

keys M-x
for _ in $(seq 50); do [ "$(tm display -p -t a '#{pane_dead}' 2>/dev/null)" != 0 ] && break; sleep 0.1; done
if ! tm has-session -t a 2>/dev/null || [ "$(tm display -p -t a '#{pane_dead}')" = 1 ]; then
  passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL alt-x: still running"; fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
