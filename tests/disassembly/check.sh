#!/usr/bin/env bash
# Disassembles the library and fails on any fused multiply-add instruction, on any 512-bit register or
# opmask register in a function outside the AVX-512 unit (whose code lives in vx::targets::avx512 or
# is instantiated over its types), and on any 256-bit register or VEX/EVEX-encoded instruction in a
# function outside the AVX2 and AVX-512 units (vx::targets::avx2 and vx::targets::avx512).
# Usage: check.sh libvxkit.so [objdump]
set -euo pipefail
lib=$1
objdump=${2:-objdump}
"$objdump" -d --no-show-raw-insn -C "$lib" | awk '
  /^[0-9a-f]+ <.*>:$/ {
    fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn)
    avx512 = (fn ~ /vx::targets::avx512::/)
    wide = avx512 || (fn ~ /vx::targets::avx2::/)
    next
  }
  /^ *[0-9a-f]+:\t/ {
    insn = $0; sub(/^ *[0-9a-f]+:\t/, "", insn)
    split(insn, w, /[ \t]+/); m = w[1]
    if (m ~ /^v?f(n)?m(add|sub)/ || m ~ /^vfmaddsub|^vfmsubadd/) {
      printf "fused multiply-add in %s: %s\n", fn, insn; bad++
    } else if (!avx512 && (insn ~ /%zmm[0-9]/ || insn ~ /%k[0-7]/)) {
      if (shown[fn]++ == 0) printf "512-bit or opmask register outside the AVX-512 unit, in %s: %s\n", fn, insn
      bad++
    } else if (!wide && (insn ~ /%ymm[0-9]/ || m ~ /^v[a-z]/)) {
      if (shown[fn]++ == 0) printf "wide instruction outside the wide units, in %s: %s\n", fn, insn
      bad++
    }
    if (avx512) avx512Insns++
    if (wide) wideInsns++
    total++
  }
  END {
    printf "%d instructions, %d in the wide units (%d in the AVX-512 one), %d faults\n", total, wideInsns, avx512Insns, bad
    exit bad > 0
  }'
