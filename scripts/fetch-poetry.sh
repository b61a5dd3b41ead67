#!/usr/bin/env bash
# Fetches the poems the classics names come from (诗经, 楚辞, 唐诗三百首, 宋词三百首) once, from the
# npm package chinese-poetry at a pinned version, into a cache outside the source tree:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/namrix/chinese-poetry-2.0.1.tgz   the package as published
#   ${XDG_CACHE_HOME:-$HOME/.cache}/namrix/chinese-poetry-2.0.1/      the four books and the licence
#
# The build reads the folder (CMake's NAMRIX_POETRY_DIR); the repository holds no poem text.
#
#   fetch-poetry.sh                 fetch and extract, unless already done
#   fetch-poetry.sh --verify FILE   check FILE against the pinned integrity; a file that does not
#                                   match is deleted and the exit status is 1
#
# The package is trusted only through the integrity pinned here, the one the registry published
# for this version, checked with coreutils rather than taken from npm's word: a changed package,
# a changed registry or a changed cache is refused. npm runs no script of the package.
set -euo pipefail

version=2.0.1
integrity=sha512-KtYARvV7CWNtax0na9+Jn6PlhGgSoid7PWyDzXI4KsCEm2odZcqEQyval5koaLygZnM/EQ3lfJ//25K8p3uHNg==
members=(
    package/LICENSE
    package/dist/shijing/shijing.json
    package/dist/chuci/chuci.json
    package/dist/mengxue/tangshisanbaishou.json
    package/dist/songci/宋词三百首.json
)

cache="${XDG_CACHE_HOME:-$HOME/.cache}/namrix"
tarball="$cache/chinese-poetry-$version.tgz"
folder="$cache/chinese-poetry-$version"

integrity_of() {
    printf 'sha512-%s' "$(sha512sum -- "$1" | cut -d' ' -f1 | tr a-f A-F | basenc --base16 -d |
        base64 -w0)"
}

# Succeeds when the file is the pinned package; otherwise deletes it and fails.
verify() {
    local file=$1 actual
    actual=$(integrity_of "$file")
    if [ "$actual" != "$integrity" ]; then
        rm -f -- "$file"
        echo "fetch-poetry: $file is not chinese-poetry $version as published" >&2
        echo "fetch-poetry:   expected $integrity" >&2
        echo "fetch-poetry:   found    $actual" >&2
        echo "fetch-poetry: the file was deleted" >&2
        return 1
    fi
}

complete() {
    local member
    for member in "${members[@]}"; do
        [ -s "$folder/$member" ] || return 1
    done
}

if [ "${1-}" = --verify ]; then
    [ $# -eq 2 ] || { echo "usage: fetch-poetry.sh --verify FILE" >&2; exit 2; }
    verify "$2"
    exit
fi
[ $# -eq 0 ] || { echo "usage: fetch-poetry.sh [--verify FILE]" >&2; exit 2; }

if complete; then
    echo "fetch-poetry: chinese-poetry $version is in $folder"
    exit 0
fi

mkdir -p -- "$cache"
work=$(mktemp -d "$cache/.fetch.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

if [ ! -f "$tarball" ]; then
    command -v npm >/dev/null || { echo "fetch-poetry: npm is missing; run bash scripts/setup.sh" >&2; exit 1; }
    echo "fetch-poetry: fetching chinese-poetry $version (about 85 MB) with npm pack"
    (cd "$work" && npm pack --silent --ignore-scripts --pack-destination "$work" \
        "chinese-poetry@$version" >/dev/null)
    verify "$work/chinese-poetry-$version.tgz"
    mv -- "$work/chinese-poetry-$version.tgz" "$tarball"
else
    # A tarball already in the cache is checked again: the cache is not the registry.
    verify "$tarball"
fi

mkdir -- "$work/extract"
tar -xzf "$tarball" -C "$work/extract" --no-same-owner --no-same-permissions -- "${members[@]}"
rm -rf -- "$folder"
mv -T -- "$work/extract" "$folder"
complete
echo "fetch-poetry: chinese-poetry $version extracted into $folder"
