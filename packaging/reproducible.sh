#!/usr/bin/env bash
# Builds every package twice from the same tree and compares the two with diffoscope, which
# prints the difference when there is one: the Debian packages (dpkg-buildpackage -us -uc: the
# source package, the .deb and its -dbgsym package), the DOS zip and, with mingw-w64, the
# Windows zip. The second build is made later, in another folder, by another user (nobody,
# when this runs as root), under another umask, time zone and locale. Exits 1 when any
# package differs. The first build's Debian packages stay in WORK_DIR/first, for lintian and
# autopkgtest.
# Usage: packaging/reproducible.sh [WORK_DIR]   (default: build-reproducible in the checkout)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$root/build-reproducible}
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The tree's files: git's when it is a checkout, else everything but the builds.
tree_files() {
  if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$root" ls-files -z | tar -C "$root" --null -T - -cf -
  else
    tar -C "$root" --exclude='./build*' --exclude=./.git -cf - .
  fi
}

# build PLACE [RUN-AS...]: copies the tree into PLACE/inlconv-tools (its files rw-r--r-- or
# rwxr-xr-x, as git has them) and builds every package there, run through RUN-AS (a command
# prefix, such as setpriv's) with the umask (BUILD_UMASK), time zone and locale that the
# caller exported; the packages end up in PLACE.
build() {
  local place=$1
  shift
  mkdir -p "$place"
  [[ $# -eq 0 ]] || chown "$(id -u nobody):$(id -g nobody)" "$place"
  # shellcheck disable=SC2016 # the inner shell expands them
  tree_files | "$@" bash -c '
    set -euo pipefail
    place=$1 tree=$1/inlconv-tools
    # The same tree, with the same modes, for both builds; the umask is the build'"'"'s.
    umask 0022
    mkdir "$tree"
    tar -C "$tree" --no-same-permissions --no-same-owner -xf -
    umask "$BUILD_UMASK"
    cd "$tree"
    dpkg-buildpackage -us -uc >"$place/deb.log" 2>&1 ||
      { tail -n 40 "$place/deb.log" >&2; exit 1; }
    cmake -S . -B build-dos -DBUILD_TESTING=OFF >"$place/dos.log" 2>&1
    cmake --build build-dos -j 4 --target dos_zip >>"$place/dos.log" 2>&1 ||
      { tail -n 40 "$place/dos.log" >&2; exit 1; }
    cp build-dos/inlconv.zip "$place/"
    if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
      cmake --preset windows -B build-windows -DBUILD_TESTING=OFF >"$place/windows.log" 2>&1
      cmake --build build-windows -j 4 --target windows_zip >>"$place/windows.log" 2>&1 ||
        { tail -n 40 "$place/windows.log" >&2; exit 1; }
      cp build-windows/*-win64.zip "$place/"
    fi
  ' build "$place"
}

echo "first build: $work/first, $(id -un), umask 0022, UTC"
BUILD_UMASK=0022 TZ=UTC0 LC_ALL=C.UTF-8 HOME=$work/first build "$work/first"
# An ordinary user when this runs as root and that user can reach the folder.
second_user=() second_name=$(id -un)
if ((EUID == 0)) && setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$work"; then
  second_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  second_name=nobody
fi
echo "second build: $work/second/elsewhere, $second_name, umask 0002, UTC+14"
mkdir -p "$work/second/elsewhere"
[[ ${#second_user[@]} -eq 0 ]] || chown -R nobody "$work/second"
BUILD_UMASK=0002 TZ=Pacific/Kiritimati LC_ALL=C HOME=$work/second \
  build "$work/second/elsewhere" "${second_user[@]}"

differ=0
count=0
for first in "$work"/first/*.deb "$work"/first/*.dsc "$work"/first/*.tar.xz "$work"/first/*.zip; do
  [[ -f $first ]] || continue
  name=${first##*/}
  second=$work/second/elsewhere/$name
  count=$((count + 1))
  if [[ ! -f $second ]]; then
    echo "$name: not made by the second build" >&2
    differ=1
  elif cmp -s "$first" "$second"; then
    echo "$name: the same bytes"
  else
    echo "$name: the two builds differ:" >&2
    diffoscope --text - "$first" "$second" >&2 || true
    differ=1
  fi
done
((count >= 5)) || { echo "only $count packages were made" >&2; exit 1; }
exit "$differ"
