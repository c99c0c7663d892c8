#!/usr/bin/env bash
# One batch over a list of clips against the same list split over two
# converters running side by side, each with its own home (ZELVANE_HOME), so
# each has its own exchange files and sees only its own engines. Prints the
# wall time of both ways and their ratio.
#
#   tools/bench-parallel.sh [build folder, default build] [clips, default 12] [seconds each, default 20]
#
# A user does the same with two homes:
#   ZELVANE_HOME=~/.zelvane-a zelvane --batch --output-folder OUT first-half... &
#   ZELVANE_HOME=~/.zelvane-b zelvane --batch --output-folder OUT second-half... &
#   wait
set -euo pipefail

build=${1:-build}
count=${2:-12}
seconds=${3:-20}
program="$build/bin/zelvane"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "making $count clips of $seconds s (640x480, H.264 and AAC)..."
ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x480:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$seconds" \
  -c:v libx264 -preset fast -b:v 2000k -c:a aac -b:a 128k "$work/clip.mp4"
clips=()
for ((i = 1; i <= count; i++)); do
  cp "$work/clip.mp4" "$work/clip$i.mp4"
  clips+=("$work/clip$i.mp4")
done
half=$((count / 2))

now() { date +%s.%N; }

run_batch() {   # home, output folder, files...
  local home=$1 out=$2
  shift 2
  mkdir -p "$home"
  ZELVANE_HOME="$home" "$program" --batch --output-folder "$out" "$@" > "$home/log.txt" 2>&1
}

echo "one batch of $count clips..."
start=$(now)
run_batch "$work/one" "$work/out-one" "${clips[@]}"
one=$(echo "$(now) - $start" | bc)

echo "two batches of $half and $((count - half)) clips side by side..."
start=$(now)
run_batch "$work/a" "$work/out-two" "${clips[@]:0:half}" &
first=$!
run_batch "$work/b" "$work/out-two" "${clips[@]:half}" &
second=$!
wait "$first"
wait "$second"
two=$(echo "$(now) - $start" | bc)

converted=$(ls "$work/out-two" | wc -l)
printf 'one batch: %.1f s; two homes side by side: %.1f s (%d outputs); ratio %.2f\n' \
  "$one" "$two" "$converted" "$(echo "$two / $one" | bc -l)"
