#!/usr/bin/env bash
# Runs the unit tests and the lane-equality sample with one instruction-set target forced
# (VXKIT_ISA); a target this CPU lacks is skipped (exit 77) with the reason.
# Usage: run.sh <sse2|avx2|avx512> <vxkit_tests> [<vxkit_lane_equality>]
set -euo pipefail
target=$1 tests=$2 lanes=${3:-}
rank() { case $1 in sse2) echo 0 ;; avx2) echo 1 ;; avx512) echo 2 ;; *) echo 9 ;; esac; }
probe=$("$tests" --gtest_filter=Target.TheActiveTargetIsSupportedAndFixed 2>&1)
best=$(sed -n 's/.*best supported: \([a-z0-9]*\)).*/\1/p' <<<"$probe" | head -n 1)
if [ -z "$best" ]; then echo "could not read the supported target:"; echo "$probe"; exit 1; fi
if [ "$(rank "$target")" -gt "$(rank "$best")" ]; then
  echo "skipped: this CPU (or its OS) lacks $target; the widest target here is $best"
  exit 77
fi
export VXKIT_ISA=$target
active=$("$tests" --gtest_filter=Target.TheActiveTargetIsSupportedAndFixed 2>&1 | sed -n 's/^active target: \([a-z0-9]*\) .*/\1/p')
if [ "$active" != "$target" ]; then echo "VXKIT_ISA=$target ran $active"; exit 1; fi
echo "target $target (widest here: $best)"
"$tests" --gtest_brief=1
if [ -n "$lanes" ]; then "$lanes" --sample; fi
