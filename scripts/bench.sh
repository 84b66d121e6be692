#!/usr/bin/env bash
# Runs every benchmark program, the simulator and the window, and prints one table (name, median, unit)
# so that two builds can be compared in one run each: scripts/bench.sh [build dir, default build/release].
# Window figures need xvfb-run (or a display); without one they are left out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
export SDL_AUDIODRIVER=dummy

# Everything runs inside one virtual display when there is no real one, so that the window's cold start
# does not include starting the display.
if [[ -z "${DISPLAY:-}" && -z "${RW_BENCH_NESTED:-}" ]] && command -v xvfb-run >/dev/null; then
  RW_BENCH_NESTED=1 exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "${BASH_SOURCE[0]}" "$build"
fi
have_display() { [[ -n "${DISPLAY:-}" ]]; }
have_display || echo "no display and no xvfb-run: window figures left out" >&2

work="$(mktemp -d /tmp/ringward-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT
rows="$work/rows.tsv"
: >"$rows"
row() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$rows"; }

# Google Benchmark programs: the median of each benchmark's repetitions (5 unless it fixes its own), and
# the median of each counter it reports.
for program in "$build"/bench_*; do
  [[ -x "$program" ]] || continue
  name="$(basename "$program")"
  if [[ "$name" == bench_sdl* ]]; then have_display || continue; fi
  echo "running $name" >&2
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$work/$name.json" --benchmark_out_format=json >/dev/null 2>&1 ||
    echo "$name failed" >&2
  [[ -s "$work/$name.json" ]] || continue
  python3 - "$work/$name.json" "$name" >>"$rows" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
program = sys.argv[2]
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "family_index",
        "per_family_instance_index", "label", "error_occurred", "error_message"}
runs = data.get("benchmarks", [])
has_median = {b["run_name"] for b in runs if b.get("aggregate_name") == "median"}
for b in runs:
    if b.get("error_occurred"):
        print(f"{program}/{b['run_name']}\tskipped\t{b.get('error_message', '')}")
        continue
    if b["run_name"] in has_median and b.get("aggregate_name") != "median":
        continue
    name = f"{program}/{b['run_name']}"
    unit = b.get("time_unit", "ns")
    if b.get("label"):
        print(f"{name} label\t{b['label']}\t-")
    print(f"{name} real\t{b['real_time']:.4g}\t{unit}")
    print(f"{name} cpu\t{b['cpu_time']:.4g}\t{unit}")
    for key, value in b.items():
        if key not in skip and isinstance(value, (int, float)):
            print(f"{name} {key}\t{value:.6g}\tcount")
EOF
done

# The simulator: 720 game seconds at speed 1 for seeds 1 to 5, and once at speed 10.
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
sim_rate() { "$build/ringward-sim" --quiet "$@" 2>/dev/null | awk '/simulated to wall:/ {sub("x","",$4); print $4}'; }
if [[ -x "$build/ringward-sim" ]]; then
  echo "running ringward-sim" >&2
  for seed in 1 2 3 4 5; do sim_rate --seconds 720 --seed "$seed"; done | median >"$work/sim1"
  row "ringward-sim 720 s speed 1 (seeds 1-5)" "$(cat "$work/sim1")" "game s per wall s"
  for seed in 1 2 3; do sim_rate --seconds 720 --seed "$seed" --speed 10; done | median >"$work/sim10"
  row "ringward-sim 720 s speed 10 (seeds 1-3)" "$(cat "$work/sim10")" "game s per wall s"
  # The automatic player's 30-day balance run, once at its default speed and once at speed 10.
  for speed in 1 10; do
    "$build/ringward-sim" --quiet --days 30 --seed 1 --speed "$speed" 2>/dev/null >"$work/days$speed.txt" || true
    row "ringward-sim --days 30 --seed 1 speed $speed wall" \
      "$(awk '/^wall seconds:/ {print $3}' "$work/days$speed.txt")" "s"
    row "ringward-sim --days 30 --seed 1 speed $speed" \
      "$(awk '/^game seconds per wall second:/ {print $6}' "$work/days$speed.txt")" "game s per wall s"
  done
fi

# The window at 1080x1920 with each renderer, and at the default 540x960 as chosen ("auto" draws in
# software on a display without GPU drawing, such as xvfb's, up to a million pixels): cold start to the
# first drawn frame (the whole process: start, one frame, save and exit), and the peak resident memory of
# 600 paced frames through boot into the battle.
if [[ -x "$build/ringward" ]] && have_display; then
  echo "running ringward (window)" >&2
  for config in "1080 1920 auto" "1080 1920 accelerated" "1080 1920 software" "540 960 auto"; do
    read -r width height renderer <<<"$config"
    label="ringward window ${width}x$height ($renderer)"
    for i in 1 2 3; do
      rm -rf "$work/start-data"
      /usr/bin/time -f '%e' -o "$work/start.time" "$build/ringward" --width "$width" --height "$height" \
        --renderer "$renderer" --data-dir "$work/start-data" --frames 1 >/dev/null 2>&1
      awk '{print $1 * 1000}' "$work/start.time"
    done | median >"$work/start.ms"
    row "$label cold start to first frame" "$(cat "$work/start.ms")" "ms"
    rm -rf "$work/rss"
    /usr/bin/time -f '%M %e' -o "$work/rss.time" "$build/ringward" --width "$width" --height "$height" \
      --renderer "$renderer" --data-dir "$work/rss" --frames 600 --press "Accept@60" --press "Start Button@200" \
      >/dev/null 2>&1
    read -r kb seconds <"$work/rss.time"
    row "$label 600 frames peak RSS" "$(awk -v k="$kb" 'BEGIN {printf "%.1f", k / 1024}')" "MB"
    row "$label 600 frames wall" "$seconds" "s"
  done
fi

printf '%-72s %14s  %s\n' "name" "median" "unit"
sort -t $'\t' -k1,1 "$rows" | awk -F '\t' '{printf "%-72s %14s  %s\n", $1, $2, $3}'
