#!/usr/bin/env bash
# Disassembles the library and fails on any fused multiply-add instruction, and on any 256/512-bit
# register or VEX/EVEX-encoded instruction in a function outside the wide target units (whose code
# lives in vx::targets::avx2 and vx::targets::avx512, or is instantiated over their types).
# Usage: check.sh libvxkit.so [objdump]
set -euo pipefail
lib=$1
objdump=${2:-objdump}
"$objdump" -d --no-show-raw-insn -C "$lib" | awk '
  /^[0-9a-f]+ <.*>:$/ {
    fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn)
    wide = (fn ~ /vx::targets::avx(2|512)::/)
    next
  }
  /^ *[0-9a-f]+:\t/ {
    insn = $0; sub(/^ *[0-9a-f]+:\t/, "", insn)
    split(insn, w, /[ \t]+/); m = w[1]
    if (m ~ /^v?f(n)?m(add|sub)/ || m ~ /^vfmaddsub|^vfmsubadd/) {
      printf "fused multiply-add in %s: %s\n", fn, insn; bad++
    } else if (!wide && (insn ~ /%[yz]mm[0-9]/ || m ~ /^v[a-z]/ || insn ~ /%k[0-7]/)) {
      if (shown[fn]++ == 0) printf "wide instruction outside the wide units, in %s: %s\n", fn, insn
      bad++
    }
    if (wide) wideInsns++
    total++
  }
  END {
    printf "%d instructions, %d in the wide units, %d faults\n", total, wideInsns, bad
    exit bad > 0
  }'
