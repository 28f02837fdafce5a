#!/usr/bin/env bash
# Installing the desktop program: a DESTDIR install gives a desktop entry and AppStream metadata
# that the desktop tools accept, the hicolor icons in their sizes, and a binary that opens its
# window (whose WM class is the entry's StartupWMClass) under Xvfb; the Debian package carries
# the library dependencies that dpkg-shlibdeps worked out.
# Writes "PASSED FAILED" into $1; exits non-zero when a check fails.
set -uo pipefail
out=${1:?usage: install.sh COUNTS_FILE}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
id=com.zendrava.desktop
passed=0
failed=0
echo "0 0" >"$out"

work=$(mktemp -d)
app=
xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() { # NAME COMMAND...
  local name=$1
  shift
  if "$@" >"$work/check.log" 2>&1; then
    passed=$((passed + 1))
    echo "  ok    $name"
  else
    failed=$((failed + 1))
    echo "  FAIL  $name"
    sed 's/^/        /' "$work/check.log"
  fi
  echo "$passed $failed" >"$out"
}

dest=$work/dest
prefix=/usr
share=$dest$prefix/share
DESTDIR=$dest cmake --install "$build/shell" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "0 1" >"$out"; exit 1; }

entry=$share/applications/$id.desktop
check "the binary is installed and runnable" test -x "$dest$prefix/bin/zendrava"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$entry"
check "appstreamcli accepts the metadata and the installed tree" \
  sh -c 'appstreamcli validate --no-net "$1" && appstreamcli validate-tree --no-net "$2"' - "$share/metainfo/$id.metainfo.xml" "$dest$prefix"

icons_ok() {
  for size in 32 128 256; do
    local icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || { echo "missing $icon"; return 1; }
    # PNG header: width and height are the big-endian words at bytes 16 and 20.
    local wh
    wh=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$wh" = "${size}x${size}" ] || { echo "$icon is $wh"; return 1; }
  done
}
check "icons in the hicolor theme at 32, 128 and 256 pixels" icons_ok
check "the desktop entry names the installed icon and binary" \
  sh -c 'grep -qx "Icon=$1" "$2" && grep -qx "Exec=zendrava" "$2"' - "$id" "$entry"

# The installed binary opens its window; the window's WM class is the one the entry names.
window_opens() {
  local displayfile=$work/display
  Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$displayfile" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
  [ -s "$displayfile" ] || { echo "Xvfb did not start"; return 1; }
  local display=":$(head -n1 "$displayfile")"
  mkdir -p "$work/home" "$work/data" "$work/cache" "$work/config"
  DISPLAY=$display WAYLAND_DISPLAY= HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    XDG_CONFIG_HOME=$work/config dbus-run-session -- "$dest$prefix/bin/zendrava" >"$work/app.log" 2>&1 &
  app=$!
  local wid=
  for _ in $(seq 200); do
    wid=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | awk '/"Zendrava": \("/ {print $1; exit}')
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window named Zendrava"; cat "$work/app.log"; return 1; }
  local class want
  class=$(DISPLAY=$display xprop -id "$wid" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
  want=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [ "$class" = "$want" ] || { echo "WM class $class, the entry says $want"; return 1; }
  DISPLAY=$display xwininfo -id "$wid" | grep -q "Map State: IsViewable" || { echo "the window is not mapped"; return 1; }
}
check "the installed binary opens its window under Xvfb with the entry's WM class" window_opens

package_ok() {
  local deb
  deb=$(ZENDRAVA_BUILD=$build bash "$root/scripts/package.sh" "$work/pkg") || return 1
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for lib in libwebkit2gtk-4.1-0 libgtk-3-0 libbrotli1 libc6; do
    grep -q "$lib" <<<"$depends" || { echo "no $lib"; return 1; }
  done
  local files
  files=$(dpkg-deb -c "$deb")
  grep -q "\./usr/share/applications/$id\.desktop$" <<<"$files" || { echo "no desktop entry in the package"; return 1; }
  grep -q "\./usr/bin/zendrava$" <<<"$files" || { echo "no binary in the package"; return 1; }
}
check "the Debian package depends on the libraries the binary links" package_ok

echo "$passed $failed" >"$out"
[ "$failed" -eq 0 ]
