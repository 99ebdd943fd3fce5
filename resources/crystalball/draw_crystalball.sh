#!/usr/bin/env bash
# Draws the Crystal Ball's pictures (our own drawings) with ImageMagick. The PNGs are committed; run
# this again only to change a drawing.
#   crystalball.png: the ball on its stand, on the window's blue, 640 x 443 pixels (the window's
#                    design size); the message label sits inside the ball at (253, 251), 207 x 77.
#   idea.png:        the idea icon, a light bulb on yellow, 48 x 48 pixels.
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert

# The ball: a glass sphere lit from the top left, a soft glow around it, a wooden stand below.
"$IM" -size 250x250 radial-gradient:'#e8ffff'-'#006080' -distort SRT '0,0 1 0 -35,-40' ball_fill.png
"$IM" -size 250x250 xc:black -fill white -draw "circle 125,125 125,2" ball_mask.png
"$IM" ball_fill.png ball_mask.png -alpha off -compose CopyOpacity -composite ball.png
"$IM" -size 640x443 xc:'#0000ff' \
    -fill '#2020ff' -draw "circle 356,270 356,127" \
    -fill '#4040ff' -draw "circle 356,270 356,137" \
    ball.png -geometry +231+145 -compose Over -composite \
    -fill '#ffffff' -draw "ellipse 310,195 22,12 0,360" \
    -fill '#c0ffff' -draw "ellipse 326,214 7,4 0,360" \
    -fill '#804000' -stroke '#402000' -strokewidth 2 \
    -draw "polygon 286,418 426,418 400,388 312,388" \
    -fill '#a05a10' -draw "rectangle 272,418 440,432" \
    -fill '#ffff00' -stroke none -draw "circle 250,150 250,147" -draw "circle 470,190 470,188" \
    -draw "circle 460,120 460,117" -draw "circle 230,330 230,328" \
    -strip crystalball.png
rm -f ball_fill.png ball_mask.png ball.png

# The idea: a light bulb with rays, on yellow.
"$IM" -size 48x48 xc:'#ffff00' \
    -fill white -stroke black -strokewidth 2 -draw "circle 24,19 24,7" \
    -fill '#808080' -stroke black -strokewidth 1 -draw "rectangle 18,30 30,38" \
    -draw "line 18,33 30,33" -draw "line 18,36 30,36" \
    -fill black -draw "rectangle 21,38 27,42" \
    -stroke '#ff0000' -strokewidth 2 -draw "line 24,1 24,4" -draw "line 5,19 8,19" -draw "line 40,19 43,19" \
    -draw "line 10,6 12,8" -draw "line 38,6 36,8" \
    -stroke '#808000' -strokewidth 1 -fill none -draw "line 21,26 24,20" -draw "line 24,20 27,26" \
    -strip idea.png
