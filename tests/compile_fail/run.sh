#!/usr/bin/env bash
# A call of a type combination the library does not provide fails to compile, with a message naming
# the ones it provides; the provided combinations still compile.
# Usage: run.sh <c++ compiler> <include dir>
set -uo pipefail
cxx=$1 include=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# compiles <name> <expected: ok or a piece of the error message> <statement>
compiles() {
    local name=$1 expected=$2 statement=$3
    printf '#include <vxkit/vxkit.hpp>\nvoid f(double* d, float* s) { (void)d; (void)s; %s; }\n' "$statement" > "$work/$name.cpp"
    if "$cxx" -std=c++17 -fsyntax-only -I"$include" "$work/$name.cpp" 2> "$work/$name.log"; then
        [[ $expected == ok ]] && return
        echo "FAIL $name: compiled, expected an error naming: $expected"
    else
        [[ $expected != ok ]] && grep -qF -- "$expected" "$work/$name.log" && return
        echo "FAIL $name: expected ${expected}; compiler said:"
        head -n 5 "$work/$name.log"
    fi
    failures=$((failures + 1))
}

binary="<float, float, float>, <float, float, double> and <float, double, float>"
compiles plus_ddd ok 'vx::Plus<double, double, double>(d, d, d, 1, 1, 1, 1)'
compiles plus_fdf ok 'vx::Plus<float, double, float>(s, d, s, 1, 1, 1, 1)'
compiles plus_fdd "$binary" 'vx::Plus<float, double, double>(s, d, d, 1, 1, 1, 1)'
compiles times_split_dfd "$binary" 'vx::Times<double, float, double>(d, d, s, s, d, d, 1, 1, 1, 1)'
compiles max_ddf "$binary" 'vx::Max<double, double, float>(d, d, s, 1, 1, 1, 1)'
compiles hypot_interleaved_ffd ok 'vx::ComplexInterleavedHypot<float, float, double>(s, s, d, 1, 1, 1, 1)'

exit $((failures > 0))
