#!/usr/bin/env bash
# Builds the Debian package from a build of its own with prefix /usr: the stripped
# program, the compressed manual page, the detailed help files, and under
# /usr/share/doc/quorbel the copyright file and the changelog of doc/debian. The program
# is linked statically, so the package depends on nothing; a program that needs shared
# libraries is refused rather than packaged with dependencies nobody checked.
#
# Usage: tools/make_deb.sh BUILD_DIR [JOBS]   leaves BUILD_DIR/quorbel_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
jobs=${2:-4}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF -DQUORBEL_STATIC=ON >/dev/null
cmake --build "$build" -j "$jobs" --target quorbel

if readelf -d "$build/quorbel" | grep -q NEEDED; then
  echo "make_deb: $build/quorbel needs shared libraries (no static C library installed?):" >&2
  readelf -d "$build/quorbel" | grep NEEDED >&2
  exit 1
fi

# The package's version and maintainer come from the changelog's first entry, whose
# upstream part must be the program's own version.
changelog=doc/debian/changelog
version=$(sed -n '1s/^quorbel (\([^)]*\)).*/\1/p' "$changelog")
maintainer=$(sed -n '/^ -- /{s/^ -- \(.*>\)  .*/\1/p;q}' "$changelog")
program_version=$("$build/quorbel" --version | sed 's/^quorbel //')
if [ "${version%-*}" != "$program_version" ]; then
  echo "make_deb: $changelog is at $version, the program at $program_version" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)

stage=$build/deb-root
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr --strip >/dev/null
gzip -9n "$stage/usr/share/man/man1/quorbel.1"
doc=$stage/usr/share/doc/quorbel
install -d -m 755 "$doc"
install -m 644 doc/debian/copyright "$doc/copyright"
gzip -9n <"$changelog" >"$doc/changelog.Debian.gz"
chmod 644 "$doc/changelog.Debian.gz"
install -D -m 644 doc/debian/lintian-overrides "$stage/usr/share/lintian/overrides/quorbel"
# Whatever the umask of the build, the modes Debian expects.
find "$stage" -type d -exec chmod 755 {} +
find "$stage/usr/share" -type f -exec chmod 644 {} +

install -d -m 755 "$stage/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
  -e "s/@MAINTAINER@/$maintainer/" doc/debian/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -exec md5sum {} + | sort -k2) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb=$build/quorbel_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "make_deb: $deb"
if command -v lintian >/dev/null 2>&1; then
  # Errors fail the build; warnings and notes are shown.
  lintian --fail-on error "$deb"
else
  echo "make_deb: lintian is not installed; the package was not checked by it"
fi
