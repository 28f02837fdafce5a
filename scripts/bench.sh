#!/usr/bin/env bash
# Runs the benchmarks; figures go to the terminal and into docs/benchmarks.md by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
for b in scripts/bench/*.sh; do [ -e "$b" ] && bash "$b"; done
