#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree and examines what a user would install:
# the fields apt reads, the program, and the desktop integration files, checked with the same
# validators that distributions and software centres use.
#
# Usage: check-deb.sh BUILD_DIR ICON_SIZE...  (CPACK=/path/to/cpack to choose the cpack binary)
#   ICON_SIZE: each size the icon is installed in, as the build lists them.
set -uo pipefail

app_id=io.github.quenlo.namrix
# The program cannot run without these; dpkg-shlibdeps must have found each in the program but
# libcurl4, which the program loads when it first analyses a name.
required_depends=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libcurl4)

die() {
    echo "check-deb: $*" >&2
    exit 2
}

(($# >= 2)) || die "usage: $0 BUILD_DIR ICON_SIZE..."
[[ -f $1/CPackConfig.cmake ]] || die "$1 is not a configured build tree (it has no CPackConfig.cmake)"
build_dir=$(cd "$1" && pwd)
shift
icon_sizes=("$@")

cpack=${CPACK:-cpack}
missing=()
for tool in "$cpack" dpkg dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli od readelf; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
((${#missing[@]} == 0)) ||
    die "missing tools: ${missing[*]} (Debian packages: cmake dpkg-dev desktop-file-utils appstream binutils)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
pass() {
    echo "PASS: $*"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
finish() {
    echo "check-deb: $passed passed, $failed failed"
    ((failed == 0))
    exit
}
# check DESCRIPTION COMMAND...: the command's output is shown only when it fails.
check() {
    local what=$1 out
    shift
    if out=$("$@" 2>&1); then
        pass "$what"
    else
        [[ -n $out ]] && printf '%s\n' "$out" | sed 's/^/    /'
        fail "$what"
    fi
}

# --- Build the package. Its own output directory keeps stale packages in the tree out of the way.
if (cd "$build_dir" && "$cpack" -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    pass "cpack -G DEB"
else
    sed 's/^/    /' "$work/cpack.log"
    fail "cpack -G DEB"
    finish
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
if ((${#debs[@]} != 1)); then
    fail "cpack made exactly one .deb (found ${#debs[@]})"
    finish
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

root=$work/root
if ! dpkg-deb -x "$deb" "$root" || ! dpkg-deb -c "$deb" >"$work/contents"; then
    fail "dpkg-deb can unpack $(basename "$deb")"
    finish
fi

# --- Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
check "Package is namrix" test "$(field Package)" = namrix
check "Architecture is $(dpkg --print-architecture)" test "$(field Architecture)" = "$(dpkg --print-architecture)"
depends=$(field Depends)
echo "Depends: $depends"
for dep in "${required_depends[@]}"; do
    check "Depends names $dep" grep -Eq "(^|, )$dep( |,|\$)" <<<"$depends"
done

# --- Files.
# Shows the paths outside /usr, and fails if there are any.
# shellcheck disable=SC2317 # called through check
all_under_usr() { ! awk '{ print $NF }' "$work/contents" | grep -Ev '^\./(usr/.*)?$'; }
check "every file is under /usr" all_under_usr

exe=$root/usr/bin/namrix
# shellcheck disable=SC2317 # called through check
is_program() { [[ -f $1 && -x $1 && $(od -An -c -N4 "$1" | tr -d ' ') == '177ELF' ]]; }
check "usr/bin/namrix is an executable program" is_program "$exe"
# The loader reads an empty run path entry as the current folder, and a relative one from it: a
# library planted there would run inside the program. Shows the offending entries, if any.
# shellcheck disable=SC2317 # called through check
run_path_is_absolute() {
    readelf -d "$1" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' | tr ':' '\n' |
        grep -v '^/' | sed 's/^$/(empty entry)/' | grep . && return 1
    return 0
}
check "usr/bin/namrix has no empty or relative run path entry" run_path_is_absolute "$exe"
while IFS= read -r -d '' built; do
    [[ $(od -An -c -N4 "$built" | tr -d ' ') == '177ELF' ]] || continue
    check "built ${built#"$build_dir"/} has no empty or relative run path entry" \
        run_path_is_absolute "$built"
done < <(find "$build_dir" -type f -perm -u+x ! -path '*/CMakeFiles/*' -print0)

copyright=$root/usr/share/doc/namrix/copyright
check "usr/share/doc/namrix/copyright names the poems' licence" grep -q "Copyright (c) 2016 JackeyGao" "$copyright"

desktop=$root/usr/share/applications/$app_id.desktop
check "desktop entry $app_id.desktop validates" desktop-file-validate "$desktop"
desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_cmd=$(desktop_key Exec)
exec_cmd=${exec_cmd%% *}
check "desktop entry runs a program the package ships (Exec=$exec_cmd)" test -x "$root/usr/bin/$exec_cmd"
check "desktop entry names the package's icon (Icon=$(desktop_key Icon))" test "$(desktop_key Icon)" = "$app_id"
check "desktop entry's action starts the program with the workbench open" \
    grep -qx "Exec=$exec_cmd --workbench" "$desktop"
workbench_desktop=$root/usr/share/applications/$app_id.workbench.desktop
check "desktop entry $app_id.workbench.desktop validates" desktop-file-validate "$workbench_desktop"
check "the menu's second entry is called Namrix 取名工作台" \
    grep -qx "Name=Namrix 取名工作台" "$workbench_desktop"
check "the menu's second entry starts the program with the workbench open" \
    grep -qx "Exec=$exec_cmd --workbench" "$workbench_desktop"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
check "metainfo $app_id.metainfo.xml validates" appstreamcli validate --no-net "$metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
check "metainfo launches a desktop entry the package ships ($launchable)" \
    test -n "$launchable" -a -f "$root/usr/share/applications/$launchable"
# Software centres show the newest release as the installed version; a forgotten entry shows an old one.
newest_release=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="\([^"]*\)"/\1/')
check "metainfo's newest release $newest_release is the package version $(field Version)" \
    test "$newest_release" = "$(field Version)"

# --- Icons: desktops pick a file by its folder's size, so each PNG must really be that size.
icons=$root/usr/share/icons/hicolor
check "scalable icon is an SVG" grep -q '<svg' "$icons/scalable/apps/$app_id.svg"
png_size() {
    # The PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
    local b
    read -r -a b <<<"$(od -An -tu1 -N24 "$1" | tr "\n" " ")"
    ((${#b[@]} == 24)) && ((b[1] == 80 && b[2] == 78 && b[3] == 71)) || return 1
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}
for size in "${icon_sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$app_id.png
    actual=$(png_size "$png" 2>/dev/null) || actual="not a PNG"
    check "${size}x${size} icon is a ${size}x${size} PNG ($actual)" test "$actual" = "${size}x${size}"
done

finish
