#!/bin/sh
# Runs a Windows program under Debian's wine64, quietly, without the .NET and HTML helpers.
# WINE names another wine64 to use. Without one it exits with 77, which the tests run
# through it report as skipped.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=${WINE:-}
if [ -z "$wine" ]; then
  wine=$(command -v wine64 2>/dev/null) || wine=/usr/lib/wine/wine64
fi
if [ ! -x "$wine" ]; then
  echo "skipped: wine64 is not installed (Debian: wine64)" >&2
  exit 77
fi
exec "$wine" "$@"
