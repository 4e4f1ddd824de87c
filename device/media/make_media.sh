#!/usr/bin/env bash
# Makes the sample media of the device image's SD card, and the small
# media fixtures of the tests, from tones, patterns and covers of our own.
#
#   make_media.sh SD_ROOT FIXTURES_DIR
#
# with FFMPEG, CONVERT, ASF_PICTURE, FONT and FONT_BOLD in the environment.
# A file is made again only when it is missing or older than this script or
# the picture tool, so an unchanged build costs nothing.
set -euo pipefail

sd=${1:?usage: make_media.sh SD_ROOT FIXTURES_DIR}
fixtures=${2:?usage: make_media.sh SD_ROOT FIXTURES_DIR}
: "${FFMPEG:?}" "${CONVERT:?}" "${ASF_PICTURE:?}" "${FONT:?}" "${FONT_BOLD:?}"

script=$0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stale FILE: true when FILE has to be made.
stale() {
    [ ! -s "$1" ] || [ "$1" -ot "$script" ] || [ "$1" -ot "$ASF_PICTURE" ]
}

ffmpeg_quiet() {
    "$FFMPEG" -hide_banner -loglevel error -nostdin -y "$@"
}

# Files are made beside their target and moved in whole.
commit() {
    mkdir -p "$(dirname "$2")"
    mv -f "$1" "$2"
}

# cover OUT.jpg FROM TO LINE1 LINE2: a 300x300 cover, a gradient with two
# lines of text.
cover() {
    "$CONVERT" -size 300x300 "gradient:$2-$3" \
        -font "$FONT_BOLD" -fill white -pointsize 34 -gravity center -annotate +0-30 "$4" \
        -font "$FONT" -pointsize 22 -annotate +0+30 "$5" \
        -quality 85 "$1"
}

# song OUT.mp3 COVER.jpg SECONDS EXPRESSION TITLE ARTIST ALBUM TRACK YEAR GENRE:
# stereo 128 kbit/s with an ID3v2.3 tag and the cover as its front picture.
song() {
    local out=$1
    stale "$out" || return 0
    ffmpeg_quiet -f lavfi -i "aevalsrc=$4:s=44100:d=$3" -i "$2" \
        -map 0:a -map 1:v -c:a libmp3lame -b:a 128k -c:v copy -id3v2_version 3 \
        -metadata title="$5" -metadata artist="$6" -metadata album="$7" \
        -metadata track="$8" -metadata date="$9" -metadata genre="${10}" \
        -metadata:s:v title="Album cover" -metadata:s:v comment="Cover (front)" \
        "$work/song.mp3"
    commit "$work/song.mp3" "$out"
}

# Cinepak with one strip in every frame: once a clip's frames change their
# number of strips, Wine's Cinepak decoder loses blocks of 4,680 bytes with
# every frame it decodes (1.3 MB a play of the countdown, in the process
# that plays it).
cinepak=(-c:v cinepak -min_strips 1 -max_strips 1)

# clip OUT.avi SECONDS VIDEO_SOURCE AUDIO_EXPRESSION [ffmpeg output options]:
# MS Video 1 frames and 16-bit PCM sound, unless the options say otherwise.
clip() {
    local out=$1 seconds=$2 video=$3 audio=$4
    shift 4
    stale "$out" || return 0
    ffmpeg_quiet -f lavfi -i "$video" -f lavfi -i "aevalsrc=$audio:s=22050:d=$seconds" \
        -t "$seconds" -c:v msvideo1 -c:a pcm_s16le -ac 1 "$@" "$work/clip.avi"
    commit "$work/clip.avi" "$out"
}

# text OUT: the text of standard input, in UTF-8, or CP949 with "cp949".
text() {
    local out=$1
    if ! stale "$out"; then
        cat >/dev/null
        return 0
    fi
    if [ "${2:-}" = cp949 ]; then
        iconv -f UTF-8 -t CP949 >"$work/text"
    else
        cat >"$work/text"
    fi
    commit "$work/text" "$out"
}

music=$sd/Music
movie=$sd/Movie

# Music: two songs of one album with its cover, a song with Korean tags, a
# WMA with its cover as a WM/Picture, and a plain WAV.
cover "$work/night.jpg" '#16305c' '#5fa8d3' 'Night Drive' 'Aurora Lanes'
song "$music/Aurora Lanes/Night Drive/01 Night Drive.mp3" "$work/night.jpg" 8 \
    "'0.25*sin(2*PI*220*t)*(0.7+0.3*sin(2*PI*2*t))|0.25*sin(2*PI*277*t)*(0.7+0.3*sin(2*PI*2*t))'" \
    'Night Drive' 'Aurora Lanes' 'Night Drive' 1 2009 Pop
song "$music/Aurora Lanes/Night Drive/02 Harbour Lights.mp3" "$work/night.jpg" 7 \
    "'0.25*sin(2*PI*330*t)*(0.6+0.4*sin(2*PI*3*t))|0.25*sin(2*PI*392*t)*(0.6+0.4*sin(2*PI*3*t))'" \
    'Harbour Lights' 'Aurora Lanes' 'Night Drive' 2 2009 Pop
cover "$work/first.jpg" '#8a2b0e' '#f2a541' '첫 빛' '서울 시그널'
song "$music/서울 시그널/첫 빛/01 첫 빛.mp3" "$work/first.jpg" 6 \
    "'0.3*sin(2*PI*523*t)*exp(-2*mod(t,1))|0.3*sin(2*PI*659*t)*exp(-2*mod(t,1))'" \
    '첫 빛' '서울 시그널' '첫 빛' 1 2011 Ballad

wma="$music/Road Trip/Coastline.wma"
if stale "$wma"; then
    cover "$work/coast.jpg" '#0d4d3a' '#8fd694' 'Coastline' 'Road Trip Band'
    ffmpeg_quiet -f lavfi -i "aevalsrc='0.3*sin(2*PI*294*t)|0.3*sin(2*PI*370*t)':s=44100:d=7" \
        -c:a wmav2 -b:a 64k -metadata title=Coastline -metadata artist='Road Trip Band' \
        -metadata album='Road Trip' "$work/plain.wma"
    "$ASF_PICTURE" "$work/plain.wma" "$work/coast.jpg" "$work/coast.wma"
    commit "$work/coast.wma" "$wma"
fi

chime="$music/Sounds/Chime.wav"
if stale "$chime"; then
    ffmpeg_quiet -f lavfi \
        -i "aevalsrc='0.4*sin(2*PI*880*t)*exp(-3*t)|0.4*sin(2*PI*1320*t)*exp(-3*t)':s=44100:d=3" \
        -c:a pcm_s16le "$work/chime.wav"
    commit "$work/chime.wav" "$chime"
fi

# Movies: a countdown with SubRip subtitles, a moving pattern with SAMI
# subtitles in the ANSI code page, and colour bars. The countdown is in
# Cinepak: MS Video 1 leaves each digit's ghost behind the next one over
# the slowly changing ground.
clip "$movie/Clips/Countdown.avi" 6 \
    "color=c=0x204060:s=320x240:r=15,hue=h=60*t,drawtext=fontfile=$FONT_BOLD:text='%{eif\:6-t\:d}':fontsize=140:fontcolor=white:x=(w-tw)/2:y=(h-th)/2" \
    "'0.4*sin(2*PI*660*t)*lt(mod(t\,1)\,0.15)'" "${cinepak[@]}"
text "$movie/Clips/Countdown.srt" <<'EOF'
1
00:00:00,500 --> 00:00:02,000
Six... five...

2
00:00:02,500 --> 00:00:04,000
Four, three,
two...

3
00:00:04,500 --> 00:00:05,800
Lift off!
EOF

clip "$movie/Trips/Day 1/Harbour.avi" 5 "testsrc2=s=240x180:r=10" \
    "'0.2*sin(2*PI*440*t)*(0.5+0.5*sin(2*PI*0.5*t))'"
text "$movie/Trips/Day 1/Harbour.smi" cp949 <<'EOF'
<SAMI>
<HEAD>
<TITLE>Harbour</TITLE>
<STYLE TYPE="text/css">
<!--
P { font-family: sans-serif; }
.KRCC { Name: Korean; lang: ko-KR; }
-->
</STYLE>
</HEAD>
<BODY>
<SYNC Start=500><P Class=KRCC>항구에 도착했어요<br>We reached the harbour
<SYNC Start=2500><P Class=KRCC>&nbsp;
<SYNC Start=3000><P Class=KRCC>배가 들어옵니다
<SYNC Start=4500><P Class=KRCC>&nbsp;
</BODY>
</SAMI>
EOF

clip "$movie/Colour Bars.avi" 4 "smptebars=s=320x240:r=10" "'0.3*sin(2*PI*1000*t)'"

# The tests' own fixtures: known colours a second apart, a picture red on
# its left half and blue on its right, the platform's other video
# decoders, MP3 sound in a clip, and a short tagged song.
mkdir -p "$fixtures"
clip "$fixtures/colours.avi" 2 \
    "color=c=red:s=160x120:r=10:d=0.5[a];color=c=lime:s=160x120:r=10:d=0.5[b];color=c=blue:s=160x120:r=10:d=0.5[c];color=c=white:s=160x120:r=10:d=0.5[d];[a][b][c][d]concat=n=4" \
    "'0.5*sin(2*PI*1000*t)'"
clip "$fixtures/halves.avi" 2 \
    "color=c=blue:s=160x120:r=10:d=2[b];color=c=red:s=80x120:r=10:d=2[r];[b][r]overlay=0:0" \
    "'0.5*sin(2*PI*500*t)'"
clip "$fixtures/cinepak_mp3.avi" 2 "testsrc2=s=160x120:r=10" "'0.5*sin(2*PI*440*t)'" \
    "${cinepak[@]}" -c:a libmp3lame -b:a 64k
clip "$fixtures/uncompressed.avi" 1 "color=c=yellow:s=80x60:r=5" "'0.5*sin(2*PI*880*t)'" \
    -c:v rawvideo -pix_fmt bgr24
cover "$work/tone.jpg" '#333333' '#999999' 'Tone' 'Fixture'
song "$fixtures/tone.mp3" "$work/tone.jpg" 3 "'0.5*sin(2*PI*440*t)|0.5*sin(2*PI*440*t)'" \
    'Tone' 'Fixture' 'Fixtures' 1 2024 Test
