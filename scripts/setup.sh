#!/usr/bin/env bash
# Installs what building and testing need: Debian packages (only those missing)
# and the site's npm packages from the committed lock.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  libbrotli-dev libssl-dev googletest libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils dbus-x11 dbus-daemon at-spi2-core libsoup-3.0-dev
  chromium fonts-noto-core
  desktop-file-utils appstream dpkg-dev xdotool libx11-dev libxtst-dev
)
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

# shellcheck source=lib/debian-packages.sh
source "$root/scripts/lib/debian-packages.sh"
install_missing setup "${packages[@]}"

major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$major" -lt 20 ]; then
  echo "setup: Node.js 20 or newer is needed (found $(node --version))" >&2
  exit 1
fi

# npm ci only when the lock changed since the last install.
cd "$root/site"
stamp=node_modules/.zendrava-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi
