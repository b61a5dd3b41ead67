#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots from the real program on a virtual X display:
#   main-window.png       the main window after "生成名字" (generate names), each name's reading
#   name-tooltip.png      the tooltip of a generated name: reading, meanings, strokes, 五格, 三才
#   result-window.png     the result window for the first generated name
#   save-dialog.png       the dialog of "保存名字", in Chinese
#   list-warning.png      a list of 吴 with one-character names that holds a name with a red
#                         warning mark (吴才 sounds like 无才, 吴福 like 无福), generated again until one is in sight
#   tooltip-registration.png  the tooltip of a name made with the surname 陳, which is outside
#                         通用规范汉字表: registration may not take it, and its standard form is 陈
#   result-offline.png    the result window for a typed 杨伟 with the site out of reach
#   main-window-dark.png  the main window under qt6ct's "darker" colour scheme (when qt6ct is
#                         installed)
#   workbench.png         the workbench (取名工作台) with a 字辈 and every switch, and its names
#   workbench-classics.png  names drawn from 诗经 and 楚辞, each with its source
#   workbench-shortlist.png the shortlist with names from both and notes
#   workbench-comparison.png three names of the shortlist side by side
#   workbench-dark.png, workbench-large-font.png  the workbench under qt6ct's "darker" scheme and
#                         with a 20-point font (when qt6ct is installed)
# The analysis comes from a small local stand-in for the analysis site, so no network is needed
# and the picture does not depend on what the public site says today.
#
# Usage: scripts/screenshots.sh [NAMRIX_BINARY [OUTPUT_DIR]]
#   defaults: build/src/app/namrix and docs/screenshots, both relative to the repository.
# Needs (Debian packages): xvfb xdotool imagemagick python3 fonts-noto-cjk
# Builds nothing; build the program first.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath -m "${1:-$repo/build/src/app/namrix}")
out_dir=$(realpath -m "${2:-$repo/docs/screenshots}")

die() {
    echo "screenshots: $*" >&2
    exit 1
}

[[ -x $binary ]] || die "no program at $binary (build it first, or pass its path)"
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null 2>&1 ||
        die "missing $tool (Debian packages: xvfb xdotool imagemagick python3 fonts-noto-cjk)"
done
fc-list ':lang=zh-cn' family 2>/dev/null | grep -q . ||
    die "no Chinese font installed: the windows would show empty boxes (Debian package: fonts-noto-cjk)"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# waits up to SECONDS for COMMAND to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# --- The stand-in analysis site: GBK pages like the real one, with the analysis between the
# markers the program cuts at, and the asked-for name written into the page.
python3 "$repo/scripts/standin_site.py" "$work/port" &
pids+=($!)
wait_for 10 test -s "$work/port" || die "the stand-in analysis site did not start"
site="http://127.0.0.1:$(cat "$work/port")"

# --- A virtual display on a free number, which Xvfb picks and reports itself.
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
wait_for 10 test -s "$work/display" || die "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# --- The program, kept away from the user's settings and files; extra variables for the run
# may be given, and arguments for the program in program_args. Sets namrix_pid.
program_args=()
mkdir -p "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
start_program() {
    (cd "$work/home" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb NAMRIX_ANALYSIS_SITE="$site" "$@" \
        "$binary" "${program_args[@]}" >"$work/namrix.log" 2>&1) &
    namrix_pid=$!
    pids+=("$namrix_pid")
}
stop_program() {
    kill "$namrix_pid" 2>/dev/null || true
    wait "$namrix_pid" 2>/dev/null || true
}

# The id of the visible window whose title matches the pattern and whose size is WIDTHxHEIGHT.
find_window() {
    # shellcheck disable=SC2034 # getwindowgeometry --shell sets them all
    local pattern=$1 size=$2 id WINDOW X Y WIDTH HEIGHT SCREEN
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [[ ${WIDTH}x${HEIGHT} == "$size" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# Saves what the display shows of a window: the screen, cut to the window's rectangle.
shoot() {
    # shellcheck disable=SC2034 # getwindowgeometry --shell sets them all
    local id=$1 file=$2 WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png"
    mkdir -p "$out_dir"
    convert "$work/shot.png" -strip "$out_dir/$file"
    echo "screenshots: wrote $out_dir/$file (${WIDTH}x${HEIGHT})"
}
program_running() {
    kill -0 "$namrix_pid" 2>/dev/null || die "the program exited: $(cat "$work/namrix.log")"
}

main_window() {
    wait_for 20 eval 'program_running && find_window "^QuenloNamrix\$" 407x255 >/dev/null' ||
        die "the main window did not appear"
    find_window '^QuenloNamrix$' 407x255
}

start_program
main=$(main_window)

# Positions inside the window, as the main window lays its controls out.
xdotool mousemove --window "$main" 59 236 click 1   # 生成名字
xdotool mousemove 1000 750                          # no hover highlight in the picture
sleep 1
shoot "$main" main-window.png

# Resting the pointer on the second name shows what the program knows of it.
xdotool mousemove --window "$main" 50 39
sleep 2
# shellcheck disable=SC2034 # getwindowgeometry --shell sets them all
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "520x360+${X}+${Y}" +repage "$work/shot.png"
convert "$work/shot.png" -strip "$out_dir/name-tooltip.png"
echo "screenshots: wrote $out_dir/name-tooltip.png"
xdotool mousemove 1000 750
sleep 1

# A double-click on the first name opens its analysis.
xdotool mousemove --window "$main" 50 21 click --repeat 2 --delay 120 1
xdotool mousemove 1000 750
wait_for 20 eval 'program_running && find_window "分析结果" 583x533 >/dev/null' ||
    die "the result window did not appear"
sleep 1
shoot "$(find_window '分析结果' 583x533)" result-window.png

# Back, then "保存名字": the standard save dialog, in Chinese.
xdotool key Escape
wait_for 10 eval '! find_window "分析结果" 583x533 >/dev/null' || die "the result window stayed open"
xdotool mousemove --window "$main" 347 236 click 1 # 保存名字
xdotool mousemove 1000 750
save_dialog=
wait_for 20 eval 'save_dialog=$(xdotool search --onlyvisible --name "^QuenloNamrix\$" | grep -vx "$main" | head -n 1); [[ -n $save_dialog ]]' ||
    die "the save dialog did not appear"
sleep 1
shoot "$save_dialog" save-dialog.png
xdotool key Escape

# Surname 吴, length 1: names such as 吴勇 (无用) and 吴贵 (乌龟) come up often.
xdotool mousemove --window "$main" 82 203 click 1 key ctrl+a # 编辑框1
xdotool type --delay 100 吴
xdotool mousemove --window "$main" 274 203 click 1 # 组合框1
sleep 0.5
xdotool key Down Return # from "2" to "1"
# The mark is the only red in the window.
red_pixels() {
    convert "$1" -fuzz 12% -fill black +opaque "rgb(200,30,30)" -fill white \
        -opaque "rgb(200,30,30)" -format "%[fx:round(mean*w*h)]" info:
}
marked=
for _ in $(seq 60); do
    xdotool mousemove --window "$main" 59 236 click 1 # 生成名字
    xdotool mousemove 1000 750
    sleep 0.4
    shoot "$main" list-warning.png >/dev/null
    if (($(red_pixels "$out_dir/list-warning.png") > 30)); then
        marked=yes
        break
    fi
done
[[ -n $marked ]] || die "no name with a warning came up in 60 runs"
echo "screenshots: wrote $out_dir/list-warning.png"

# Surname 陳, a traditional form typed in: the tooltip warns that registration may not take it.
xdotool mousemove --window "$main" 82 203 click 1 key ctrl+a # 编辑框1
xdotool type --delay 100 陳
xdotool mousemove --window "$main" 59 236 click 1 # 生成名字
xdotool mousemove 1000 750
sleep 0.5
xdotool mousemove --window "$main" 50 21
sleep 2
# shellcheck disable=SC2034 # getwindowgeometry --shell sets them all
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "600x250+${X}+${Y}" +repage "$work/shot.png"
convert "$work/shot.png" -strip "$out_dir/tooltip-registration.png"
echo "screenshots: wrote $out_dir/tooltip-registration.png"
stop_program

# A typed name analysed with the site out of reach: the program's own analysis.
site=http://127.0.0.1:9 start_program
main=$(main_window)
xdotool mousemove --window "$main" 59 236 click 1    # 生成名字
xdotool mousemove --window "$main" 50 21 click 1 click 3 # select a name, open the menu
sleep 0.5
xdotool key Down Down Return # 分析指定姓名
wait_for 10 eval 'xdotool search --onlyvisible --name "^指定姓名分析\$" >/dev/null' ||
    die "the input box did not appear"
xdotool type --delay 100 杨伟
xdotool key Return
xdotool mousemove 1000 750
wait_for 20 eval 'program_running && find_window "分析结果" 583x533 >/dev/null' ||
    die "the offline result window did not appear"
sleep 1
shoot "$(find_window '分析结果' 583x533)" result-offline.png
stop_program

# The list under a dark colour scheme, where it used to show white names on white.
if [[ -e $(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes/libqt6ct.so ]]; then
    mkdir -p "$work/home/.config/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\nstyle=Fusion\n' \
        >"$work/home/.config/qt6ct/qt6ct.conf"
    start_program QT_QPA_PLATFORMTHEME=qt6ct
    main=$(main_window)
    xdotool mousemove --window "$main" 59 236 click 1 # 生成名字
    xdotool mousemove 1000 750
    sleep 1
    shoot "$main" main-window-dark.png
    stop_program
else
    echo "screenshots: no dark-scheme picture: qt6ct is not installed (Debian package qt6ct)"
fi

# --- The workbench, driven by the keyboard as its controls' mnemonics allow: its layout follows
# the desktop's font, so no position inside it is fixed.
workbench_window() {
    local id
    wait_for 20 eval 'program_running && id=$(xdotool search --onlyvisible --name "取名工作台\$" | head -n 1); [[ -n $id ]]' ||
        die "the workbench did not appear"
    echo "$id"
}
# Asks for names with Enter and waits for them.
workbench_generate() {
    xdotool key Return
    sleep 1.5
}
# Ticks the six switches: from 排除用字, the next six places of the Tab order.
# 避开谐音 and 只用规范汉字 start on: the four between them are ticked.
workbench_tick_every_switch() {
    xdotool key alt+x Tab
    for _ in 1 2 3 4; do
        xdotool key Tab space
    done
}

rm -rf "$work/home/.local/share/namrix"
program_args=(--workbench)
start_program
workbench=$(workbench_window)
xdotool windowactivate --sync "$workbench" 2>/dev/null || true
xdotool key alt+z && xdotool type --delay 100 思 # 字辈 思, in the first place
workbench_tick_every_switch
workbench_generate
shoot "$workbench" workbench.png
# Two names to the shortlist: the first two rows, by Space.
xdotool key alt+r space Down space

# From 诗经 and 楚辞, for a girl, without the 字辈.
xdotool key alt+d                       # 来源: 诗文典籍 (诗经 and 楚辞 ticked)
xdotool key alt+z ctrl+a BackSpace      # no 字辈
xdotool key alt+g Down                  # 性别: 女
workbench_generate
shoot "$workbench" workbench-classics.png
xdotool key alt+r space

# Notes on two names, typed into 备注 (the sixth column).
xdotool key alt+k Home Right Right Right Right Right F2
xdotool type --delay 80 奶奶喜欢
xdotool key Return Down F2
xdotool type --delay 80 读起来响亮
xdotool key Return
sleep 0.5
shoot "$workbench" workbench-shortlist.png

# The three side by side: all selected, then 对比, five places after the list in the Tab order.
xdotool key alt+k ctrl+a Tab Tab Tab Tab Tab space
comparison=
wait_for 10 eval 'comparison=$(xdotool search --onlyvisible --name "名字对比" | head -n 1); [[ -n $comparison ]]' ||
    die "the comparison did not appear"
sleep 1
shoot "$comparison" workbench-comparison.png
stop_program

if [[ -e $(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes/libqt6ct.so ]]; then
    mkdir -p "$work/home/.config/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\nstyle=Fusion\n' \
        >"$work/home/.config/qt6ct/qt6ct.conf"
    start_program QT_QPA_PLATFORMTHEME=qt6ct
    workbench=$(workbench_window)
    workbench_tick_every_switch
    workbench_generate
    shoot "$workbench" workbench-dark.png
    stop_program

    printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="Noto Sans CJK SC,20,-1,5,50,0,0,0,0,0"\n' \
        >"$work/home/.config/qt6ct/qt6ct.conf"
    start_program QT_QPA_PLATFORMTHEME=qt6ct
    workbench=$(workbench_window)
    workbench_generate
    shoot "$workbench" workbench-large-font.png
    stop_program
else
    echo "screenshots: no dark-scheme or large-font workbench: qt6ct is not installed (Debian package qt6ct)"
fi
