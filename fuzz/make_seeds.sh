#!/usr/bin/env bash
# Writes each fuzz target's seed inputs, made from the shipped assets, into OUT/<target>:
#   fuzz/make_seeds.sh OUT
# scripts/fuzz seeds libFuzzer with them; the dev build's replay tests start from them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="$1"
rm -rf "$seeds"
mkdir -p "$seeds"/{json_record,tree_xml,template,panel,save_value}
cp "$root"/assets/JsonData/*.json "$root"/assets/Configs/*.json "$seeds/json_record/"
cp "$root"/assets/Trees/*.xml "$seeds/tree_xml/"
cp "$root"/assets/Prefabs/*.json "$seeds/template/"
cp "$root"/assets/Panels/*.json "$seeds/panel/"
# A stored value: the first byte says how it was stored (0 text, 1 int, 2 float), the second
# picks the save key (by its place in the declarations), the rest is the value.
for key in $(seq 0 7 200); do
    k=$(printf '\\x%02x' "$key")
    printf "\\x00${k}482.5" >"$seeds/save_value/text-$key"
    printf "\\x00${k}1E+15" >"$seeds/save_value/exponent-$key"
    printf "\\x00${k}{\"cardMakeking\":[\"Pipeline_1&Scratchcard_1\"]}" >"$seeds/save_value/queue-$key"
    printf "\\x01${k}\\x01\\x00\\x00\\x00" >"$seeds/save_value/int-$key"
    printf "\\x02${k}\\x00\\x00\\x80\\x3f" >"$seeds/save_value/float-$key"
done
