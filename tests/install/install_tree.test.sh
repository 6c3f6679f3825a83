#!/usr/bin/env bash
# make install into a staging root: exactly the files of installed_files.txt, the help
# files found there by the installed program, make uninstall leaving none of them; the
# manual page read by man without a warning, its examples printing what it shows and its
# KEYS naming every key of the README's key table; and the options kept the same in the
# parser, `quorbel --help`, the manual page and the README's Running section.
set -u
bin=${1:?path of quorbel}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
build=$(cd "$(dirname "$bin")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
export HOME="$tmp/home"
unset QUORBEL_DIR

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }
files_under() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); }

# --- The installed tree, for the default prefix and another one -------------------------
for prefix in /usr/local /opt/q; do
  root=$tmp/root
  rm -rf "$root"
  if ! make -s -C "$src" install-built BUILD="$build" DESTDIR="$root" PREFIX="$prefix" \
    >"$tmp/log" 2>&1; then
    fail "install $prefix:"; cat "$tmp/log"; continue
  fi
  files_under "$root" >"$tmp/got"
  sed "s|^|${prefix#/}/|" "$here/installed_files.txt" | sort >"$tmp/want"
  if diff "$tmp/want" "$tmp/got" >"$tmp/diff"; then pass; else
    fail "install $prefix: the tree differs from installed_files.txt (< wanted, > got):"
    cat "$tmp/diff"
  fi
  [ -x "$root$prefix/bin/quorbel" ] && pass || fail "install $prefix: bin/quorbel not executable"
  for f in "$src"/help/qrb*.txt; do
    cmp -s "$f" "$root$prefix/share/quorbel/${f##*/}" && pass ||
      fail "install $prefix: share/quorbel/${f##*/} is not help/${f##*/}"
  done
  cmp -s "$src/doc/quorbel.1" "$root$prefix/share/man/man1/quorbel.1" && pass ||
    fail "install $prefix: the manual page is not doc/quorbel.1"
  out=$("$root$prefix/bin/quorbel" --dir "$tmp/none" -e 1+1 2>&1)
  [ "$out" = 2 ] && pass || fail "install $prefix: installed quorbel -e 1+1 gave '$out'"

  make -s -C "$src" uninstall DESTDIR="$root" PREFIX="$prefix" >"$tmp/log" 2>&1 ||
    { fail "uninstall $prefix:"; cat "$tmp/log"; }
  left=$(files_under "$root")
  [ -z "$left" ] && pass || fail "uninstall $prefix left: $left"
  [ ! -e "$root$prefix/share/quorbel" ] && pass || fail "uninstall $prefix left share/quorbel"
done

# The installed program copies its help files from PREFIX/share/quorbel, not from the
# source tree: a marked copy there must be the one that reaches a new data directory.
root=$tmp/root
rm -rf "$root"
make -s -C "$src" install-built BUILD="$build" DESTDIR="$root" PREFIX=/usr >/dev/null 2>&1
printf 'installed copy\r\n' >"$root/usr/share/quorbel/qrb004.txt"
# ESC x is Alt+X: save and leave.
(sleep 1; printf '\033x'; sleep 1) |
  TERM=xterm timeout 10 script -qec "stty cols 80 rows 25; $root/usr/bin/quorbel --dir $tmp/data" \
    /dev/null >/dev/null 2>&1
if grep -q 'installed copy' "$tmp/data/qrb004.txt" 2>/dev/null; then pass; else
  fail "the installed program did not copy its help from share/quorbel:"
  ls -l "$tmp/data" 2>&1
fi

# --- The manual page reads without a warning ----------------------------------------------
if command -v man >/dev/null 2>&1; then
  MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$src/doc/quorbel.1" >"$tmp/man" 2>"$tmp/manerr"
  [ -s "$tmp/man" ] && pass || fail "man -l printed nothing"
  [ ! -s "$tmp/manerr" ] && pass || { fail "man -l warned:"; cat "$tmp/manerr"; }
else
  echo "SKIP the manual page check: man is not installed (tools/setup.sh test installs man-db)"
fi

# --- One set of options everywhere -------------------------------------------------------
# Options whose code lands separately: the manual page describes them already.
pending=" "
options() { grep -oE -- '(^|[^A-Za-z0-9_-])--?[a-z][a-z-]*' | sed 's/^[^-]*//' | sort -u; }
# Every string the parser compares an argument with that looks like an option.
grep -oE '"--?[a-z][a-z-]*=?"' "$src/src/main.cpp" | tr -d '"=' | sort -u >"$tmp/parser"
# The synopsis and option lines of --help (its notes mention tmux's own options).
"$bin" --help | grep -E '^(usage:|       quorbel|  -)' | options >"$tmp/help"
# The OPTIONS and SYNOPSIS sections of the manual page.
sed -n '/^\.SH SYNOPSIS/,/^\.SH DESCRIPTION/p; /^\.SH OPTIONS/,/^\.SH KEYS/p' \
  "$src/doc/quorbel.1" | sed 's/\\-/-/g; s/\\f[BIRP]//g' | options >"$tmp/man_options"
# The README's Running section: its synopsis and the options it quotes.
sed -n '/^## Running/,/^## /p' "$src/README.md" >"$tmp/running"
{ grep -E '^    quorbel' "$tmp/running"; grep -oE '`-[^`]*`' "$tmp/running"; } | options \
  >"$tmp/readme"
[ -s "$tmp/parser" ] && [ -s "$tmp/help" ] && [ -s "$tmp/man_options" ] && [ -s "$tmp/readme" ] &&
  pass || fail "an option list came out empty: parser $(wc -l <"$tmp/parser"), help" \
  "$(wc -l <"$tmp/help"), man $(wc -l <"$tmp/man_options"), README $(wc -l <"$tmp/readme")"
missing() { comm -23 "$1" "$2" | tr '\n' ' '; } # in $1 and not in $2
check_within() { # what, list, list it must be within
  local m
  m=$(missing "$2" "$3")
  [ -z "$m" ] && pass || fail "$1: $m"
}
check_within "accepted by the parser but not in --help" "$tmp/parser" "$tmp/help"
check_within "in --help but not in the manual page" "$tmp/help" "$tmp/man_options"
check_within "in the README's Running section but not in the manual page" "$tmp/readme" \
  "$tmp/man_options"
extra=""
for o in $(missing "$tmp/man_options" "$tmp/parser"); do
  case "$pending" in *" $o "*) ;; *) extra+="$o " ;; esac
done
[ -z "$extra" ] && pass || fail "in the manual page but accepted by no parser: $extra"

# --- The manual page's examples print what it shows --------------------------------------
mkdir -p "$HOME"
sed -n '/^\.SH EXAMPLES/,/^\.SH /{/^\.nf/,/^\.fi/p}' "$src/doc/quorbel.1" |
  sed '/^\.nf$/d; /^\.fi$/d; s/\\-/-/g; s/\\(aq/'"'"'/g; s/\\e/\\/g' >"$tmp/examples"
examples=0
run_example() { # command, expected output
  local got
  got=$(PATH="$build:$PATH" bash -c "$1" 2>&1)
  [ "$got" = "$2" ] && pass || fail "example '$1' printed '$got', the page shows '$2'"
  examples=$((examples + 1))
}
command="" expected=""
while IFS= read -r line; do
  if [ "${line#\$ }" != "$line" ]; then
    [ -z "$command" ] || run_example "$command" "$expected"
    command=${line#\$ } expected=""
  else
    expected+=${expected:+$'\n'}$line
  fi
done <"$tmp/examples"
[ -z "$command" ] || run_example "$command" "$expected"
[ "$examples" -ge 3 ] && pass || fail "only $examples examples found in the manual page"

# --- Every key of the README's key table is in the manual page's KEYS section ---------------
# (its bold rows are the group headings, not keys)
key_names() { grep -oE '((Shift|Ctrl|Alt)\+)*([A-Z][A-Za-z]*[0-9]*|minus)' | sort -u; }
sed -n '/^| key |/,/^$/p' "$src/README.md" | grep -v '^| \*\*' | cut -d'|' -f2 | key_names >"$tmp/readme_keys"
sed -n '/^\.SH KEYS/,/^\.SH FILES/p' "$src/doc/quorbel.1" | key_names >"$tmp/man_keys"
[ -s "$tmp/readme_keys" ] && pass || fail "no keys found in the README's key table"
check_within "keys of the README's table missing from the manual page" "$tmp/readme_keys" \
  "$tmp/man_keys"

version=$("$bin" --version | sed 's/^quorbel //')
grep -q "^\.TH QUORBEL 1 .* \"quorbel $version\"" "$src/doc/quorbel.1" && pass ||
  fail "the manual page's .TH line does not name version $version"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
