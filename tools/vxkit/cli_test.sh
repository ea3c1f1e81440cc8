#!/usr/bin/env bash
# Runs the vxkit binary on a table of invocations and compares exit status and exact output.
# Usage: cli_test.sh path/to/vxkit
set -uo pipefail
vxkit=${1:?usage: cli_test.sh path/to/vxkit}

pass=0
fail=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check STATUS EXPECTED ARGS...: STATUS 0 compares stdout with EXPECTED and stderr with $note
# (empty unless set); any other STATUS compares stderr with EXPECTED (one line) and wants stdout
# empty. \n in EXPECTED and $note separates lines.
note=""
check() {
  local status=$1 expected want_err
  expected=$(printf '%b' "$2")
  want_err=$(printf '%b' "$note")
  shift 2
  "$vxkit" "$@" >"$out" 2>"$err"
  local got=$? bad=0
  if [ "$got" -ne "$status" ]; then
    bad=1
  elif [ "$status" -eq 0 ]; then
    { [ "$(cat "$out")" = "$expected" ] && [ "$(cat "$err")" = "$want_err" ]; } || bad=1
  else
    { [ "$(cat "$err")" = "$expected" ] && [ ! -s "$out" ] && [ "$(wc -l <"$err")" -eq 1 ]; } || bad=1
  fi
  if [ "$bad" -ne 0 ]; then
    echo "FAIL: vxkit $*"
    echo "  want status $status: $expected${want_err:+ (stderr: $want_err)}"
    echo "  got  status $got: $(cat "$out" "$err")"
    fail=$((fail + 1))
  else
    pass=$((pass + 1))
  fi
}

# table STATUS: checks every line "ARGS | EXPECTED" of stdin.
table() {
  local args expected argv
  while IFS='|' read -r args expected; do
    [ -z "$args" ] && continue
    read -ra argv <<<"$args"
    check "$1" "$expected" "${argv[@]}"
  done
}

# notes: checks every line "ARGS | STDOUT | STDERR" of stdin, with status 0.
notes() {
  local args expected argv
  while IFS='|' read -r args expected note; do
    [ -z "$args" ] && continue
    read -ra argv <<<"$args"
    check 0 "$expected" "${argv[@]}"
  done
  note=""
}
# agrees ARGS...: one array call of 37 elements, each equal to its one-element call (--check).
agrees() {
  "$vxkit" --count 37 --check "$@" >"$out" 2>"$err"
  if [ $? -ne 0 ] || [ "$(tail -n 1 "$out")" != "check: all 37 elements equal the one-element call" ]; then
    echo "FAIL: vxkit --count 37 --check $*: $(tail -n 1 "$out" "$err")"; fail=$((fail + 1))
  else
    pass=$((pass + 1))
  fi
}

# The end of the note of a stopped real-only call, for one group and for an array call.
one="; the real-only call stopped and the split entry gave the complex result"
all="${one}s"

# Real operands: shortest decimal, then the bit pattern; IEEE special results.
table 0 <<'EOF'
plus 1 2                            |3  0x4008000000000000
plus 1 2 3 4                        |3  0x4008000000000000\n7  0x401c000000000000
Plus 0.1 0.2                        |0.30000000000000004  0x3fd3333333333334
minus inf inf                       |-nan  0xfff8000000000000
times 1e308 10                      |inf  0x7ff0000000000000
times 5e-324 0.5                    |0  0x0000000000000000
times -1 0                          |-0  0x8000000000000000
rdivide 1 0 1 -0 0 0                |inf  0x7ff0000000000000\n-inf  0xfff0000000000000\n-nan  0xfff8000000000000
plus 4.9406564584124654e-324 0      |5e-324  0x0000000000000001
plus 1e100 0                        |1e+100  0x54b249ad2594c37d
plus 0x3ff0000000000000 2.220446049250313e-16|1.0000000000000002  0x3ff0000000000001
plus -nan 0                         |-nan  0xfff8000000000000
plus -0x0 -0                        |-0  0x8000000000000000
plus Infinity -INF                  |-nan  0xfff8000000000000
--type single plus 1 0x3f800000     |2  0x40000000
--type=single times 0.1 3           |0.3  0x3e99999a
--type single rdivide 1 3           |0.33333334  0x3eaaaaab
--type single plus 0x7f800001 0     |nan  0x7fc00001
--type single plus 1 5.9604645e-8   |1  0x3f800000
--type single rdivide 0 0           |-nan  0xffc00000
EOF

# Complex operands run the split entries; an operand written without an imaginary part has none.
table 0 <<'EOF'
times 1+2i 3-4i                     |11+2i  0x4026000000000000+0x4000000000000000i
plus 1-0i 2                         |3+0i  0x4008000000000000+0x0000000000000000i
plus 1-0i 2-0i                      |3-0i  0x4008000000000000+0x8000000000000000i
minus 1 2i                          |1-2i  0x3ff0000000000000+0xc000000000000000i
minus 1 0i                          |1+0i  0x3ff0000000000000+0x0000000000000000i
plus 1-i i                          |1+0i  0x3ff0000000000000+0x0000000000000000i
plus -0.5-3i 1e+5+2i                |99999.5-1i  0x40f869f800000000+0xbff0000000000000i
plus 0x3ff0000000000000+0x4000000000000000i 0|1+2i  0x3ff0000000000000+0x4000000000000000i
times inf+1i 2                      |inf+2i  0x7ff0000000000000+0x4000000000000000i
times inf+infi 1+1i                 |0+infi  0x0000000000000000+0x7ff0000000000000i
times 1e200+1e200i 1e200+1e200i     |0+infi  0x0000000000000000+0x7ff0000000000000i
rdivide 1+1i 1+1i                   |1+0i  0x3ff0000000000000+0x0000000000000000i
rdivide 1 -1-1i                     |-0.5+0.5i  0xbfe0000000000000+0x3fe0000000000000i
rdivide 0+1i 0+0i                   |0+infi  0x0000000000000000+0x7ff0000000000000i
rdivide 5 2i                        |0-2.5i  0x0000000000000000+0xc004000000000000i
--type single times 1+2i 3-4i       |11+2i  0x41300000+0x40000000i
--type single rdivide 1+0x1i 1      |1+1e-45i  0x3f800000+0x00000001i
EOF

# Printed results read back as operands with the same bits, in both their decimal and hex forms.
for v in 0.30000000000000004 -nan 1e+100 5e-324 -0 99999.5-1i 0+infi -0.5+0.5i; do
  line=$("$vxkit" plus "$v" -0)
  check 0 "$line" plus "${line%%  *}" -0
  check 0 "$line" plus "${line##* }" -0
done

# Integer operations: saturation, halves away from zero, the double forms (trailing d: b a double;
# leading d: a a double).
table 0 <<'EOF'
--type int8 plus 100 100            |127  0x7f
--type int8 minus -100 100          |-128  0x80
--type int8 plusd 1 2.5             |4  0x04
--type int8 plusd 100 2.5           |103  0x67
--type int8 dplus 1.5 2             |4  0x04
--type int8 rdivided 7 2.0          |4  0x04
--type int16 timesd 3 1e2           |300  0x012c
--type int8 dminus 2.5 1            |2  0x02
--type uint8 minusd 2 2.5           |0  0x00
--type uint8 dplus 1 255            |255  0xff
--type int16 rdivide 7 2 -7 2 5 0   |4  0x0004\n-4  0xfffc\n32767  0x7fff
--type int8 rdivided 5 -0           |-128  0x80
--type int64 powerd 3 39            |4052555153018976267  0x383d9170b85ff80b
--type uint32 mod 7 0               |7  0x00000007
--type int8 abs -128                |127  0x7f
--type uint16 bitcmp 0              |65535  0xffff
--type int64 plus -9223372036854775808 0|-9223372036854775808  0x8000000000000000
--type uint64 plus 18446744073709551615 0|18446744073709551615  0xffffffffffffffff
--type uint8 plus -0 +7             |7  0x07
EOF

# Library exceptions are named by their type, with what they mean.
table 1 <<'EOF'
--type int32 power 2 -1             |vxkit: vx::scalarPowerError: the exponent is not a non-negative integer
--type int8 powerd 2 0.5            |vxkit: vx::scalarPowerError: the exponent is not a non-negative integer
--type uint64 powerd 2 nan          |vxkit: vx::scalarPowerError: the exponent is not a non-negative integer
EOF

# Integer operands: one range message for every type and side; a double where an integer is wanted
# names the form that takes it, and never switches form by itself.
table 2 <<'EOF'
--type uint8 plus -1 0              |vxkit: number '-1' is out of range for uint8 (0 to 255)
--type int8 plus -129 0             |vxkit: number '-129' is out of range for int8 (-128 to 127)
--type int8 plus 0 128              |vxkit: number '128' is out of range for int8 (-128 to 127)
--type uint16 minus 65536 0         |vxkit: number '65536' is out of range for uint16 (0 to 65535)
--type int32 times -2147483649 1    |vxkit: number '-2147483649' is out of range for int32 (-2147483648 to 2147483647)
--type uint64 plus 18446744073709551616 0|vxkit: number '18446744073709551616' is out of range for uint64 (0 to 18446744073709551615)
--type int64 plus -9223372036854775809 0|vxkit: number '-9223372036854775809' is out of range for int64 (-9223372036854775808 to 9223372036854775807)
--type uint8 plusd -1 0.5           |vxkit: number '-1' is out of range for uint8 (0 to 255)
--type int8 plus 100 2.5            |vxkit: plus: operand b '2.5' is not an int8 value; plusd takes a double b
--type int8 minus 2.5 1             |vxkit: minus: operand a '2.5' is not an int8 value; dminus takes a double a
--type int16 times 3 1e2            |vxkit: times: operand b '1e2' is not an int16 value; timesd takes a double b
--type uint8 rdivide 7 inf          |vxkit: rdivide: operand b 'inf' is not a uint8 value; rdivided takes a double b
--type int8 plusd 1.5 2             |vxkit: plusd: operand a '1.5' is not an int8 value; dplus takes a double a
--type int8 dplus 1 2.5             |vxkit: dplus: operand b '2.5' is not an int8 value; plusd takes a double b
--type int8 plus 1.5 2.5            |vxkit: plus: operand a '1.5' is not an int8 value; no form of plus takes these operands
--type int8 abs 1.5                 |vxkit: abs: operand a '1.5' is not an int8 value
--type int8 plus 1 two              |vxkit: malformed int8 value 'two'
--type uint8 plus 0x100 1           |vxkit: bit pattern '0x100' is wider than uint8 (2 hex digits)
EOF

# Usage errors: status 2 and one line on stderr.
table 2 <<'EOF'
frobnicate 1 2                      |vxkit: unknown operation 'frobnicate' (see vxkit --list)
plus 1                              |vxkit: plus takes operands in groups of 2, got 1
plus 1 2 3                          |vxkit: plus takes operands in groups of 2, got 3
plus                                |vxkit: plus takes operands in groups of 2, got 0
plus 1.2.3 4                        |vxkit: malformed number '1.2.3'
plus 1e 4                           |vxkit: malformed number '1e'
plus ++1 4                          |vxkit: malformed number '++1'
plus 0x 4                           |vxkit: malformed bit pattern '0x'
plus 0x12g4 4                       |vxkit: malformed bit pattern '0x12g4'
plus 0x10000000000000000 4          |vxkit: bit pattern '0x10000000000000000' is wider than double (16 hex digits)
--type single plus 0x100000000 4    |vxkit: bit pattern '0x100000000' is wider than single (8 hex digits)
plus 1e400 4                        |vxkit: number '1e400' is out of range for double (write inf or 0, or a bit pattern)
--type single plus 1e39 4           |vxkit: number '1e39' is out of range for single (write inf or 0, or a bit pattern)
plus 1+2 4                          |vxkit: malformed number '1+2'
plus 1+2x 4                         |vxkit: malformed number '1+2x'
plus 1++2i 4                        |vxkit: malformed complex number '1++2i'
plus nan(1) 4                       |vxkit: malformed number 'nan(1)'
--type int8 atan2 1 2               |vxkit: atan2 does not support type int8 (see vxkit --list)
--type quad plus 1 2                |vxkit: unknown type 'quad' (see vxkit --help)
plus 1 2 --type                     |vxkit: --type needs a value (see vxkit --help)
--precise plus 1 2                  |vxkit: unknown option '--precise' (see vxkit --help)
plus 1 -- --1                       |vxkit: malformed number '--1'
-- --type int8 plus 1 2             |vxkit: unknown operation '--type' (see vxkit --list)
EOF
check 2 "vxkit: no operation given (see vxkit --help)" --type int8
check 2 "vxkit: malformed number ''" plus "" 1

# --help and --version succeed; -- ends the options; bare vxkit prints the synopsis and exits 2.
if ! "$vxkit" --help | grep -q '^usage: vxkit \[--type T\] <operation>'; then
  echo "FAIL: --help"; fail=$((fail + 1))
fi
if ! "$vxkit" --version | grep -Eqx 'libvxkit [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+, built [A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}'; then
  echo "FAIL: --version printed '$("$vxkit" --version)'"; fail=$((fail + 1))
fi
"$vxkit" >"$out" 2>"$err"
if [ $? -ne 2 ] || [ -s "$out" ] || ! head -n 1 "$err" | grep -q '^usage: vxkit '; then
  echo "FAIL: bare vxkit"; fail=$((fail + 1))
fi
table 0 <<'EOF'
-- plus 1 2                         |3  0x4008000000000000
--type int8 -- minus -1 -2          |1  0x01
EOF

# Kernels without a one-value function of their own.
table 0 <<'EOF2'
kernel-expm1 1e-10                  |1.00000000005e-10  0x3ddb7cdfd9dda4e3
--type single kernel-log1p -0.5     |-0.6931472  0xbf317218
fmod 5.5 -2                         |1.5  0x3ff8000000000000
floormod 5.5 -2                     |-0.5  0xbfe0000000000000
fmod 5 0                            |-nan  0xfff8000000000000
--type single atand 1               |45  0x42340000
kernel-sind 45 180 -180             |0.7071067811865475  0x3fe6a09e667f3bcc\n0  0x0000000000000000\n-0  0x8000000000000000
--type single kernel-cosd 90        |0  0x00000000
kernel-csch 0                       |inf  0x7ff0000000000000
EOF2

# One-value functions: scalar-<name>, and the bare name where no array operation takes it. They
# never continue in complex.
table 0 <<'EOF2'
--type single rem 5 0               |-nan  0xffc00000
round 2.5 -2.5                      |3  0x4008000000000000\n-3  0xc008000000000000
scalar-round 2.5                    |3  0x4008000000000000
--type single sincos 0              |0  0x00000000\n1  0x3f800000
scalar-sqrt -0 -4                   |0  0x0000000000000000\n-nan  0xfff8000000000000
--type single scalar-sqrt -4        |-nan  0xffc00000
scalar-log -1 0                     |-nan  0xfff8000000000000\n-inf  0xfff0000000000000
scalar-power -8 0.5 -8 3            |-nan  0xfff8000000000000\n-512  0xc080000000000000
scalar-atan2 1 0 -0 -1              |1.5707963267948966  0x3ff921fb54442d18\n-3.141592653589793  0xc00921fb54442d18
scalar-mod 5 0 -1e-20 1             |5  0x4014000000000000\n1  0x3ff0000000000000
scalar-rem 0.3 0.1                  |0  0x0000000000000000
scalar-min nan 1 0 -0               |1  0x3ff0000000000000\n0  0x0000000000000000
scalar-max -0 0                     |-0  0x8000000000000000
scalar-hypot 3 4                    |5  0x4014000000000000
scalar-isnan nan 1                  |1  0x01\n0  0x00
--type single scalar-isinf inf     |1  0x01
EOF2

# A complex operand of a one-value function calls its complex counterpart; a real operand beside
# it has a +0 imaginary part.
table 0 <<'EOF2'
scalar-sqrt -4+0i -4-0i             |0+2i  0x0000000000000000+0x4000000000000000i\n-0+2i  0x8000000000000000+0x4000000000000000i
--type single scalar-log -1+0i      |0+3.1415927i  0x00000000+0x40490fdbi
scalar-power -8+0i 0.5 0+1i 2       |0+2.8284271247461903i  0x0000000000000000+0x4006a09e667f3bcdi\n-1+0i  0xbff0000000000000+0x0000000000000000i
scalar-sincos 1+1i                  |1.2984575814159773+0.6349639147847361i  0x3ff4c67b74f6cc4f+0x3fe4519fd8047f92i\n0.8337300251311492-0.9888977057628651i  0x3feaadea96f4359c+0xbfefa50ccd2ae8f3i
scalar-abs 3+4i                     |5  0x4014000000000000
scalar-hypot 3+4i 12                |13  0x402a000000000000
scalar-isnan 1+nani                 |1  0x01
scalar-isfinite inf+0i 1+1i         |0  0x00\n1  0x01
scalar-sign 3+4i -0+0i              |0.6+0.8i  0x3fe3333333333333+0x3fe999999999999ai\n0+0i  0x0000000000000000+0x0000000000000000i
scalar-asin 2+0i                    |1.5707963267948966-1.3169578969248166i  0x3ff921fb54442d18+0xbff5124271980434i
EOF2
table 2 <<'EOF2'
scalar-atanh 2+0i                   |vxkit: scalar-atanh does not take complex operands: '2+0i'
scalar-round 1+1i                   |vxkit: scalar-round does not take complex operands: '1+1i'
EOF2

# sqrt, exp, expm1 and the logarithms through the array entries. A real element outside the real
# domain stops the real call; the split entry's repeat gives complex results, and a note on stderr
# says so. -0 and NaN never stop; complex operands go to the split entry at once.
notes <<EOF2
sqrt -4                             |0+2i  0x0000000000000000+0x4000000000000000i|vxkit: note: sqrt -4 has no real result$one
--type single sqrt -4               |0+2i  0x00000000+0x40000000i|vxkit: note: sqrt -4 has no real result$one
sqrt 4 -0 nan -nan inf              |2  0x4000000000000000\n0  0x0000000000000000\nnan  0x7ff8000000000000\n-nan  0xfff8000000000000\ninf  0x7ff0000000000000|
sqrt 4 -1 9 -inf                    |2  0x4000000000000000\n0+1i  0x0000000000000000+0x3ff0000000000000i\n3  0x4008000000000000\n0+infi  0x0000000000000000+0x7ff0000000000000i|vxkit: note: sqrt -1 has no real result$one\nvxkit: note: sqrt -inf has no real result$one
sqrt -5e-324                        |0+2.2227587494850775e-162i  0x0000000000000000+0x1e60000000000000i|vxkit: note: sqrt -5e-324 has no real result$one
sqrt -4-0i -4+0i nan+0i 1+nani      |-0+2i  0x8000000000000000+0x4000000000000000i\n0+2i  0x0000000000000000+0x4000000000000000i\n-nan+0i  0xfff8000000000000+0x0000000000000000i\n-nan-nani  0xfff8000000000000+0xfff8000000000000i|
sqrt inf-0i -inf-0i 1+infi          |inf-0i  0x7ff0000000000000+0x8000000000000000i\n-0+infi  0x8000000000000000+0x7ff0000000000000i\ninf+infi  0x7ff0000000000000+0x7ff0000000000000i|
sqrt 0x7fefffffffffffff+0x7fefffffffffffffi|1.4730945569055655e+154+6.101757441282702e+153i  0x5ff19435caffa9f9+0x5fdd203138f6c827i|
log -1                              |0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i|vxkit: note: log -1 has no real result$one
log 1 -0 -1-0i                      |0  0x0000000000000000\n-inf  0xfff0000000000000\n0-3.141592653589793i  0x0000000000000000+0xc00921fb54442d18i|
log2 8 5e-324 inf 0xfff8000000000001|3  0x4008000000000000\n-1074  0xc090c80000000000\ninf  0x7ff0000000000000\n-nan  0xfff8000000000001|
log2 -8                             |3+4.532360141827194i  0x4008000000000000+0x40122123045b5deci|vxkit: note: log2 -8 has no real result$one
log10 0xfff8000000000001 1000       |-nan  0xfff8000000000000\n3  0x4008000000000000|
log10 -100                          |2+1.3643763538418412i  0x4000000000000000+0x3ff5d47c4cb2fba0i|vxkit: note: log10 -100 has no real result$one
log1p -1 -1.5                       |-inf  0xfff0000000000000\n-0.6931471805599453+3.141592653589793i  0xbfe62e42fefa39ef+0x400921fb54442d18i|vxkit: note: log1p -1.5 has no real result$one
log1p -3+0i                         |0.6931471805599453+3.141592653589793i  0x3fe62e42fefa39ef+0x400921fb54442d18i|
exp 710 710+1i -inf+5i -inf+nani 1-0i|inf  0x7ff0000000000000\n1.2070325234545283e+308+infi  0x7fe57c636cf4f5f9+0x7ff0000000000000i\n0+0i  0x0000000000000000+0x0000000000000000i\n-nan-nani  0xfff8000000000000+0xfff8000000000000i\n2.7182818284590455+0i  0x4005bf0a8b14576a+0x0000000000000000i|
expm1 1e-10 -inf+1i 710+1.47i       |1.00000000005e-10  0x3ddb7cdfd9dda4e3\n-1+0i  0xbff0000000000000+0x0000000000000000i\n2.2479736172758926e+307+infi  0x7fc0018fff059be0+0x7ff0000000000000i|
EOF2

# Trigonometric, hyperbolic and degree functions through the array entries: real operands through
# the real entry, complex ones through the split entry; they never stop. sincos gives the sine,
# then the cosine of each element.
table 0 <<'EOF2'
sin 1 1+1i                          |0.8414709848078965  0x3feaed548f090cee\n1.2984575814159773+0.6349639147847361i  0x3ff4c67b74f6cc4f+0x3fe4519fd8047f92i
scalar-sin 1                        |0.8414709848078965  0x3feaed548f090cee
--type single sin 1                 |0.84147096  0x3f576aa4
sincos 0 1+1i                       |0  0x0000000000000000\n1  0x3ff0000000000000\n1.2984575814159773+0.6349639147847361i  0x3ff4c67b74f6cc4f+0x3fe4519fd8047f92i\n0.8337300251311492-0.9888977057628651i  0x3feaadea96f4359c+0xbfefa50ccd2ae8f3i
--count 3 --check sincos 1 2i       |0.8414709848078965+0i  0x3feaed548f090cee+0x0000000000000000i\n0.5403023058681398+0i  0x3fe14a280fb5068c+0x0000000000000000i\n0+3.626860407847019i  0x0000000000000000+0x400d03cf63b6e1a0i\n3.7621956910836314+0i  0x400e18fa0df2d9bc+0x0000000000000000i\n0.8414709848078965+0i  0x3feaed548f090cee+0x0000000000000000i\n0.5403023058681398+0i  0x3fe14a280fb5068c+0x0000000000000000i\ncheck: all 3 elements equal the one-element call
csc -0 0                            |-inf  0xfff0000000000000\ninf  0x7ff0000000000000
coth -0 0+0i                        |-inf  0xfff0000000000000\ninf+0i  0x7ff0000000000000+0x0000000000000000i
cosh 710 800+1i                     |1.1169973830808557e+308  0x7fe3e21a464507fa\ninf+infi  0x7ff0000000000000+0x7ff0000000000000i
sinh 1e-300+1i                      |5.4030230586813975e-301+0.8414709848078965i  0x01972854ba675db5+0x3feaed548f090ceei
sind 180 -180 45                    |0  0x0000000000000000\n-0  0x8000000000000000\n0.7071067811865475  0x3fe6a09e667f3bcc
tand 90 -90 180                     |inf  0x7ff0000000000000\n-inf  0xfff0000000000000\n-0  0x8000000000000000
tand 90+1i                          |0+57.301597159112916i  0x0000000000000000+0x404ca69abc577a6ei
cotd 90 90+1i                       |0  0x0000000000000000\n0-0.01745152054354153i  0x0000000000000000+0xbf91decfb7fffb8ci
cscd 180                            |inf  0x7ff0000000000000
secd 90                             |inf  0x7ff0000000000000
--type single cosd 90 270+0i        |0  0x00000000\n0+0i  0x00000000+0x00000000i
cos 0 1                             |1  0x3ff0000000000000\n0.5403023058681398  0x3fe14a280fb5068c
tan -0 1                            |-0  0x8000000000000000\n1.5574077246549023  0x3ff8eb245cbee3a6
sec 0 1                             |1  0x3ff0000000000000\n1.8508157176809255  0x3ffd9cf0f125cc29
cot 0 1                             |inf  0x7ff0000000000000\n0.6420926159343306  0x3fe48c05d04e1cfd
tanh -0 inf 1                       |-0  0x8000000000000000\n1  0x3ff0000000000000\n0.7615941559557649  0x3fe85efab514f394
sech 0 1                            |1  0x3ff0000000000000\n0.6480542736638853  0x3fe4bcdc50ed6be7
csch -0 1                           |-inf  0xfff0000000000000\n0.8509181282393216  0x3feb3ab8a78b90c1
secd 0 60                           |1  0x3ff0000000000000\n2.0000000000000004  0x4000000000000001
cscd 90                             |1  0x3ff0000000000000
cotd 45 -0                          |1  0x3ff0000000000000\n-inf  0xfff0000000000000
--type single tand 45 90            |1  0x3f800000\ninf  0x7f800000
EOF2
for type in double single; do
  for op in sin cos tan sincos sec csc cot sinh cosh tanh sech csch coth sind cosd tand cscd secd cotd; do
    for stride in 1 0 3; do
      agrees --type "$type" --stride "$stride" "$op" 45 -0 1e-30 90 -180 nan 710 3 inf 2
    done
    agrees --type "$type" --stride 2 "$op" 45 90+1i -1e-30-0i 180 nan+1i 3 inf-2i
  done
done

# Sign and rounding through the array entries, exact on the bit pattern. abs of a complex operand is
# its magnitude; conj has a split entry only; frexp gives the mantissa, then the exponent.
table 0 <<'EOF2'
abs -3 3+4i -nan                    |3  0x4008000000000000\n5  0x4014000000000000\nnan  0x7ff8000000000000
--type single abs 3-4i              |5  0x40a00000
uminus 0 1-0i nan                   |-0  0x8000000000000000\n-1+0i  0xbff0000000000000+0x0000000000000000i\n-nan  0xfff8000000000000
uplus -0 0x7ff0000000000001         |-0  0x8000000000000000\nnan  0x7ff0000000000001
conj 3 1+2i 1-0i 1+nani             |3+0i  0x4008000000000000+0x0000000000000000i\n1-2i  0x3ff0000000000000+0xc000000000000000i\n1+0i  0x3ff0000000000000+0x0000000000000000i\n1+nani  0x3ff0000000000000+0x7ff8000000000000i
sign -3 -0 0 7 nan 3+4i -2-0i       |-1  0xbff0000000000000\n0  0x0000000000000000\n0  0x0000000000000000\n1  0x3ff0000000000000\nnan  0x7ff8000000000000\n0.6+0.8i  0x3fe3333333333333+0x3fe999999999999ai\n-1+0i  0xbff0000000000000+0x0000000000000000i
--count 2 sign nan -3               |-nan  0xffffffffffffffff\n-1  0xbff0000000000000
ceil -0.5 0.5 2.5+0.5i              |-0  0x8000000000000000\n1  0x3ff0000000000000\n3+1i  0x4008000000000000+0x3ff0000000000000i
floor -0 -0.5 0x7ff4000000000000    |-0  0x8000000000000000\n-1  0xbff0000000000000\nnan  0x7ff4000000000000
fix -2.5 2.5                        |-2  0xc000000000000000\n2  0x4000000000000000
round 2.5 -2.5 0.49999999999999994 4503599627370495.5 -0.5-0.5i|3  0x4008000000000000\n-3  0xc008000000000000\n0  0x0000000000000000\n4503599627370496  0x4330000000000000\n-1-1i  0xbff0000000000000+0xbff0000000000000i
--type single round 2.5 8388607.5   |3  0x40400000\n8388608  0x4b000000
pow2 10 -1075 0.5 1i                |1024  0x4090000000000000\n0  0x0000000000000000\n1.4142135623730951  0x3ff6a09e667f3bcd\n0.7692389013639721+0.6389612763136348i  0x3fe89d9ae6856a55+0x3fe4725eeb25adeci
frexp 8 -0 inf 5e-324               |0.5  0x3fe0000000000000\n4  0x00000004\n-0  0x8000000000000000\n0  0x00000000\ninf  0x7ff0000000000000\n0  0x00000000\n0.5  0x3fe0000000000000\n-1073  0xfffffbcf
--type single frexp 3               |0.75  0x3f400000\n2  0x00000002
scalar-frexp 5e-324                 |0.5  0x3fe0000000000000\n-1073  0xfffffbcf
EOF2
table 2 <<'EOF2'
frexp 1+2i                          |vxkit: frexp does not take complex operands: '1+2i'
EOF2
for type in double single; do
  for op in abs uminus uplus conj sign ceil floor fix round pow2 frexp; do
    for stride in 1 0 3; do
      agrees --type "$type" --stride "$stride" "$op" 2.5 -0 1e-30 -3.5 4503599627370497 -inf 0.5 7 inf 2
    done
    [ "$op" = frexp ] || agrees --type "$type" --stride 2 "$op" 2.5 90+1i -1e-30-0i -0.5 nan+1i 3 inf-2i
  done
done
# --check names each element that differs from its one-element call and exits 1: sign gives a NaN
# in a SIMD block all-ones bits, the quiet NaN in a scalar element.
"$vxkit" --count 2 --check sign nan -3 >"$out" 2>"$err"
if [ $? -ne 1 ] || [ "$(tail -n 2 "$out")" != "$(printf '%s\n%s' \
    'check: element 0 is -nan  0xffffffffffffffff, the one-element call gives nan  0x7ff8000000000000' \
    'check: the array call differs from the one-element calls in 1 place')" ]; then
  echo "FAIL: --count 2 --check sign nan -3: $(cat "$out" "$err")"; fail=$((fail + 1))
else
  pass=$((pass + 1))
fi

# Inverse functions through the array entries. Twelve stop outside their real domain (asin, acos
# and their degree forms and atanh beyond 1; asec, acsc, their degree forms and acoth inside 1; acosh
# below 1; asech outside [0, 1]) and continue in complex; atan, acot, atand, acotd, asinh and acsch
# never stop. On the cuts the imaginary part does not depend on the sign of a zero imaginary part.
notes <<EOF2
asin 0.5 -1                         |0.5235987755982989  0x3fe0c152382d7366\n-1.5707963267948966  0xbff921fb54442d18|
asin 2                              |1.5707963267948966-1.3169578969248166i  0x3ff921fb54442d18+0xbff5124271980434i|vxkit: note: asin 2 has no real result$one
acos -2 -2-0i                       |3.141592653589793-1.3169578969248166i  0x400921fb54442d18+0xbff5124271980434i\n3.141592653589793-1.3169578969248166i  0x400921fb54442d18+0xbff5124271980434i|vxkit: note: acos -2 has no real result$one
atan 1 2i                           |0.7853981633974483  0x3fe921fb54442d18\n-1.5707963267948966+0.5493061443340549i  0xbff921fb54442d18+0x3fe193ea7aad030bi|
asec 2 0.5                          |1.0471975511965979  0x3ff0c152382d7366\n0+1.3169578969248166i  0x0000000000000000+0x3ff5124271980434i|vxkit: note: asec 0.5 has no real result$one
acsc 0.5                            |1.5707963267948966-1.3169578969248166i  0x3ff921fb54442d18+0xbff5124271980434i|vxkit: note: acsc 0.5 has no real result$one
acot 0 -0 1i                        |1.5707963267948966  0x3ff921fb54442d18\n-1.5707963267948966  0xbff921fb54442d18\n0-infi  0x0000000000000000+0xfff0000000000000i|
asind 1 2                           |90  0x4056800000000000\n90-75.4561292902169i  0x4056800000000000+0xc052dd3138e80eaci|vxkit: note: asind 2 has no real result$one
acosd -1                            |180  0x4066800000000000|
atand 1 1+1i                        |45  0x4046800000000000\n58.282525588538995+23.053499942704928i  0x404d2429cc698771+0x40370db22c18416bi|
asecd 0.5                           |0+75.4561292902169i  0x0000000000000000+0x4052dd3138e80eaci|vxkit: note: asecd 0.5 has no real result$one
acscd 2                             |30.000000000000004  0x403e000000000001|
acotd 1 0                           |45  0x4046800000000000\n90  0x4056800000000000|
asinh 1 1i                          |0.881373587019543  0x3fec34366179d427\n0+1.5707963267948966i  0x0000000000000000+0x3ff921fb54442d18i|
acosh 1 0.5                         |0  0x0000000000000000\n0+1.0471975511965979i  0x0000000000000000+0x3ff0c152382d7366i|vxkit: note: acosh 0.5 has no real result$one
atanh 0.5 1 2                       |0.5493061443340548  0x3fe193ea7aad030a\ninf  0x7ff0000000000000\n0.5493061443340549+1.5707963267948966i  0x3fe193ea7aad030b+0x3ff921fb54442d18i|vxkit: note: atanh 2 has no real result$one
atanh -2+0i -2-0i                   |-0.5493061443340549-1.5707963267948966i  0xbfe193ea7aad030b+0xbff921fb54442d18i\n-0.5493061443340549-1.5707963267948966i  0xbfe193ea7aad030b+0xbff921fb54442d18i|
asech 0.5 -1                        |1.3169578969248166  0x3ff5124271980434\n0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i|vxkit: note: asech -1 has no real result$one
acsch 1 0                           |0.881373587019543  0x3fec34366179d427\ninf  0x7ff0000000000000|
acoth 2 0.5                         |0.5493061443340548  0x3fe193ea7aad030a\n0.5493061443340549+1.5707963267948966i  0x3fe193ea7aad030b+0x3ff921fb54442d18i|vxkit: note: acoth 0.5 has no real result$one
scalar-asin 2                       |-nan  0xfff8000000000000|
--count 5 --check acosh 2 3 0.5 1 nan|1.3169578969248166+0i  0x3ff5124271980434+0x0000000000000000i\n1.7627471740390859+0i  0x3ffc34366179d426+0x0000000000000000i\n0+1.0471975511965979i  0x0000000000000000+0x3ff0c152382d7366i\n0+0i  0x0000000000000000+0x0000000000000000i\nnan+0i  0x7ff8000000000000+0x0000000000000000i\ncheck: all 5 elements equal the one-element call|vxkit: note: acosh: element 2 of 5 has no real result (remaining count 3)$all
EOF2
for type in double single; do
  for op in asin acos atan asec acsc acot asind acosd atand asecd acscd acotd asinh acosh atanh asech acsch acoth; do
    for stride in 1 0 3; do
      for first in 0.5 2; do
        agrees --type "$type" --stride "$stride" "$op" "$first" -0 1 -1 0.25 nan 3 -inf -0.75 1e-30
      done
    done
    agrees --type "$type" --stride 2 "$op" 0.5 2+1i -1e-30-0i -3 nan+1i 1 inf-2i
  done
  for op in asin acos atan asinh acosh atanh; do
    agrees --interleaved --type "$type" --stride 1 "$op" 0.5 2 -0 1 -1 nan -3 inf 1e-30
    agrees --interleaved --type "$type" --stride 3 "$op" 0.5 2+1i -2-0i nan+1i 1 inf-2i
  done
done

# --interleaved runs complex operands through the interleaved entries and real ones through the RC
# entries (never stopping); --check compares each element with the one-element split call.
table 0 <<'EOF2'
--interleaved sqrt -4 4 nan 1+1i    |0+2i  0x0000000000000000+0x4000000000000000i\n2+0i  0x4000000000000000+0x0000000000000000i\n-nan+0i  0xfff8000000000000+0x0000000000000000i\n1.09868411346781+0.45508986056222733i  0x3ff19435caffa9f9+0x3fdd203138f6c828i
--interleaved --check power -8 0.5 2 3|0+2.8284271247461903i  0x0000000000000000+0x4006a09e667f3bcdi\n8+0i  0x4020000000000000+0x0000000000000000i\ncheck: all 2 elements equal the one-element call
--interleaved --check sincos 1+1i   |1.2984575814159773+0.6349639147847361i  0x3ff4c67b74f6cc4f+0x3fe4519fd8047f92i\n0.8337300251311492-0.9888977057628651i  0x3feaadea96f4359c+0xbfefa50ccd2ae8f3i\ncheck: all 1 elements equal the one-element call
--interleaved abs -3 3+4i           |3  0x4008000000000000\n5  0x4014000000000000
--interleaved --type single conj 3 1+2i|3+0i  0x40400000+0x00000000i\n1-2i  0x3f800000+0xc0000000i
EOF2
table 2 <<'EOF2'
--interleaved sec 1                 |vxkit: sec at double has no interleaved entry
--interleaved --type single log2 1  |vxkit: log2 at single has no interleaved entry
EOF2
for type in double single; do
  for op in sqrt exp log log10 sin cos tan sinh cosh tanh sincos abs conj sign ceil floor fix round; do
    for stride in 1 0 3; do
      agrees --interleaved --type "$type" --stride "$stride" "$op" 4 -4 -0 0.5 nan 710 -inf 2.5 -1e-30 9
      agrees --interleaved --type "$type" --stride "$stride" "$op" 4 -4-0i 0.5+1i nan-1i -inf+2i -2.5-0.5i 1e-30i
    done
  done
  for strides in 1,1 1,0 0,1 2,3; do
    agrees --interleaved --type "$type" --stride "$strides" power 2 0.5 -8 3 4 2 -2 0.5 0 -1 -inf 0.5
    agrees --interleaved --type "$type" --stride "$strides" power 2 0.5 -8 3 1+1i 3 0 -1 0+1i 2.5i
  done
done

# power: real operands make the real-only request, which stops at a negative base with a finite
# non-integer exponent; -inf bases and NaN or infinite exponents do not stop. Integer powers of
# complex bases are products.
notes <<EOF2
power -8 0.5                        |0+2.8284271247461903i  0x0000000000000000+0x4006a09e667f3bcdi|vxkit: note: power -8 0.5 has no real result$one
power -8 3 -inf 0.5 -2 nan -2 inf   |-512  0xc080000000000000\ninf  0x7ff0000000000000\n-nan  0xfff8000000000000\ninf  0x7ff0000000000000|
power -8 0.3333333333333333         |1+1.732050807568877i  0x3ff0000000000000+0x3ffbb67ae8584ca9i|vxkit: note: power -8 0.3333333333333333 has no real result$one
power 0+1i 2 1+1i -2 2 0.5          |-1+0i  0xbff0000000000000+0x0000000000000000i\n0-0.5i  0x0000000000000000+0xbfe0000000000000i\n1.4142135623730951  0x3ff6a09e667f3bcd|
power 0 1+infi 3+4i 0 nan+1i 0      |-nan-nani  0xfff8000000000000+0xfff8000000000000i\n1+0i  0x3ff0000000000000+0x0000000000000000i\n-nan-nani  0xfff8000000000000+0xfff8000000000000i|
--type single power -8 0.5 2 10     |0+2.828427i  0x00000000+0x403504f3i\n1024  0x44800000|vxkit: note: power -8 0.5 has no real result$one
EOF2

# An array call that stops: the note names the element and the remaining count, every result is
# the split entry's (+0 imaginary parts where the real call had succeeded), and --check compares
# each element with its own one-element call.
notes <<EOF2
--count 3 --check sqrt 4 -1 9       |2+0i  0x4000000000000000+0x0000000000000000i\n0+1i  0x0000000000000000+0x3ff0000000000000i\n3+0i  0x4008000000000000+0x0000000000000000i\ncheck: all 3 elements equal the one-element call|vxkit: note: sqrt: element 1 of 3 has no real result (remaining count 2)$all
--count 3 --stride 0 --check log -1 |0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i\n0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i\n0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i\ncheck: all 3 elements equal the one-element call|vxkit: note: log: element 0 of 3 has no real result (remaining count 3)$all
--stride 2 --check log1p 0 -2       |0+0i  0x0000000000000000+0x0000000000000000i\n0+3.141592653589793i  0x0000000000000000+0x400921fb54442d18i\ncheck: all 2 elements equal the one-element call|vxkit: note: log1p: element 1 of 2 has no real result (remaining count 1)$all
--count 4 --check sqrt 4 nan -3 nan |2+0i  0x4000000000000000+0x0000000000000000i\n-nan+0i  0xfff8000000000000+0x0000000000000000i\n0+1.7320508075688772i  0x0000000000000000+0x3ffbb67ae8584caai\n-nan+0i  0xfff8000000000000+0x0000000000000000i\ncheck: all 4 elements equal the one-element call|vxkit: note: sqrt: element 2 of 4 has no real result (remaining count 2)$all
--count 2 --check sqrt 4 9          |2  0x4000000000000000\n3  0x4008000000000000\ncheck: all 2 elements equal the one-element call|
--stride 1,0 --check power 4 0.5 -8 7 9 7|2+0i  0x4000000000000000+0x0000000000000000i\n0+2.8284271247461903i  0x0000000000000000+0x4006a09e667f3bcdi\n3+0i  0x4008000000000000+0x0000000000000000i\ncheck: all 3 elements equal the one-element call|vxkit: note: power: element 1 of 3 has no real result (remaining count 2)$all
--stride 1,0 --check power -8 3 2 0.5|-512  0xc080000000000000\n8  0x4020000000000000\ncheck: all 2 elements equal the one-element call|
--type single --count 4 --stride 1,0 --check power -2 2 1+1i 0|4+0i  0x40800000+0x00000000i\n0+2i  0x00000000+0x40000000i\n4+0i  0x40800000+0x00000000i\n0+2i  0x00000000+0x40000000i\ncheck: all 4 elements equal the one-element call|
EOF2
# Every element agrees with its one-element call wherever the stop falls, broadcast and strided.
for type in double single; do
  for op in sqrt exp expm1 log log2 log10 log1p; do
    for stride in 1 0 3; do
      for first in 4 -4; do
        agrees --type "$type" --stride "$stride" "$op" "$first" 0.5 -0 9 -3 nan 1e-30 -0.5 inf 2
      done
    done
  done
  for strides in 1,1 1,0 0,1 2,3; do
    agrees --type "$type" --stride "$strides" power 2 0.5 -8 3 4 2 -2 0.5 0 -1 -inf 0.5
    agrees --type "$type" --stride "$strides" power 2 0.5 -8 3 1+1i 3 0 -1
  done
done

# min and max: a NaN loses to a number, both NaN keep a's, equal operands (+0 and -0) give a.
table 0 <<'EOF2'
min nan 3 3 nan                     |3  0x4008000000000000\n3  0x4008000000000000
min 0x7ff8000000000001 0x7ff8000000000002|nan  0x7ff8000000000001
min 0 -0 -0 0                       |0  0x0000000000000000\n-0  0x8000000000000000
max -0 0 nan -inf 1 2               |-0  0x8000000000000000\n-inf  0xfff0000000000000\n2  0x4000000000000000
--type single min nan 2 -0 0        |2  0x40000000\n-0  0x80000000
--type single max 0x7fc00001 0x7fc00002|nan  0x7fc00001
EOF2

# Complex min and max: by magnitude, then the tie-break cascade; a real operand has no imaginary part.
table 0 <<'EOF2'
min 3+4i 5                          |5+0i  0x4014000000000000+0x0000000000000000i
max 3+4i 5                          |3+4i  0x4008000000000000+0x4010000000000000i
min 5 3+4i                          |5+0i  0x4014000000000000+0x0000000000000000i
min 1 1i                            |1+0i  0x3ff0000000000000+0x0000000000000000i
max 1 1i                            |0+1i  0x0000000000000000+0x3ff0000000000000i
min -1+0i -1-0i                     |-1+0i  0xbff0000000000000+0x0000000000000000i
min nan+0i 1                        |1+0i  0x3ff0000000000000+0x0000000000000000i
min 1 nan+0i                        |1+0i  0x3ff0000000000000+0x0000000000000000i
min 2+0i 1                          |1+0i  0x3ff0000000000000+0x0000000000000000i
max 1.5e308+1e308i 1.6e308+1e308i   |1.6e+308+1e+308i  0x7fec7b1f3cac7433+0x7fe1ccf385ebc8a0i
min 1.5e308+1e308i 1.6e308+1e308i   |1.5e+308+1e+308i  0x7feab36d48e1acf0+0x7fe1ccf385ebc8a0i
--type single min 3+4i 5            |5+0i  0x40a00000+0x00000000i
--type single max 1 1i              |0+1i  0x00000000+0x3f800000i
EOF2

# mod takes the sign of the divisor, rem that of the dividend; a quotient that is an integer up to
# rounding gives +0 unless the divisor is an integer.
table 0 <<'EOF2'
mod 5 3 -5 3 5 -3 -5 -3             |2  0x4000000000000000\n1  0x3ff0000000000000\n-1  0xbff0000000000000\n-2  0xc000000000000000
rem 5 3 -5 3 5 -3                   |2  0x4000000000000000\n-2  0xc000000000000000\n2  0x4000000000000000
mod 3 -3 -0 2 -0 0.5                |-0  0x8000000000000000\n-0  0x8000000000000000\n0  0x0000000000000000
mod 5 0 nan 0 5 inf                 |5  0x4014000000000000\nnan  0x7ff8000000000000\n-nan  0xfff8000000000000
rem 5 0 5 inf inf 2                 |-nan  0xfff8000000000000\n-nan  0xfff8000000000000\n-nan  0xfff8000000000000
mod -1e-20 1                        |1  0x3ff0000000000000
rem 0.3 0.1 -0.3 0.1 1 0.3          |0  0x0000000000000000\n0  0x0000000000000000\n0.10000000000000003  0x3fb999999999999c
mod -0.3 0.1 1e308 1e-10            |0  0x0000000000000000\n0  0x0000000000000000
--type single mod 5.5 -2            |-0.5  0xbf000000
--type single rem 0.3 0.1 -5 3      |0  0x00000000\n-2  0xc0000000
EOF2

# atan2(a, b) is the angle of (b, a); atan2d multiplies by 180, then divides by pi.
table 0 <<'EOF2'
atan2 1 1 0 -1 -0 -1                |0.7853981633974483  0x3fe921fb54442d18\n3.141592653589793  0x400921fb54442d18\n-3.141592653589793  0xc00921fb54442d18
atan2 nan 1                         |nan  0x7ff8000000000000
atan2d 1 1 0 -1 -0 1                |45  0x4046800000000000\n180  0x4066800000000000\n-0  0x8000000000000000
atan2d -1 0 inf inf                 |-90  0xc056800000000000\n45  0x4046800000000000
--type single atan2 1 1             |0.7853982  0x3f490fdb
--type single atan2d 1 0            |90  0x42b40000
EOF2

# hypot: real operands, or complex ones by their magnitudes (the result is real).
table 0 <<'EOF2'
hypot 3 4 -3 -4 1e300 1e300         |5  0x4014000000000000\n5  0x4014000000000000\n1.4142135623730952e+300  0x7e40e4d50f99b211
hypot inf nan -nan 0 -inf 0         |nan  0x7ff8000000000000\nnan  0x7ff8000000000000\ninf  0x7ff0000000000000
hypot 3+4i 0+0i 3+4i 0 3 4i         |5  0x4014000000000000\n5  0x4014000000000000\n5  0x4014000000000000
hypot 3-4i 12i                      |13  0x402a000000000000
--type single hypot 3 4 3+4i 5      |5  0x40a00000\n7.071068  0x40e24630
EOF2

# Classification prints the logical the library writes: 1 or 0.
table 0 <<'EOF2'
isfinite 1 -0 inf -inf nan 0x7fefffffffffffff 5e-324|1  0x01\n1  0x01\n0  0x00\n0  0x00\n0  0x00\n1  0x01\n1  0x01
isinf inf -inf nan 1e308            |1  0x01\n1  0x01\n0  0x00\n0  0x00
isnan -nan 0x7ff0000000000001 inf   |1  0x01\n1  0x01\n0  0x00
isfinite inf+nani 1+nani 1-0i       |0  0x00\n0  0x00\n1  0x01
isinf inf+nani 1+nani 1-infi        |1  0x01\n0  0x00\n1  0x01
isnan inf+nani 1+nani nan+1i        |1  0x01\n1  0x01\n1  0x01
--type single isinf 0x7f800000 0xff800000 0x7f7fffff|1  0x01\n1  0x01\n0  0x00
--type single isnan 0x7f800001+0i 1+infi|1  0x01\n0  0x00
--type int32 isfinite 0x7fffffff    |1  0x01
--type uint8 isinf 255              |0  0x00
--type int64 isnan -1               |0  0x00
EOF2

table 2 <<'EOF2'
mod 1+2i 3                          |vxkit: mod does not take complex operands: '1+2i'
atan2d 1 2i                         |vxkit: atan2d does not take complex operands: '2i'
--type int8 hypot 1 2               |vxkit: hypot does not support type int8 (see vxkit --list)
--type int32 isnan 1i               |vxkit: int32 operand '1i' cannot be complex
isnan                               |vxkit: isnan takes operands in groups of 1, got 0
hypot 1 2 3                         |vxkit: hypot takes operands in groups of 2, got 3
EOF2

# --list: one line per operation and rule, each rule beside the types it holds for, within 100
# columns.
listing=$("$vxkit" --list | tr -s ' ' | sed 's/^ //')
for row in "plus 2 double single yes a + b" "2 int8..uint64 no a + b, saturated" \
           "plusd 2 int8..uint64 no a + b, saturated; b a double" "dminus 2 int8..uint64 no a - b, saturated; a a double" \
           "abs 1 double single yes |x|: the sign bit cleared, NaN too" "1 int8..uint64 no |a|, saturated" \
           "min 2 double single yes smaller of a and b; a NaN loses to a number;" "2 int8..uint64 no smaller of a and b" \
           "hypot 2 double single yes" "atan2d 2 double single no" "kernel-acot 1 single no" \
           "acot 1 double single yes arccotangent" "asin 1 double single yes arcsine; |x| > 1 continues in complex" \
           "isnan 1 double single yes 1 if a part is NaN, else 0" "1 int8..uint64 no 0: an integer is never NaN" \
           "sqrt 1 double single yes square root; x < 0 continues in complex" "power 2 double single yes a^b;" \
           "2 int8..uint64 no a ^ b, saturated" "scalar-sqrt 1 double single yes square root; negative x gives the default NaN" \
           "scalar-power 2 double single yes" "scalar-log10 1 double single no" "kernel-expm1 1 double single no e^x - 1"; do
  if ! grep -Fq -- "$row" <<<"$listing" || ! grep -F -- "$row" <<<"$listing" | grep -q "^${row%% *} "; then
    echo "FAIL: --list has no line '$row'"; fail=$((fail + 1))
  fi
done
if "$vxkit" --list | awk 'length > 100 { bad = 1 } END { exit !bad }'; then
  echo "FAIL: --list is wider than 100 columns"; fail=$((fail + 1))
fi
if grep -E 'int8.*(NaN loses|default NaN|sign bit)' <<<"$listing" >/dev/null; then
  echo "FAIL: --list gives an integer type a floating-point rule"; fail=$((fail + 1))
fi

# --count runs one array call over N elements, the operand groups repeating; --stride sets each
# operand's stride (0 broadcasts); --check compares every element with the one-element call.
table 0 <<'EOF'
--count 5 plus 1 2 3 4              |3  0x4008000000000000\n7  0x401c000000000000\n3  0x4008000000000000\n7  0x401c000000000000\n3  0x4008000000000000
--count 3 --stride 0 plus 1 2 3 4   |3  0x4008000000000000\n3  0x4008000000000000\n3  0x4008000000000000
--stride 3,1 --check plus 1 2 3 4   |3  0x4008000000000000\n7  0x401c000000000000\ncheck: all 2 elements equal the one-element call
--count=3 --stride=1,0 --check --type single rdivide 1 3 2 0|0.33333334  0x3eaaaaab\n0.6666667  0x3f2aaaab\n0.33333334  0x3eaaaaab\ncheck: all 3 elements equal the one-element call
--count 3 --check times 1+2i 3 2 4i |3+6i  0x4008000000000000+0x4018000000000000i\n0+8i  0x0000000000000000+0x4020000000000000i\n3+6i  0x4008000000000000+0x4018000000000000i\ncheck: all 3 elements equal the one-element call
--count 2 --check hypot 3 4i 5 12   |5  0x4014000000000000\n13  0x402a000000000000\ncheck: all 2 elements equal the one-element call
--count 3 --check isnan nan 1 inf   |1  0x01\n0  0x00\n0  0x00\ncheck: all 3 elements equal the one-element call
--type int8 --count 3 --stride 1,0 --check plus 100 100 -100 27|127  0x7f\n0  0x00\n127  0x7f\ncheck: all 3 elements equal the one-element call
--type int16 --check --stride 1,0 plusd 1 2.5 2 0|4  0x0004\n5  0x0005\ncheck: all 2 elements equal the one-element call
--type uint8 --count 2 --check abs 7 |7  0x07\n7  0x07\ncheck: all 2 elements equal the one-element call
EOF
# Every SIMD block shape (aligned, broadcast, a tail) agrees with the one-element call.
for type in double single int8 uint16 int32 uint64; do
  for strides in 1,1 1,0 0,1 2,3; do
    for op in plus minus times rdivide min max; do
      agrees --type "$type" --stride "$strides" "$op" 1 3 7 2 100 9 0 5 -0 4 6 1
    done
  done
done
table 2 <<'EOF'
--count 0 plus 1 2                  |vxkit: --count takes a whole number from 1 to 4194304, not '0'
--count 1x plus 1 2                 |vxkit: --count takes a whole number from 1 to 4194304, not '1x'
--stride 1,-1 plus 1 2              |vxkit: --stride takes a whole number from 0 to 4194304, not '-1'
--stride 1,,1 plus 1 2              |vxkit: --stride takes a whole number from 0 to 4194304, not ''
--stride 1,0,1 plus 1 2             |vxkit: --stride takes one stride or 2 for plus, got 3
--count 4194304 --stride 2 plus 1 2 |vxkit: --count 4194304 at stride 2 needs a buffer of more than 4194304 elements
--count 2 kernel-sind 45            |vxkit: kernel-sind at double is a one-value function: --count, --stride, --check and --interleaved need an array entry
--check --type single scalar-sqrt 4 |vxkit: scalar-sqrt at single is a one-value function: --count, --stride, --check and --interleaved need an array entry
plus 1 2 --count                    |vxkit: --count needs a value (see vxkit --help)
EOF

echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
