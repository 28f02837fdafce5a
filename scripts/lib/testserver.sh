# Sourced by the browser benchmarks: starts build/shell/zendrava-testserver on a free port,
# sets $base to its address and stops it (and removes $cleanup_files) when the script exits.
# Needs $root (the repository) and $bench_name (for messages).
server="${ZENDRAVA_TESTSERVER:-$root/build/shell/zendrava-testserver}"
[ -x "$server" ] || { echo "$bench_name bench: $server is missing (make shell)" >&2; exit 1; }

log="$(mktemp)"
cleanup_files=("$log")
"$server" 0 >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "${cleanup_files[@]}"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$log" && break; sleep 0.1; done
base="$(grep -o 'http://127.0.0.1:[0-9]*' "$log" | head -1)"
[ -n "$base" ] || { echo "$bench_name bench: the test server did not start" >&2; exit 1; }
