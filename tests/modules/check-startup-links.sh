#!/usr/bin/env bash
# The program's own libraries, as the dynamic linker loads them at its start, hold neither
# libcups, libical nor Qt's print support: the printing and exchange modules bring them.
# Usage: check-startup-links.sh PROGRAM PRINTING_MODULE EXCHANGE_MODULE
set -euo pipefail
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }

program=$(needed "$1")
# Without this the check below could pass on an empty list.
grep -qx 'libQt6Widgets.so.6' <<<"$program" || fail "no NEEDED entries read from $1"
for lib in libcups libical libQt6PrintSupport; do
    if grep -q "^$lib\." <<<"$program"; then
        fail "the program links $lib at start-up"
    fi
done
printing=$(needed "$2")
for lib in libcups libQt6PrintSupport; do
    grep -q "^$lib\." <<<"$printing" || fail "the printing module does not link $lib"
done
grep -q '^libical\.' <<<"$(needed "$3")" || fail "the exchange module does not link libical"

((failures == 0)) || exit 1
echo "the program links: $(tr '\n' ' ' <<<"$program")"
