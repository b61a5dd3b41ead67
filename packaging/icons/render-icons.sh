#!/bin/sh
# Renders the committed PNG icons from the SVG. Run it after editing the SVG and commit the result:
# the build installs the PNGs as they are, so building needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quenlo.namrix
for size in 16 24 32 48 64 128 256; do
    dir="$here/hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --output "$dir/$id.png" "$here/$id.svg"
done
