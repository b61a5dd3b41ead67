#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots from the real program on a virtual X display:
#   main-window.png    the main window after "生成名字" (generate names)
#   result-window.png  the result window for the first generated name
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
cat >"$work/site.py" <<'EOF'
import http.server
import os
import sys
import urllib.parse

PAGE = """<html><head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>{name} - 姓名分析</title></head>
<body>
<div id="header">姓名分析</div>
<table id="analysis" width="100%" border="1" cellspacing="0" cellpadding="6">
<tr><th colspan="3" bgcolor="#f3e2c7">「{name}」的姓名分析</th></tr>
<tr><td width="20%">天格</td><td width="15%">17</td><td>刚强之数，意志坚定，可成大业</td></tr>
<tr><td>人格</td><td>23</td><td>旭日东升之数，名利双收（大吉）</td></tr>
<tr><td>地格</td><td>15</td><td>福寿之数，温和雅量，家庭美满（大吉）</td></tr>
<tr><td>外格</td><td>9</td><td>智慧过人，宜稳中求进</td></tr>
<tr><td>总格</td><td>37</td><td>权威显达之数，忠实热诚（吉）</td></tr>
<tr><td>三才配置</td><td>金火土</td><td>基础安定，身心健康</td></tr>
<tr><td>综合评分</td><td colspan="2"><b>92 分</b></td></tr>
<tr><td colspan="3"><font color="#888888">示例页面：本截图由本地测试服务器提供，并非真实的分析结果。</font></td></tr>
</table>
<div id="footer">页脚</div>
</body></html>
"""


class Site(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path != "/xm/":
            self.send_error(404)
            return
        # The program sends the name as percent-encoded GBK.
        query = urllib.parse.parse_qs(url.query, encoding="gbk", errors="replace")
        name = query.get("q", [""])[0]
        body = PAGE.format(name=name).encode("gbk", errors="replace")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=gb2312")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Site)
# Written under another name and then renamed, so the port file never appears half written.
with open(sys.argv[1] + ".new", "w") as port_file:
    port_file.write(str(server.server_address[1]))
os.replace(sys.argv[1] + ".new", sys.argv[1])
server.serve_forever()
EOF
python3 "$work/site.py" "$work/port" &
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

# --- The program, kept away from the user's settings and files.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
    QT_QPA_PLATFORM=xcb NAMRIX_ANALYSIS_SITE=$site \
    "$binary" >"$work/namrix.log" 2>&1 &
namrix_pid=$!
pids+=("$namrix_pid")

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

wait_for 20 eval 'program_running && find_window "^QuenloNamrix\$" 407x255 >/dev/null' ||
    die "the main window did not appear"
main=$(find_window '^QuenloNamrix$' 407x255)

# Positions inside the window, as the main window lays its controls out.
xdotool mousemove --window "$main" 59 236 click 1   # 生成名字
xdotool mousemove 1000 750                          # no hover highlight in the picture
sleep 1
shoot "$main" main-window.png

# A double-click on the first name opens its analysis.
xdotool mousemove --window "$main" 50 21 click --repeat 2 --delay 120 1
xdotool mousemove 1000 750
wait_for 20 eval 'program_running && find_window "分析结果" 583x533 >/dev/null' ||
    die "the result window did not appear"
sleep 1
shoot "$(find_window '分析结果' 583x533)" result-window.png
