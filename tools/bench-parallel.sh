#!/usr/bin/env bash
# One list of clips converted four ways in one run, with the MPEG-4 640x480
# profile: the converter with --jobs 1, --jobs 2 and --jobs auto, and GNU
# parallel -j2 running the ffmpeg tool with the equivalent settings (those of
# tools/bench-engine.sh). Prints each wall time, the ratios the converter is
# held to, and checks that every output is whole.
#
#   tools/bench-parallel.sh [build folder, default build] [clips, default 8] [seconds each, default 10]
#
# Needs GNU parallel (apt-get install parallel) and the ffmpeg and ffprobe tools.
set -euo pipefail

build=${1:-build}
count=${2:-8}
seconds=${3:-10}
program="$build/bin/zelvane"
profile=1   # iPod MPEG4 640x480 AAC
command -v parallel > /dev/null || { echo "GNU parallel is missing: apt-get install parallel" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "making $count clips of $seconds s (640x480, H.264 and AAC)..."
ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x480:rate=25:duration=$seconds" \
  -f lavfi -i "aevalsrc=0.1*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=48000:d=$seconds" \
  -c:v libx264 -preset fast -b:v 2500k -c:a aac -b:a 160k "$work/clip.mp4"
clips=()
for ((i = 1; i <= count; i++)); do
  cp "$work/clip.mp4" "$work/clip$i.mp4"
  clips+=("$work/clip$i.mp4")
done

# What the engine does for the profile, as ffmpeg settings.
chain="scale=640:480:flags=bicubic,setsar=1,pad=640:480:0:0:black,setsar=1,fps=25/1,format=yuv420p"
audio="aresample=44100,aformat=sample_fmts=fltp:channel_layouts=stereo"
ffmpeg_mpeg4="-vf $chain -af $audio -c:v mpeg4 -profile:v 0 -level 4 -bf 0 -b:v 1200k -mbd rd -cmp 2"
ffmpeg_mpeg4+=" -subcmp 2 -trellis 1 -flags +mv4+global_header -tag:v mp4v -c:a aac -b:a 128k -f mp4"

now() { date +%s.%N; }
declare -A wall

# Every output there and as long as its clip (within a second).
check_outputs() {   # folder
  local file length whole=0
  for file in "$1"/*; do
    length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file" || echo 0)
    if [ "$(echo "$length >= $seconds - 1" | bc)" = 1 ]; then whole=$((whole + 1)); fi
  done
  [ "$whole" -eq "$count" ] || echo "  only $whole of $count outputs in $1 are whole" >&2
}

run_converter() {   # name, --jobs value
  local home="$work/home-$1" out="$work/out-$1" start
  mkdir -p "$home" "$out"
  echo "zelvane --batch --jobs $2..."
  start=$(now)
  ZELVANE_HOME="$home" "$program" --batch --jobs "$2" --profile "$profile" --output-folder "$out" "${clips[@]}" \
    > "$home/log.txt" 2>&1
  wall[$1]=$(echo "$(now) - $start" | bc)
  echo "  ${wall[$1]} s"
  check_outputs "$out"
}

run_parallel() {
  local out="$work/out-parallel" start
  mkdir -p "$out"
  echo "parallel -j2 ffmpeg..."
  start=$(now)
  # shellcheck disable=SC2086  # the settings are words on purpose
  printf '%s\n' "${clips[@]}" |
    parallel -j2 "ffmpeg -nostdin -y -v error -threads 0 -i {} $ffmpeg_mpeg4 $out/{/.}.mp4"
  wall[parallel]=$(echo "$(now) - $start" | bc)
  echo "  ${wall[parallel]} s"
  check_outputs "$out"
}

run_converter one 1
run_converter two 2
run_converter auto auto
run_parallel

ratio() { echo "scale=2; $1 / $2" | bc; }
printf '\n%d clips of %d s:\n' "$count" "$seconds"
printf '  --jobs 1     %6.1f s\n' "${wall[one]}"
printf '  --jobs 2     %6.1f s\n' "${wall[two]}"
printf '  --jobs auto  %6.1f s\n' "${wall[auto]}"
printf '  parallel -j2 %6.1f s\n' "${wall[parallel]}"
printf '  --jobs 2 / --jobs 1:        %s (target at most 0.85)\n' "$(ratio "${wall[two]}" "${wall[one]}")"
printf '  --jobs 2 / parallel -j2:    %s (target at most 1.10)\n' "$(ratio "${wall[two]}" "${wall[parallel]}")"
printf '  --jobs auto / --jobs 1:     %s\n' "$(ratio "${wall[auto]}" "${wall[one]}")"
printf '  --jobs auto / parallel -j2: %s\n' "$(ratio "${wall[auto]}" "${wall[parallel]}")"
