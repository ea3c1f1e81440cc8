#!/usr/bin/env bash
# Installs the built tree into a scratch prefix, runs the installed vxkit there and from a copy of
# the prefix elsewhere, then builds and runs a consumer against it twice: through find_package(vxkit)
# and through pkg-config.
# Usage: run.sh <build dir> <scratch dir> <cmake>
set -euo pipefail
build=$1 work=$2 cmake=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log"

# The installed evaluator finds the installed library through its own run path, wherever the
# prefix lies.
cp -a "$work/prefix" "$work/moved-prefix"
for bin in "$work/prefix/bin/vxkit" "$work/moved-prefix/bin/vxkit"; do
  got=$(env -u LD_LIBRARY_PATH "$bin" plus 1 2)
  if [ "$got" != "3  0x4008000000000000" ]; then
    echo "installed $bin printed '$got'" >&2
    exit 1
  fi
done

"$cmake" -S "$here" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" > "$work/configure.log"
"$cmake" --build "$work/cmake-build" > "$work/build.log"
"$work/cmake-build/consumer"

pc=$(find "$work/prefix" -name vxkit.pc | head -n 1)
export PKG_CONFIG_PATH=$(dirname "$pc")
# shellcheck disable=SC2046
g++ -std=c++17 "$here/main.cpp" -o "$work/consumer-pc" $(pkg-config --cflags --libs vxkit)
LD_LIBRARY_PATH="$(pkg-config --variable=libdir vxkit)" "$work/consumer-pc"

# The README's API tour compiles and runs against the installed tree.
readme="$here/../../README.md"
sed -n '/^#include <cstdio>/,/^}/p' "$readme" > "$work/readme_example.cpp"
# Linked as README says, with the run path recorded: it runs without LD_LIBRARY_PATH.
# shellcheck disable=SC2046
g++ -std=c++17 "$work/readme_example.cpp" -o "$work/readme-example" $(pkg-config --cflags --libs vxkit) \
    -Wl,-rpath,"$(pkg-config --variable=libdir vxkit)"
env -u LD_LIBRARY_PATH "$work/readme-example"
