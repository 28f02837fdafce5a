#!/usr/bin/env bash
# Runs every suite and ends with one line: "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
passed=0; failed=0; broken=()

# count SUITE PASSED FAILED RC
count() {
  passed=$((passed + $2)); failed=$((failed + $3))
  if [ "$4" -ne 0 ] && [ "$3" -eq 0 ]; then failed=$((failed + 1)); fi
  if [ "$4" -ne 0 ] || [ "$3" -ne 0 ]; then broken+=("$1"); fi
}

json_counts() { # file passedKey failedKey (vitest / jest-style json)
  node -e 'const r=require(process.argv[1]);console.log((r[process.argv[2]]??0)+" "+(r[process.argv[3]]??0))' "$@" 2>/dev/null || echo "0 0"
}

mkdir -p build/reports

echo "== unit tests (vitest)"
(cd site && npx vitest run --reporter=default --reporter=json --outputFile=../build/reports/vitest.json); rc=$?
read -r p f < <(json_counts "$root/build/reports/vitest.json" numPassedTests numFailedTests)
count vitest "$p" "$f" "$rc"

echo "== C++ tests (ctest)"
ctest --test-dir build/shell --output-on-failure -j "$(nproc)" 2>&1 | tee build/reports/ctest.txt; rc=${PIPESTATUS[0]}
total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' build/reports/ctest.txt)
bad=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' build/reports/ctest.txt)
count ctest "$(( ${total:-0} - ${bad:-0} ))" "${bad:-0}" "$rc"

for suite in scripts/suites/*.sh; do
  [ -e "$suite" ] || continue
  name=$(basename "$suite" .sh)
  echo "== $name"
  out="build/reports/$name.counts"; rm -f "$out"
  bash "$suite" "$out"; rc=$?
  read -r p f < <(cat "$out" 2>/dev/null || echo "0 0")
  count "$name" "${p:-0}" "${f:-0}" "$rc"
done

((${#broken[@]})) && echo "failing suites: ${broken[*]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
