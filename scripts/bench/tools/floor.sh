#!/usr/bin/env bash
# Builds the start-up floor of the site's architecture: the small Next.js export in
# scripts/bench/floor/ (one pre-rendered line and one client component that writes one IndexedDB
# record, at "/" directly and at "/dexie" through Dexie), with the site's own installed packages.
# Prints the export's folder, which bare-window serves with --dir.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
src=$root/scripts/bench/floor
work=$root/build/bench/floor
[ -d "$root/site/node_modules/next" ] || { echo "floor: site/node_modules is not installed (run make setup)" >&2; exit 1; }

# Rebuilt only when the fixture or the site's lock changed.
stamp=$work/.sources
sources=$( (cd "$src" && find . -type f | sort | xargs sha256sum; sha256sum "$root/site/package-lock.json") | sha256sum)
if [ -f "$work/out/index.html" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sources" ]; then
  echo "$work/out"
  exit 0
fi
rm -rf "$work"
mkdir -p "$work"
cp -R "$src/." "$work/"
ln -s "$root/site/node_modules" "$work/node_modules"
(cd "$work" && FLOOR_ROOT="$root" NEXT_TELEMETRY_DISABLED=1 node "$root/site/node_modules/next/dist/bin/next" build --turbopack >"$work/build.log" 2>&1) ||
  { tail -30 "$work/build.log" >&2; echo "floor: the build failed" >&2; exit 1; }
echo "$sources" >"$stamp"
echo "$work/out"
