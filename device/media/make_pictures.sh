#!/usr/bin/env bash
# Draws the sample pictures of the device image's SD card: scenes of sky,
# land or sea with a sun and a caption, so a thumbnail and a full-screen
# picture are easy to tell apart and to compare with their files.
#
#   make_pictures.sh SD_ROOT
#
# with CONVERT and FONT in the environment. A picture is drawn again only
# when it is missing or older than this script, so an unchanged build costs
# nothing.
set -euo pipefail

sd=${1:?usage: make_pictures.sh SD_ROOT}
: "${CONVERT:?}" "${FONT:?}"

script=$0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# scene OUT WIDTH HEIGHT SKY_FROM SKY_TO GROUND_FROM GROUND_TO CAPTION: the
# upper part a sky gradient with a sun, the lower part the ground or the
# sea, the caption and the size along the bottom. The format follows OUT's
# extension; the picture is drawn beside it and moved in whole.
scene() {
    local out=$1 width=$2 height=$3
    if [ -s "$out" ] && [ ! "$out" -ot "$script" ]; then
        return 0
    fi
    local horizon=$((height * 3 / 5))
    local sun=$((height / 8))
    local text=$((height / 14))
    local ext=${out##*.}
    # 8-bit channels, no page offset left by the stacking, and the classic
    # 24-bit bitmap layout for a BMP.
    local format=$ext
    [ "$ext" = bmp ] && format=bmp3
    "$CONVERT" -size "${width}x${horizon}" "gradient:$4-$5" \
        \( -size "${width}x$((height - horizon))" "gradient:$6-$7" \) -append +repage \
        -fill '#ffd75e' -draw "circle $((width * 3 / 4)),$((horizon / 2)) $((width * 3 / 4 + sun)),$((horizon / 2))" \
        -font "$FONT" -fill white -stroke '#00000080' -strokewidth 1 -pointsize "$text" \
        -gravity south -annotate "+0+$((text / 2))" "$8  ${width}×${height}" \
        -depth 8 -type TrueColor -quality 88 "$format:$work/scene.$ext"
    mkdir -p "$(dirname "$out")"
    mv -f "$work/scene.$ext" "$out"
}

pictures=$sd/Pictures
holiday=$pictures/Holiday

# The card's root holds one picture of its own.
scene "$sd/Welcome.jpg" 800 480 '#1b4f8a' '#7fb2e5' '#2e6b31' '#9ccf6a' 'Welcome'

# "Pictures" holds only folders. A holiday of nine pictures (two pages of
# thumbnails) in every format, landscape and portrait, large and small.
scene "$holiday/Beach.jpg" 1600 1200 '#2a6fb5' '#9fd0f5' '#d9c18a' '#f3e2b5' 'Beach'
scene "$holiday/Harbour.jpg" 1024 768 '#30507a' '#a9c4e0' '#1d3f5c' '#4f7ea8' 'Harbour'
scene "$holiday/Lighthouse.jpg" 768 1024 '#5c2a6e' '#f29e6d' '#203a4f' '#3d6d8c' 'Lighthouse'
scene "$holiday/Dunes.jpg" 2048 1152 '#4d8fd1' '#d8ecfa' '#c98e3b' '#f1c77c' 'Dunes'
scene "$holiday/Pier.jpg" 640 480 '#6d8fb0' '#cfe0ee' '#3b5a73' '#6f93ad' 'Pier'
scene "$holiday/Cliffs.jpg" 480 800 '#3f6e9e' '#b8d4ec' '#5b6b3a' '#93a861' 'Cliffs'
scene "$holiday/Boats.png" 800 600 '#1f5c99' '#86bff0' '#0f3b63' '#2f6f9f' 'Boats'
scene "$holiday/Shells.gif" 400 300 '#7a9cc2' '#dfe9f3' '#cfa97a' '#efd9b8' 'Shells'
scene "$holiday/Sunset.bmp" 640 400 '#3a1e5a' '#f08a4b' '#1a1030' '#4a2a55' 'Sunset'

# A day trip inside the holiday.
scene "$holiday/Day trip/Market.jpg" 1280 960 '#5b86b3' '#c6dbef' '#8a4b2a' '#c98d5c' 'Market'
scene "$holiday/Day trip/Castle.jpg" 600 900 '#2f5d8c' '#a6c8e8' '#4a5a3a' '#7f9460' 'Castle'

# Family pictures: a tall photograph, a PNG, a small BMP and a tiny icon.
family=$pictures/Family
scene "$family/Garden.jpg" 1200 1600 '#4b88c7' '#c5e0f7' '#2f6b2a' '#7fbf5a' 'Garden'
scene "$family/Kitchen.png" 640 480 '#9a7b5a' '#e8d8c0' '#6a4a30' '#a67c55' 'Kitchen'
scene "$family/Drawing.bmp" 320 240 '#f0e68c' '#fffbe0' '#8fbc8f' '#c8e6c8' 'Drawing'
scene "$family/Icon.png" 64 64 '#1b4f8a' '#7fb2e5' '#2e6b31' '#9ccf6a' 'I'
