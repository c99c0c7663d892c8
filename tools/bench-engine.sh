#!/usr/bin/env bash
# Compares kestrava with the ffmpeg tool doing the same work in one run: each
# case converts one source with one of the converter's preset command lines
# and with the equivalent ffmpeg settings (the filter chain the engine builds,
# given to ffmpeg as is), the two runs alternating. Prints per case the median
# wall time and processor time (user + system) of each, their ratios, the
# ratio of the peak memory, the processor use of each (processor time over
# wall time, in cores), the sizes and the SSIM of each output against the
# source brought to the output's size by the same chain. On a busy machine
# the processor time is the steadier of the two.
#
#   tools/bench-engine.sh [path/to/kestrava] [runs per tool, default 5] [cases, default all]
#
# Cases (a comma-separated list picks some):
#   h264      640x480 H.264 60 s -> H.264 320x240
#   mpeg4     640x480 H.264 60 s -> MPEG-4 640x480
#   dvd       DVD-like MPEG-2 720x576 4:3 with AC-3, 60 s -> MPEG-4 640x480
#   hd-mpeg4  H.264 1280x720 30 s -> MPEG-4 320x240
#   hd-h264   H.264 1280x720 30 s -> H.264 320x240
set -euo pipefail

engine=${1:-build/bin/kestrava}
runs=${2:-5}
cases=${3:-h264,mpeg4,dvd,hd-mpeg4,hd-h264}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tone="aevalsrc=0.1*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=48000"

# Each source is made the first time a case needs it.
make_source() {
  local name=$1
  [[ -f "$work/$name" ]] && return
  echo "making the source $name..."
  case $name in
    vga.mp4)
      ffmpeg -v error -y -f lavfi -i testsrc2=size=640x480:rate=25:duration=60 -f lavfi -i "$tone:d=60" \
        -c:v libx264 -preset fast -b:v 2500k -c:a aac -b:a 160k "$work/$name" ;;
    dvd.mpg)
      ffmpeg -v error -y -f lavfi -i testsrc2=size=720x576:rate=25:duration=60 -f lavfi -i "$tone:d=60" \
        -target pal-dvd -aspect 4:3 "$work/$name" ;;
    hd.mp4)
      ffmpeg -v error -y -f lavfi -i testsrc2=size=1280x720:rate=25:duration=30 -f lavfi -i "$tone:d=30" \
        -c:v libx264 -preset fast -b:v 5000k -c:a aac -b:a 160k "$work/$name" ;;
  esac
}

# The video chain the engine builds for a picture scaled to $1x$2 and padded
# to $3x$4, centred, at 25 frames per second.
chain() {
  local x=$(( ($3 - $1) / 2 )) y=$(( ($4 - $2) / 2 ))
  echo "trim=start=0.000000,setpts=PTS-0.000000/TB,scale=$1:$2:flags=bicubic,setsar=1,pad=$3:$4:$x:$y:black,setsar=1,fps=25/1,format=yuv420p"
}
audio="atrim=start=0.000000,asetpts=PTS-0.000000/TB,aresample=44100,aformat=sample_fmts=fltp:channel_layouts=stereo"

# The converter's presets, and ffmpeg's settings for the same encoders.
scale320=(-vf scale=320:-2,harddup,expand=320:240:-1:-1:1)
scale640=(-vf scale=640:-2,harddup,expand=640:480:-1:-1:1)
engine_h264=(-srate 44100
  -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=1200:vratetol=10:bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=1200:abitrate=128:v4mv:qpel:trell=lambda:mbd=1:vme=1
  -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames)
ffmpeg_h264=(-c:v libx264 -profile:v baseline -level 13 -bf 0 -g 500 -qmin 1 -qmax 31 -b:v 1200k -maxrate 1200k -bufsize 1200k
  -bt 10k -coder cavlc -trellis 1 -flags +bitexact+global_header -c:a aac -b:a 128k -f mp4)
engine_mpeg4=(-srate 44100
  -oac lavc -ovc lavc -lavcopts acodec=aac:abitrate=128:vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:subcmp=2:trell=yes:v4mv=yes:aic=2:vglobal=1:aglobal=1
  -ffourcc mp4v -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames)
ffmpeg_mpeg4=(-c:v mpeg4 -profile:v 0 -bf 0 -b:v 1200k -mbd rd -cmp 2 -subcmp 2 -trellis 1 -flags +mv4+global_header
  -tag:v mp4v -c:a aac -b:a 128k -f mp4)

# Runs a command under /usr/bin/time; prints "wall-seconds cpu-seconds peak-kilobytes".
measure() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$@" > /dev/null 2>&1
  awk '{ print $1, $2 + $3, $4 }' "$work/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Median of field $1 of the runs in $work/$2.txt.
column() { cut -d' ' -f"$1" "$work/$2.txt" | median; }
ratio() { awk "BEGIN { printf \"%.3f\", $1 / $2 }"; }

# SSIM of output $1 against source $2 brought through the video chain $3.
ssim() {
  ffmpeg -nostdin -v info -i "$1" -i "$2" -lavfi "[1:v]$3[reference];[0:v][reference]ssim" -f null - 2>&1 |
    sed -n 's/.*SSIM.* All:\([0-9.]*\).*/\1/p'
}

# bench NAME SOURCE "W H PW PH" ENGINE-SCALE ENGINE-CODECS FFMPEG-CODECS
bench() {
  local name=$1 source=$work/$2 video
  read -r -a sizes <<< "$3"
  local -n engine_scale=$4 engine_codecs=$5 ffmpeg_codecs=$6
  make_source "$2"
  video=$(chain "${sizes[@]}")
  : > "$work/engine.txt"; : > "$work/ffmpeg.txt"
  for ((i = 1; i <= runs; i++)); do
    measure "$engine" "$source" "${engine_scale[@]}" "${engine_codecs[@]}" -o "$work/engine.mp4" >> "$work/engine.txt"
    measure ffmpeg -nostdin -y -v error -threads 0 -i "$source" -vf "$video" -af "$audio" "${ffmpeg_codecs[@]}" \
      "$work/ffmpeg.mp4" >> "$work/ffmpeg.txt"
  done
  local et ft ec fc em fm
  et=$(column 1 engine); ft=$(column 1 ffmpeg)
  ec=$(column 2 engine); fc=$(column 2 ffmpeg)
  em=$(cut -d' ' -f3 "$work/engine.txt" | sort -n | tail -1); fm=$(cut -d' ' -f3 "$work/ffmpeg.txt" | sort -n | tail -1)
  printf '%-8s wall: kestrava %6.2f s, ffmpeg %6.2f s, ratio %s | cpu: %6.2f s, %6.2f s, ratio %s\n' \
    "$name" "$et" "$ft" "$(ratio "$et" "$ft")" "$ec" "$fc" "$(ratio "$ec" "$fc")"
  printf '         cores busy: kestrava %s, ffmpeg %s | peak memory: kestrava %d KB, ffmpeg %d KB, ratio %s\n' \
    "$(ratio "$ec" "$et")" "$(ratio "$fc" "$ft")" "$em" "$fm" "$(ratio "$em" "$fm")"
  printf '         size: kestrava %d, ffmpeg %d bytes | SSIM: kestrava %s, ffmpeg %s\n' \
    "$(stat -c %s "$work/engine.mp4")" "$(stat -c %s "$work/ffmpeg.mp4")" \
    "$(ssim "$work/engine.mp4" "$source" "$video")" "$(ssim "$work/ffmpeg.mp4" "$source" "$video")"
}

for case_name in ${cases//,/ }; do
  case $case_name in
    h264)     bench "$case_name" vga.mp4 "320 240 320 240" scale320 engine_h264 ffmpeg_h264 ;;
    mpeg4)    bench "$case_name" vga.mp4 "640 480 640 480" scale640 engine_mpeg4 ffmpeg_mpeg4 ;;
    dvd)      bench "$case_name" dvd.mpg "640 480 640 480" scale640 engine_mpeg4 ffmpeg_mpeg4 ;;
    hd-mpeg4) bench "$case_name" hd.mp4 "320 180 320 240" scale320 engine_mpeg4 ffmpeg_mpeg4 ;;
    hd-h264)  bench "$case_name" hd.mp4 "320 180 320 240" scale320 engine_h264 ffmpeg_h264 ;;
    *) echo "unknown case $case_name" >&2; exit 2 ;;
  esac
done
