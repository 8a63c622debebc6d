#!/bin/sh
# Renders the program icon's PNG sizes from its SVG; needs rsvg-convert (Debian: librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" dendra-calendar.svg -o "dendra-calendar-$size.png"
done
