# Shared by the tmux end-to-end scripts: the program in a fresh tmux server at 80x25, and
# helpers that type keys and wait for screen lines. Source it with the path of quorbel in
# $1 and a socket prefix in $sock_prefix; it counts into $passed and $failed.
bin=$(realpath "${1:?path of quorbel}")
sock="${sock_prefix:-q}$$"
tmp=$(mktemp -d)
passed=0 failed=0
tm() { tmux -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$tmp"; }
trap cleanup EXIT

screen_line() { tm capture-pane -t a -p | sed -n "${1}p"; }
# Waits until line $1 contains $2 (at most 5 s).
wait_for() {
  for _ in $(seq 50); do
    screen_line "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  return 1
}
expect_line() { # line, text it must contain, name
  if wait_for "$1" "$2"; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL $3: line $1 is '$(screen_line "$1")', expected to contain '$2'"; fi
}
keys() { for k in "$@"; do tm send-keys -t a "$k"; sleep "${key_pause:-0.05}"; done; }
type_text() { # one character at a time: keys typed ahead are dropped on purpose
  local s=$1 i
  for ((i = 0; i < ${#s}; i++)); do tm send-keys -t a -l "${s:i:1}"; sleep 0.03; done
}

# The program on a fresh data directory in session "a", counted as a check once its input
# hint is up.
start_program() {
  tm -f /dev/null new-session -d -s a -x 80 -y 25 -e TERM=tmux-256color "$bin --dir $tmp/data"
  tm set -sg escape-time 10
  expect_line 23 "type calculated formula and press ENTER" start-up
}
