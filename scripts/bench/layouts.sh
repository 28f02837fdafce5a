#!/usr/bin/env bash
# Layout engine: progress + apply per key press on each layout (figures in docs/benchmarks.md).
set -euo pipefail
cd "$(dirname "$0")/../../site"
npx vitest bench --run layouts/
