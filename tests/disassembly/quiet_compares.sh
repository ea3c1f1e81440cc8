#!/usr/bin/env bash
# Fails if the library holds an instruction that raises invalid on a quiet NaN operand where a quiet
# form exists: the scalar ordered compares (comisd, comiss), SSE/AVX minimum and maximum, and the
# signalling AVX compare predicates. (SSE2 has no quiet ordered vector compare: the lane layers
# compare NaN-free copies with cmplt/cmple, which this check cannot tell from others and leaves.)
# Usage: quiet_compares.sh <libvxkit.so>
set -euo pipefail
lib=$1
objdump -d -C --no-show-raw-insn "$lib" | awk '
  /^[0-9a-f]+ <.*>:$/ { fn = substr($0, index($0, "<") + 1); sub(/>:$/, "", fn); next }
  /\t(v?u?comis[sd]|v?(min|max)[ps][sd]|vcmp(lt|le|nlt|nle|gt|ge|ngt|nge)[ps][sd]|vcmp[a-z]*_os[ps][sd]|vcmp(eq|neq|ord|unord)_s[ps][sd])[ \t]/ {
    op = $2; if (op ~ /^v?ucomis/) next
    n[fn " : " op]++; total++
  }
  END {
    for (k in n) printf "%6d  %s\n", n[k], k
    printf "total: %d signalling compares, minimums or maximums\n", total
    exit total > 0
  }' | sort -k2
