#!/usr/bin/env bash
# Draws the Day Planner's icons (our own drawings) with ImageMagick. The PNGs are committed; run this
# again only to change a drawing. Each icon has a released look (raised) and a pressed look (sunken).
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert

draw() { # name width height draw-args...
    local name=$1 w=$2 h=$3
    shift 3
    "$IM" -size "${w}x${h}" xc:'#c0c0c0' "$@" -strip "base_$name.png"
    "$IM" "base_$name.png" -raise 2 -strip "${name}-raised.png"
    "$IM" "base_$name.png" -roll +1+1 +raise 2 -strip "${name}-sunken.png"
    rm "base_$name.png"
}

# Appointment Calendar: an open diary page with a ring binding.
draw apcal 33 32 -fill white -stroke black -draw "rectangle 4,5 28,28" \
    -stroke '#800000' -draw "line 16,5 16,28" -stroke '#000080' \
    -draw "line 7,11 13,11" -draw "line 7,15 13,15" -draw "line 7,19 13,19" \
    -draw "line 19,11 25,11" -draw "line 19,15 25,15" -fill '#ff0000' -stroke none -draw "rectangle 19,19 25,23"
# Project Planner: an organisation chart.
draw proj 33 32 -fill '#00ffff' -stroke black -draw "rectangle 11,4 21,10" \
    -draw "line 16,10 16,14" -draw "line 6,14 26,14" -draw "line 6,14 6,18" -draw "line 26,14 26,18" \
    -draw "line 16,14 16,18" -fill '#ffff00' -draw "rectangle 2,18 10,25" -draw "rectangle 12,18 20,25" \
    -draw "rectangle 22,18 30,25"
# Contact Tracker: a stack of index cards.
draw trac 33 32 -fill white -stroke black -draw "rectangle 9,4 29,18" -draw "rectangle 6,8 26,22" \
    -draw "rectangle 3,12 23,27" -stroke '#000080' -draw "line 6,17 20,17" -draw "line 6,21 18,21" \
    -stroke '#ff0000' -draw "line 6,15 20,15"
# Calls planned: a telephone.
draw phone 35 34 -fill '#800000' -stroke black -draw "roundrectangle 5,8 29,14 3,3" \
    -draw "polygon 10,14 24,14 28,28 6,28" -fill '#c0c0c0' -draw "circle 17,21 17,17" \
    -fill black -draw "point 17,21"
# Quick Notes: a pencil on a note.
draw note 36 34 -fill '#ffff80' -stroke black -draw "rectangle 4,4 26,29" \
    -stroke '#000080' -draw "line 7,10 22,10" -draw "line 7,14 22,14" -draw "line 7,18 18,18" \
    -fill '#ffff00' -stroke black -draw "polygon 30,6 33,9 16,27 12,29 13,24" \
    -fill '#ff8080' -draw "polygon 30,6 33,9 31,11 28,8"

# The window icon: a quill over a page.
"$IM" -size 32x32 xc:none -fill white -stroke black -draw "rectangle 6,4 24,28" \
    -stroke '#000080' -draw "line 9,10 20,10" -draw "line 9,14 20,14" -draw "line 9,18 16,18" \
    -fill '#ffff00' -stroke '#808000' -draw "polygon 29,2 31,4 18,24 15,25 16,21" -strip quillo.png
