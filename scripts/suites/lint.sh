#!/usr/bin/env bash
# Lint: ESLint with Next's rules and the site's module boundaries (site/eslint.config.mjs).
# Counts files: "PASSED FAILED" into $1, a file with any error or warning failing; exits non-zero then.
set -uo pipefail
out=${1:?usage: lint.sh COUNTS_FILE}
root=$(cd "$(dirname "$0")/../.." && pwd)
report=$root/build/reports/eslint.json
mkdir -p "$root/build/reports"
echo "0 1" > "$out"

rm -f "$report"
(cd "$root/site" && npx eslint . --max-warnings 0 --format json --output-file "$report")
rc=$?
if [ -s "$report" ]; then
  # Print what failed, then count.
  node -e '
    const files = require(process.argv[1]);
    let passed = 0, failed = 0;
    for (const f of files) {
      const problems = f.messages.length;
      if (problems === 0) { passed++; continue; }
      failed++;
      for (const m of f.messages) console.error(`${f.filePath}:${m.line}:${m.column} ${m.ruleId ?? ""} ${m.message.split("\n")[0]}`);
    }
    require("fs").writeFileSync(process.argv[2], `${passed} ${failed}\n`);
  ' "$report" "$out" || echo "0 1" > "$out"
fi
exit $rc
