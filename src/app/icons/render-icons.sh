#!/bin/sh
# Renders the committed PNG icons from the SVG. Run it after editing the SVG and commit the result:
# the build installs the PNGs as they are, so building needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quenlo.namrix
# One PNG for each size folder already there (the sizes the build lists in NAMRIX_ICON_SIZES).
for dir in "$here"/hicolor/*x*/apps; do
    size=$(basename "$(dirname "$dir")")
    size=${size%%x*}
    rsvg-convert --width "$size" --height "$size" --output "$dir/$id.png" "$here/$id.svg"
done
