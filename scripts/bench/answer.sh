#!/usr/bin/env bash
# Answering requests from the embedded set: ns per request and decoded MB/s (figures in
# docs/benchmarks.md, section "Answering requests").
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bench=$root/build/shell/zendrava-bench-answer
[ -x "$bench" ] || { echo "answer bench: $bench is not built (run make shell)" >&2; exit 1; }
echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)"
"$bench"
