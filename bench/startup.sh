#!/usr/bin/env bash
# Compares the program's start-up with that of the least Qt Widgets window that shows Chinese
# text (bench/minimal_window.cpp), on the same virtual X display, run after run, alternately:
#   shown   from launch to the X server mapping the program's top-level window
#   painted from launch to the first drawing into that window (its content on screen)
#   memory  RSS and PSS after the window is shown and the program has sat idle for a moment
# It prints the medians of both programs and their ratios. The program may take at most 1.3
# times the window's time to be shown and painted, and at most 1.25 times its memory; the exit
# status is 1 when it takes more, 2 when the measuring itself failed.
#
# Usage: bench/startup.sh [BUILD_DIR]
#   BUILD_DIR defaults to build/ in the repository; build it as Release first:
#     cmake -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build
#   RUNS=15        runs of each program
#   IDLE_SECONDS=1 how long each program sits idle, shown, before its memory is read
#   REALTIME=1     runs the X server, the watcher and both programs at the lowest real-time
#                  priority where that is allowed (root, or CAP_SYS_NICE), so that builds and
#                  other work on the machine disturb the timings less; 0 runs them as ordinary
#                  processes. Niceness would not do: the kernel weighs it only within a session.
# Needs (Debian packages): xvfb python3 fonts-noto-cjk, and libxcb1 libxcb-damage0, which Qt's
# xcb platform already brings. Run it on a quiet machine: it measures wall time.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build}")
program=$build/src/app/namrix
minimal=$build/bench/namrix_minimal_window
runs=${RUNS:-15}
idle_seconds=${IDLE_SECONDS:-1}
realtime=${REALTIME:-1}

die() {
    echo "startup: $*" >&2
    exit 2
}

[[ -x $program ]] || die "no program at $program (build $build first, or pass the build folder)"
[[ -x $minimal ]] || die "no minimal window at $minimal (build the namrix_minimal_window target)"
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "RUNS must be a positive whole number, not '$runs'"
[[ $realtime == [01] ]] || die "REALTIME must be 0 or 1, not '$realtime'"
for tool in Xvfb python3; do
    command -v "$tool" >/dev/null 2>&1 || die "missing $tool (Debian packages: xvfb python3)"
done
fc-list ':lang=zh-cn' family 2>/dev/null | grep -q . ||
    die "no Chinese font installed: labels would be empty boxes (Debian package: fonts-noto-cjk)"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Both programs, the X server and the watcher share one scheduling, so the comparison stays fair
# whichever it is; the programs inherit it from the watcher.
priority=()
scheduling=ordinary
if [[ $realtime == 1 ]] && chrt --rr 1 true 2>/dev/null; then
    priority=(chrt --rr 1)
    scheduling="real-time round robin, priority 1"
fi

# A display of our own, no window manager: Xvfb picks a free display number and writes it.
"${priority[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || die "Xvfb did not start within 10 s"
display=:$(head -n1 "$work/display")

mkdir -m 700 "$work/runtime"


"${priority[@]}" python3 -u "$repo/bench/startup_measure.py" "$display" "$program" "$minimal" "$runs" \
    "$idle_seconds" "$work/runtime" "$scheduling"
