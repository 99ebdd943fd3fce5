#!/usr/bin/env bash
# Draws the 48-pixel PNG of the program's icon with ImageMagick, the same picture as
# quillo-planner.svg (a planner page with a quill). The PNG is committed; run this only to change it.
set -euo pipefail
cd "$(dirname "$0")"
/usr/bin/convert -size 48x48 xc:none \
    -fill white -stroke black -strokewidth 1.5 -draw "roundrectangle 6,4 38,44 2,2" \
    -fill '#000080' -stroke none -draw "roundrectangle 6,4 38,12 2,2" \
    -fill '#c0c0c0' -draw "circle 14,8 14,9.8" -draw "circle 30,8 30,9.8" \
    -stroke '#008080' -strokewidth 1.5 -draw "line 10,18 32,18" -draw "line 10,24 32,24" \
    -draw "line 10,30 26,30" -draw "line 10,36 22,36" \
    -fill yellow -stroke black -strokewidth 0.8 -draw "rectangle 10,22 16,26" \
    -fill '#800000' -stroke black -strokewidth 1 -draw "polygon 44,6 35,12 30,22 27,34 29,35 33,24 38,14" \
    -stroke black -strokewidth 1.5 -draw "line 27,34 25,41" \
    -strip quillo-planner.png
