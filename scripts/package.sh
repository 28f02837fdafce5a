#!/usr/bin/env bash
# Builds the Debian package of the desktop program from the install rules (make package):
# build/zendrava_VERSION_ARCH.deb, its library dependencies worked out by dpkg-shlibdeps.
# Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENDRAVA_BUILD:-$root/build}
out=${1:-$build}
version=$(sed -n 's/.*kVersion = "\([^"]*\)".*/\1/p' "$root/shell/app/app_config.cpp")
arch=$(dpkg --print-architecture)
[ -n "$version" ] || { echo "package: no version in shell/app/app_config.cpp" >&2; exit 1; }
[ -x "$build/shell/zendrava" ] || { echo "package: $build/shell/zendrava is not built (run make shell)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/root
umask 022
DESTDIR=$stage cmake --install "$build/shell" --prefix /usr >/dev/null
strip --strip-unneeded "$stage/usr/bin/zendrava"

# dpkg-shlibdeps reads the package names from a debian/control beside it.
mkdir -p "$work/src/debian"
printf 'Source: zendrava\n\nPackage: zendrava\nArchitecture: any\n' >"$work/src/debian/control"
depends=$(cd "$work/src" && dpkg-shlibdeps -O -e"$stage/usr/bin/zendrava" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "package: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

mkdir -p "$stage/DEBIAN"
cat >"$stage/DEBIAN/control" <<CONTROL
Package: zendrava
Version: $version
Architecture: $arch
Maintainer: Zendrava <zendrava@localhost>
Section: education
Priority: optional
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
Description: Hindi and English typing tutor for Rajasthan typing tests
 Zendrava teaches Hindi typing on Remington, InScript and Mac phonetic, and
 English on QWERTY, for the typing tests of Rajasthan government recruitment
 exams. Everything stays on the learner's computer.
CONTROL

mkdir -p "$out"
deb=$out/zendrava_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
