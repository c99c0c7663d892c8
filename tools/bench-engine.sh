#!/usr/bin/env bash
# Compares kestrava with the ffmpeg tool doing the same work: the same
# 60-second 640x480 clip, converted with the converter's H.264 and MPEG-4
# command lines and with the equivalent ffmpeg settings, runs alternating.
# Prints the median wall time and processor time (user + system) of each,
# their ratios, and the peak memory. On a busy machine the processor time is
# the steadier of the two.
#
#   tools/bench-engine.sh [path/to/kestrava] [runs per tool, default 5]
set -euo pipefail

engine=${1:-build/bin/kestrava}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "making the 60 s 640x480 source clip..."
ffmpeg -v error -y -f lavfi -i testsrc2=size=640x480:rate=25:duration=60 \
  -f lavfi -i "aevalsrc=0.1*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=48000:d=60" \
  -c:v libx264 -preset fast -b:v 2500k -c:a aac -b:a 160k "$work/source.mp4"

# The video chain the engine builds for each case, given to ffmpeg as is.
chain640="trim=start=0.000000,setpts=PTS-0.000000/TB,scale=640:480:flags=bicubic,setsar=1,pad=640:480:0:0:black,setsar=1,fps=25/1,format=yuv420p"
chain320="trim=start=0.000000,setpts=PTS-0.000000/TB,scale=320:240:flags=bicubic,setsar=1,pad=320:240:0:0:black,setsar=1,fps=25/1,format=yuv420p"
audio="atrim=start=0.000000,asetpts=PTS-0.000000/TB,aresample=44100,aformat=sample_fmts=fltp:channel_layouts=stereo"

engine_h264=(-srate 44100 -vf scale=320:-2,harddup,expand=320:240:-1:-1:1
  -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=1200:vratetol=10:bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=1200:abitrate=128:v4mv:qpel:trell=lambda:mbd=1:vme=1
  -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames)
ffmpeg_h264=(-vf "$chain320" -af "$audio"
  -c:v libx264 -profile:v baseline -level 13 -bf 0 -g 500 -qmin 1 -qmax 31 -b:v 1200k -maxrate 1200k -bufsize 1200k
  -bt 10k -coder cavlc -trellis 1 -flags +bitexact+global_header -c:a aac -b:a 128k -f mp4)

engine_mpeg4=(-srate 44100 -vf scale=640:-2,harddup,expand=640:480:-1:-1:1
  -oac lavc -ovc lavc -lavcopts acodec=aac:abitrate=128:vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:subcmp=2:trell=yes:v4mv=yes:aic=2:vglobal=1:aglobal=1
  -ffourcc mp4v -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames)
ffmpeg_mpeg4=(-vf "$chain640" -af "$audio"
  -c:v mpeg4 -profile:v 0 -level 4 -bf 0 -b:v 1200k -mbd rd -cmp 2 -subcmp 2 -trellis 1 -flags +mv4+global_header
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

bench() {
  local name=$1; shift
  local -n engine_args=$1 ffmpeg_args=$2
  : > "$work/engine.txt"; : > "$work/ffmpeg.txt"
  for ((i = 1; i <= runs; i++)); do
    measure "$engine" "$work/source.mp4" "${engine_args[@]}" -o "$work/engine.mp4" >> "$work/engine.txt"
    measure ffmpeg -nostdin -y -v error -threads 0 -i "$work/source.mp4" "${ffmpeg_args[@]}" "$work/ffmpeg.mp4" >> "$work/ffmpeg.txt"
  done
  local et ft ec fc em fm
  et=$(column 1 engine); ft=$(column 1 ffmpeg)
  ec=$(column 2 engine); fc=$(column 2 ffmpeg)
  em=$(cut -d' ' -f3 "$work/engine.txt" | sort -n | tail -1); fm=$(cut -d' ' -f3 "$work/ffmpeg.txt" | sort -n | tail -1)
  printf '%-6s wall: kestrava %6.2f s, ffmpeg %6.2f s, ratio %s | cpu: %6.2f s, %6.2f s, ratio %s\n' \
    "$name" "$et" "$ft" "$(ratio "$et" "$ft")" "$ec" "$fc" "$(ratio "$ec" "$fc")"
  printf '       peak memory: kestrava %d KB, ffmpeg %d KB, ratio %s\n' "$em" "$fm" "$(ratio "$em" "$fm")"
  ls -l "$work/engine.mp4" "$work/ffmpeg.mp4" | awk '{ printf "       %s bytes  %s\n", $5, $9 }'
}

bench H.264 engine_h264 ffmpeg_h264
bench MPEG-4 engine_mpeg4 ffmpeg_mpeg4
