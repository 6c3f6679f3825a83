#!/usr/bin/env bash
# The file commands end to end, in tmux as the terminal: Ctrl+F2 from file 1 to file 2 and
# back with 0, each file's bytes checked after each change (the old file saved in its own
# format, the new one left as it was), and Shift+F2 appending to file 2.
# Usage: file_commands.test.sh path/to/quorbel
set -u
bin=$(realpath "${1:?path of quorbel}")
command -v tmux >/dev/null || { echo "FAIL: tmux is needed for this test" >&2; exit 1; }
sock="qfilecmds-$$-$RANDOM"
tmp=$(mktemp -d)
data="$tmp/data"
passed=0 failed=0

T() { tmux -L "$sock" "$@"; }
cleanup() { T kill-server 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }

line() { T capture-pane -t a -p | sed -n "${1}p" | sed 's/ *$//'; }
dead() { [ "$(T display -p -t a '#{pane_dead}' 2>/dev/null)" = 1 ]; }
poll() { local i; for i in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; return 1; }
wait_line() { poll "[[ \"\$(line $1)\" == *\"$2\"* ]]" || { echo "  line $1 is: $(line "$1")"; false; }; }
key() { T send-keys -t a "$@"; sleep 0.15; }
# Bytes given as a printf format, compared with a file.
bytes_are() { printf -- "$2" >"$tmp/expected"; cmp -s "$tmp/expected" "$1"; }

input_hint="type calculated formula and press ENTER key (see also Help in the upper line)."
file1='  m1: 1+1\0\r\n  m2!|a|b\0\r\n\032'
file2='1     x2\0\r\n2     y2\0\r\n\032'

mkdir "$data"
printf -- "$file1" >"$data/qrb001.txt"
printf -- "$file2" >"$data/qrb002.txt"
T -f /dev/null new-session -d -s a -x 80 -y 25 -e TERM=tmux-256color \
  "$bin --dir $data; echo \$? >$tmp/status" \; set -sg escape-time 10 \; set -g remain-on-exit on
check "file 1 is on the memory screen" 'wait_line 3 "  m1: 1+1"'

# A cell typed into file 1, then Ctrl+F2 to file 2.
key -l 7
key F5
key -l 3
key Enter
key C-F2
check "Ctrl+F2 asks for the file" 'wait_line 24 "to return to previous active file), then press ENTER:"'
key -l 2
key Enter
check "file 2 is on the memory screen" 'wait_line 3 "  m1: x2"'
check "the input hint is back" 'wait_line 23 "$input_hint"'
check "file 1 was saved with the cell typed, its sign and its pipes" \
  'bytes_are "$data/qrb001.txt" "  m1: 1+1\0\r\n  m2!|a|b\0\r\n  m3: 7\0\r\n\032"'
check "file 2 is as it was" 'bytes_are "$data/qrb002.txt" "$file2"'

# Shift+F2: the two cells of file 2 appended to file 1 after a separator, file 2 active.
key S-F2
check "Shift+F2 asks for the count" 'wait_line 24 "in the range (1-500) and press ENTER:"'
key -l 2
key Enter
key -l 1
key Enter
check "it tells the room in file 1" 'wait_line 23 "attention: in   1 file   3 cells are full, so one can copy to it"'
key Enter
check "it asks which file stays active" 'wait_line 23 "if after recording data to new file you want to continue to use old active"'
key Enter
check "the format of file 1 keeps everything: it says so" 'wait_line 23 "cell identifiers and pipes | will be saved in file"'
key Enter
check "the input hint is back" 'wait_line 23 "$input_hint"'
sep=$(printf -- '-%.0s' $(seq 73))
check "file 1 has the separator and the cells of file 2" \
  'bytes_are "$data/qrb001.txt" "  m1: 1+1\0\r\n  m2!|a|b\0\r\n  m3: 7\0\r\n  m4: $sep\r\n  m5: x2\0\r\n  m6: y2\0\r\n\032"'

# Ctrl+F2 with 0: back to file 1, which now holds the copied cells.
key C-F2
key -l 0
key Enter
check "file 1 is back on the memory screen" 'wait_line 7 "  m5: x2"'
check "file 2 was saved in its own format" 'bytes_are "$data/qrb002.txt" "$file2"'

# The same file: refused, nothing written.
before=$(od -c "$data/qrb001.txt")
key C-F2
key -l 1
key Enter
check "the active file's number is refused" 'wait_line 23 "error: the active file number is typed"'
key Escape
check "and nothing is written" '[ "$(od -c "$data/qrb001.txt")" = "$before" ]'
key M-x
check "Alt+X ends the program" 'poll dead && poll "[ -s $tmp/status ]" && [ "$(cat $tmp/status)" = 0 ]'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
