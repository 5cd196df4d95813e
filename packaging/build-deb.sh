#!/usr/bin/env bash
# Builds the Debian package from a Release configuration with Debian's hardening flags
# (fortify, stack protector, relro and bindnow, as dpkg-buildflags gives them); cpack strips
# the programs, and the build compresses the manual pages. Prints the package's path.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build-deb; needs dpkg-dev)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake reads CFLAGS, CXXFLAGS and LDFLAGS; the preprocessor's flags go in with them.
CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS="$LDFLAGS" \
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j 2 >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
