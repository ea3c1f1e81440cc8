#!/usr/bin/env bash
# Compares the dynamic symbols a built libvxkit exports with abi/vxkit.symbols, both ways:
# every listed signature must be exported and nothing may be exported that is not listed.
# Usage: check-abi.sh path/to/libvxkit.so [path/to/vxkit.symbols]
set -euo pipefail
lib=${1:?usage: check-abi.sh libvxkit.so [vxkit.symbols]}
list=${2:-$(dirname "$0")/vxkit.symbols}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

nm -D --defined-only -j "$lib" | c++filt | LC_ALL=C sort -u > "$tmp/exported"

# family<TAB>signature for every listed row
awk '/^# /{fam=substr($0,3); next} /^[[:space:]]*$/{next} {print fam "\t" $0}' "$list" > "$tmp/rows"
cut -f2 "$tmp/rows" | LC_ALL=C sort > "$tmp/listed"
dups=$(uniq -d "$tmp/listed")
LC_ALL=C sort -u -o "$tmp/listed" "$tmp/listed"

LC_ALL=C comm -23 "$tmp/listed" "$tmp/exported" > "$tmp/missing"
LC_ALL=C comm -13 "$tmp/listed" "$tmp/exported" > "$tmp/unlisted"

status=0
while IFS= read -r fam; do
  total=$(awk -F'\t' -v f="$fam" '$1==f' "$tmp/rows" | wc -l)
  miss=$(awk -F'\t' -v f="$fam" '$1==f{print $2}' "$tmp/rows" | LC_ALL=C sort | LC_ALL=C comm -12 - "$tmp/missing" | wc -l)
  printf '%-28s %4d listed, %4d exported, %4d missing\n' "$fam" "$total" "$((total - miss))" "$miss"
done < <(cut -f1 "$tmp/rows" | awk '!seen[$0]++')

if [ -n "$dups" ]; then
  echo "listed twice:"; printf '  %s\n' "$dups"; status=1
fi
if [ -s "$tmp/missing" ]; then
  echo "listed but not exported:"; sed 's/^/  /' "$tmp/missing"; status=1
fi
if [ -s "$tmp/unlisted" ]; then
  echo "exported but not listed:"; sed 's/^/  /' "$tmp/unlisted"; status=1
fi
echo "total: $(wc -l < "$tmp/listed") listed, $(wc -l < "$tmp/exported") exported"
exit $status
