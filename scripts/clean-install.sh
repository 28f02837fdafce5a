#!/usr/bin/env bash
# The Debian package on a clean machine: a minimal Debian 12 tree (debootstrap, from Debian's
# own mirror) gets the package with `apt-get install ./…deb`, which must pull every library it
# needs; a plain user opens the window under Xvfb there and its first page must draw; then
# `apt-get remove --purge` must leave none of the package's files behind.
#   bash scripts/clean-install.sh [DEB]   (root; DEB defaults to the one `make package` builds)
# Takes two to three minutes, most of it downloading. Not part of make test: it needs root,
# bind mounts and the mirror. Writes the first page's screenshot to build/clean-install.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] || { echo "clean-install: run as root (debootstrap and chroot)" >&2; exit 1; }
deb=${1:-$(ls "$root"/build/zendrava_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -1)}
[ -f "$deb" ] || { echo "clean-install: no package (run make package)" >&2; exit 1; }
mirror=http://deb.debian.org/debian
# shellcheck source=lib/debian-packages.sh
source "$root/scripts/lib/debian-packages.sh"
install_missing clean-install debootstrap imagemagick

work=$(mktemp -d)
tree=$work/tree
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
in_tree() { chroot "$tree" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c "$1"; }

echo "clean-install: a minimal Debian 12 tree"
debootstrap --variant=minbase bookworm "$tree" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; exit 1; }
for d in proc sys dev dev/pts; do mount --bind "/$d" "$tree/$d" && mounted+=("$tree/$d"); done
cp /etc/resolv.conf "$tree/etc/resolv.conf"
cat >"$tree/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp "$deb" "$tree/tmp/zendrava.deb"
in_tree "apt-get update -qq"
before=$(in_tree "dpkg-query -W -f='\${Package}\n' | wc -l")

echo "clean-install: apt-get install ./$(basename "$deb") ($before packages in the tree)"
in_tree "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/zendrava.deb" >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log" >&2; exit 1; }
files=$(in_tree "dpkg-query -L zendrava" | while read -r f; do if [ -f "$tree$f" ]; then echo "$f"; fi; done)
echo "clean-install: installed, $(in_tree "dpkg-query -W -f='\${Package}\n' | wc -l") packages now; the package's files:"
sed 's/^/  /' <<<"$files"

# The display server and the screenshot tool are the check's own, not the package's.
in_tree "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb x11-apps" >"$work/x.log" 2>&1 ||
  { tail -20 "$work/x.log" >&2; exit 1; }
in_tree "id learner >/dev/null 2>&1 || useradd -m learner"
echo "clean-install: /usr/bin/zendrava opened by a plain user under Xvfb"
in_tree "su learner -c 'Xvfb :77 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 & x=\$!; sleep 1;
  DISPLAY=:77 zendrava >/tmp/zendrava.log 2>&1 & z=\$!; sleep 12;
  DISPLAY=:77 xwd -root -silent >/tmp/shot.xwd; kill \$z; sleep 1; kill \$x'"
mkdir -p "$root/build"
convert "$tree/tmp/shot.xwd" "$root/build/clean-install.png"
# Most of a drawn page differs from the window's empty background; a blank window is one colour.
colours=$(convert "$root/build/clean-install.png" -format '%k' info:)
[ "$colours" -gt 50 ] || { echo "clean-install: the window drew nothing ($colours colours)" >&2; cat "$tree/tmp/zendrava.log" >&2; exit 1; }
echo "clean-install: the first page drew ($colours colours, build/clean-install.png)"

in_tree "DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq zendrava" >"$work/remove.log" 2>&1 ||
  { tail -20 "$work/remove.log" >&2; exit 1; }
left=$(while read -r f; do if [ -e "$tree$f" ]; then echo "$f"; fi; done <<<"$files")
status=$(in_tree "dpkg-query -W -f='\${Status}' zendrava 2>/dev/null" || true)
if [ -n "$left" ] || [ -n "$status" ]; then echo "clean-install: left behind: $left $status" >&2; exit 1; fi
echo "clean-install: removed with --purge, no file or package record left"
