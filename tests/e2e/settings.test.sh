#!/usr/bin/env bash
# The settings file end to end, in tmux as the terminal: options written into the file
# before the start are in force, F2 writes the file the next start reads back, and Alt+R
# changed on the screen survives a restart.
# Usage: settings.test.sh path/to/quorbel
set -u
command -v tmux >/dev/null || { echo "FAIL: tmux is needed for this test" >&2; exit 1; }
sock_prefix=qset
source "$(dirname "$0")/tmux_support.sh"
check() { if eval "$2"; then passed=$((passed + 1)); echo "ok: $1"; else failed=$((failed + 1)); echo "FAIL: $1"; fi; }
# Record n (1..18) of the settings file.
record() { od -An -t d4 -j $((($1 - 1) * 4)) -N 4 "$tmp/data/s_mem01.wrk" | tr -d ' '; }
# Records 1..18 as little-endian bytes.
write_settings() {
  local v
  : >"$tmp/data/s_mem01.wrk"
  for v in "$@"; do
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))" >>"$tmp/data/s_mem01.wrk"
  done
}
# Alt+X, and the program gone: it writes the settings file on its way out, so a file
# written for the next start before it has ended would be overwritten.
leave() {
  keys M-x
  for _ in $(seq 100); do tm has-session -t a 2>/dev/null || return 0; sleep 0.1; done
  echo "FAIL: the program did not end after Alt+X"
  failed=$((failed + 1))
}
restart() {
  tm kill-server 2>/dev/null
  sleep 0.3
  start_program
}

mkdir -p "$tmp/data"
# Degrees, the exponential form, autosave every 7 minutes, a colour scheme out of range.
write_settings 0 0 1 1 1 99 1 3 1 1 7 1 9 0 1 1 999 0
start_program
expect_line 21 "Alt+R:[deg.]" "degrees from the file"
expect_line 21 "Alt+D:[expon]" "the exponential form from the file"
check "the file is not rewritten at the start" '[ "$(record 11)" = 7 ]'
keys F2
expect_line 23 "data are saved in active file" "F2 saves"
check "F2 writes 18 records" '[ "$(stat -c %s "$tmp/data/s_mem01.wrk")" = 72 ]'
check "with degrees" '[ "$(record 4)" = 1 ]'
check "and the interval" '[ "$(record 11)" = 7 ]'
check "and the scheme's fallback" '[ "$(record 13)" = 1 ]'
leave
check "Alt+X writes it again whole" '[ "$(stat -c %s "$tmp/data/s_mem01.wrk")" = 72 ] && [ "$(record 13)" = 1 ]'
restart
expect_line 21 "Alt+R:[deg.]" "degrees after the restart"
expect_line 21 "Alt+D:[expon]" "the exponential form after the restart"
leave

# A file of 5 records: read as far as it goes, the rest fallbacks, whole again after F2.
write_settings 0 0 1 1 0
restart
expect_line 21 "Alt+R:[deg.]" "degrees from a file of 5 records"
expect_line 21 "Alt+N:[ClrL]" "the missing records take their fallbacks"
check "a short file is left until the next save" '[ "$(stat -c %s "$tmp/data/s_mem01.wrk")" = 20 ]'
keys F2
expect_line 23 "data are saved in active file" "F2 saves after a short file"
check "the short file is rewritten whole" '[ "$(stat -c %s "$tmp/data/s_mem01.wrk")" = 72 ]'
leave

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
