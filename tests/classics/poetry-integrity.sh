#!/usr/bin/env bash
# The set-up trusts the poems only as the package published: fetch-poetry.sh --verify refuses and
# deletes a changed package and keeps the right one, and an extracted folder is used only when
# its files are the package's. Runs on copies in a temporary folder and
# needs no network.
#
# Usage: poetry-integrity.sh FETCH_SCRIPT CACHED_TARBALL
#   CACHED_TARBALL: the package the set-up fetched; the cases that change one byte of it are
#   skipped (exit 77) when it is not there.
set -uo pipefail

fetch=$1
cached=$2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

failed=0
pass() { echo "PASS: $*"; }
fail() {
    echo "FAIL: $*"
    failed=1
}

# expect_refused FILE WHAT: --verify fails and the file is gone.
expect_refused() {
    if bash "$fetch" --verify "$1" 2>"$work/err"; then
        fail "$2 was accepted"
    elif [ -e "$1" ]; then
        fail "$2 was refused but not deleted"
    elif ! grep -q "is not chinese-poetry" "$work/err"; then
        fail "$2 was refused without saying why"
    else
        pass "$2 is refused and deleted"
    fi
}

# A small package that is not the published one.
mkdir -p "$work/package"
echo '{"title": "invented"}' >"$work/package/shijing.json"
tar -czf "$work/small.tgz" -C "$work" package
expect_refused "$work/small.tgz" "a small package made here"

: >"$work/empty.tgz"
expect_refused "$work/empty.tgz" "an empty file"

# A changed package already in the cache is checked again, refused and never extracted.
cache=$work/cache/namrix
mkdir -p "$cache"
tar -czf "$cache/chinese-poetry-2.0.1.tgz" -C "$work" package
if XDG_CACHE_HOME=$work/cache bash "$fetch" >/dev/null 2>&1; then
    fail "a changed package in the cache was extracted"
elif [ -e "$cache/chinese-poetry-2.0.1.tgz" ] || [ -e "$cache/chinese-poetry-2.0.1" ]; then
    fail "a changed package in the cache was refused but left behind or extracted"
else
    pass "a changed package in the cache is refused, deleted and not extracted"
fi

# junk_folder DIR: DIR holds the five files the build reads, each present and not empty, none of
# them the package's.
junk_folder() {
    local member
    for member in LICENSE dist/shijing/shijing.json dist/chuci/chuci.json \
        dist/mengxue/tangshisanbaishou.json dist/songci/宋词三百首.json; do
        mkdir -p "$(dirname "$1/package/$member")"
        echo '[{"title": "junk", "content": ["junk"]}]' >"$1/package/$member"
    done
}

# A folder that only looks complete is not used, nor left for the build to read, and a changed
# package is not extracted in its place.
cache=$work/junk-cache/namrix
mkdir -p "$cache"
junk_folder "$cache/chinese-poetry-2.0.1"
tar -czf "$cache/chinese-poetry-2.0.1.tgz" -C "$work" package
if bash "$fetch" --verify-folder "$cache/chinese-poetry-2.0.1" 2>/dev/null; then
    fail "a folder of junk files passed --verify-folder"
else
    pass "a folder of junk files fails --verify-folder"
fi
if XDG_CACHE_HOME=$work/junk-cache bash "$fetch" >/dev/null 2>&1; then
    fail "a folder of junk files in the cache was taken for the package"
elif [ -e "$cache/chinese-poetry-2.0.1" ] || [ -e "$cache/chinese-poetry-2.0.1.tgz" ]; then
    fail "a folder of junk files beside a changed package was refused but left behind"
else
    pass "a folder of junk files in the cache is deleted, and no changed package extracted"
fi

if [ ! -f "$cached" ]; then
    echo "SKIP: $cached is missing; run bash scripts/setup.sh to check a changed copy of it"
    [ $failed -eq 0 ] && exit 77
    exit 1
fi

cp -- "$cached" "$work/right.tgz"
if bash "$fetch" --verify "$work/right.tgz" && [ -f "$work/right.tgz" ]; then
    pass "the published package is accepted and kept"
else
    fail "the published package is refused"
fi

# The same package with one byte in its middle changed.
cp -- "$cached" "$work/changed.tgz"
offset=$(($(stat -c %s "$work/changed.tgz") / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$work/changed.tgz" | tr -d ' ')
# shellcheck disable=SC2059 # the format is the escaped byte
printf "\\$(printf '%03o' $(((byte + 1) % 256)))" |
    dd of="$work/changed.tgz" bs=1 seek="$offset" conv=notrunc status=none
if cmp -s "$cached" "$work/changed.tgz"; then
    fail "the copy was not changed"
else
    expect_refused "$work/changed.tgz" "the published package with one byte changed"
fi

# Beside the published package, a folder of junk files is extracted anew, and then holds the
# package's files.
cache=$work/right-cache/namrix
mkdir -p "$cache"
cp -- "$cached" "$cache/chinese-poetry-2.0.1.tgz"
junk_folder "$cache/chinese-poetry-2.0.1"
if ! XDG_CACHE_HOME=$work/right-cache bash "$fetch" >/dev/null 2>&1; then
    fail "a folder of junk files beside the published package was not extracted anew"
elif ! bash "$fetch" --verify-folder "$cache/chinese-poetry-2.0.1" ||
    grep -rq junk "$cache/chinese-poetry-2.0.1"; then
    fail "the folder extracted anew does not hold the package's files"
else
    pass "a folder of junk files beside the published package is extracted anew"
fi

exit $failed
