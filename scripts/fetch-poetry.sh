#!/usr/bin/env bash
# Fetches the poems the classics names come from (诗经, 楚辞, 唐诗三百首, 宋词三百首) once, from the
# npm package chinese-poetry at a pinned version, into a cache outside the source tree:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/namrix/chinese-poetry-2.0.1.tgz   the package as published
#   ${XDG_CACHE_HOME:-$HOME/.cache}/namrix/chinese-poetry-2.0.1/      the four books and the licence
#
# The build reads the folder (CMake's NAMRIX_POETRY_DIR); the repository holds no poem text.
#
#   fetch-poetry.sh                        fetch and extract, unless already done
#   fetch-poetry.sh --verify FILE          check FILE against the pinned integrity; a file that
#                                          does not match is deleted and the exit status is 1
#   fetch-poetry.sh --verify-folder DIR    check that DIR holds the five files as the package has
#                                          them; the build runs it before it reads them
#
# The package is trusted only through the integrity pinned here, the one the registry published
# for this version, checked with coreutils rather than taken from npm's word: a changed package,
# a changed registry or a changed cache is refused. npm runs no script of the package. The five
# files the build reads are trusted only through their hashes, pinned here too (taken from the
# package once it matched its integrity): an extracted folder is checked on every run, and one
# that does not match is deleted and extracted again from the checked package, never used.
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

# As sha512sum writes them, for sha512sum --check.
member_sums=(
    "fa745ff520414f8ab3b3793ba9c85659a5a5b8fac1b55ae6c6cb4c1b0ad8e314920fb1d86b6aab27646550dddd9963935141b52bc38b3f40eb3eefc44372111e  package/LICENSE"
    "879b3f0f3f70a5546c8f2620e027741b89269e218050e6de319af7dc2430d5bb937d4ea1e24aba52f98dffe644f87d6004b4ff98838b296b8e9cd905f972215a  package/dist/shijing/shijing.json"
    "efcb25805a4dbe0c4acfa83ef335ad81e98e9ed0a289c2ad8f2cbc0fa4afdacdd180398d5d011c73614d75abbed4c8c48a538c99399208555bbd4b20cafb778e  package/dist/chuci/chuci.json"
    "398aab2a61bbe31796d3b973703b24de93af9af6a81e0eb1600d6e9e0248e2673f2c4e911c080f5e16491fd37fa8e4ebff515e3159fb1ed7bbb286157cfb0d76  package/dist/mengxue/tangshisanbaishou.json"
    "286f8b3bec011ef2eb8dd07a917096cb890073593d9a32d1ea1037e206061973bbf0a923de35cb2e088e001578acd30debb6a2fc385dea11bab86d3f0caf2a65  package/dist/songci/宋词三百首.json"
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

# Succeeds when the folder holds each of the five files exactly as the package has it; a folder
# that merely looks complete may hold anything.
holds_members() {
    [ -d "$1" ] && (cd -- "$1" && printf '%s\n' "${member_sums[@]}" |
        sha512sum --check --strict --status)
}

if [ "${1-}" = --verify ]; then
    [ $# -eq 2 ] || { echo "usage: fetch-poetry.sh --verify FILE" >&2; exit 2; }
    verify "$2"
    exit
fi
if [ "${1-}" = --verify-folder ]; then
    [ $# -eq 2 ] || { echo "usage: fetch-poetry.sh --verify-folder DIR" >&2; exit 2; }
    if ! holds_members "$2"; then
        echo "fetch-poetry: $2 does not hold the files of chinese-poetry $version as published;" \
            "run bash scripts/fetch-poetry.sh to extract them again" >&2
        exit 1
    fi
    exit 0
fi
[ $# -eq 0 ] || { echo "usage: fetch-poetry.sh [--verify FILE | --verify-folder DIR]" >&2; exit 2; }

if holds_members "$folder"; then
    echo "fetch-poetry: chinese-poetry $version is in $folder"
    exit 0
fi
if [ -e "$folder" ]; then
    echo "fetch-poetry: $folder does not hold the files of chinese-poetry $version as published;" \
        "it was deleted, and they are extracted again from the checked package" >&2
    rm -rf -- "$folder"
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
if ! holds_members "$work/extract"; then
    echo "fetch-poetry: the files extracted from $tarball are not those of chinese-poetry $version" >&2
    exit 1
fi
rm -rf -- "$folder"
mv -T -- "$work/extract" "$folder"
echo "fetch-poetry: chinese-poetry $version extracted into $folder"
