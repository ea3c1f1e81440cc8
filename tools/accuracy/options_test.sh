#!/usr/bin/env bash
# Command-line mistakes of vxkit_accuracy: each names the option or value at fault on one line of
# stderr and exits with status 2; --help lists every option.
# Usage: options_test.sh path/to/vxkit_accuracy
set -uo pipefail
tool=${1:?usage: options_test.sh path/to/vxkit_accuracy}
fail=0

while IFS='|' read -r args expected; do
  [ -z "$args" ] && continue
  read -ra argv <<<"$args"
  got=$("$tool" "${argv[@]}" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$got" != "vxkit_accuracy: $expected" ]; then
    echo "FAIL: vxkit_accuracy $args"
    echo "  want status 2: vxkit_accuracy: $expected"
    echo "  got  status $status: $got"
    fail=$((fail + 1))
  fi
done <<'EOF'
--fast                   |unknown option '--fast' (see --help)
--quick extra            |unknown option 'extra' (see --help)
--threads 0              |--threads takes a whole number from 1 to 1024, not '0'
--threads 1025           |--threads takes a whole number from 1 to 1024, not '1025'
--threads -2             |--threads takes a whole number from 1 to 1024, not '-2'
--threads 4x             |--threads takes a whole number from 1 to 1024, not '4x'
--count 0                |--count takes a whole number from 1 to 1000000000000, not '0'
--count 99999999999999999999|--count takes a whole number from 1 to 1000000000000, not '99999999999999999999'
--count                  |--count needs a value (see --help)
--precision quad         |--precision takes double or single, not 'quad'
--kernel ,               |--kernel takes kernel names, not ','
--kernel nosuch          |no kernel named 'nosuch' (see --list)
EOF

help=$("$tool" --help)
for option in --quick --check --kernel --precision --threads --count --list --help; do
  if ! grep -Eq "^  $option " <<<"$help"; then
    echo "FAIL: --help has no line for $option"; fail=$((fail + 1))
  fi
done
if ! "$tool" --list --threads 2 --count 5 --precision single --kernel exp >/dev/null; then
  echo "FAIL: valid options refused"; fail=$((fail + 1))
fi
[ "$fail" -eq 0 ]
