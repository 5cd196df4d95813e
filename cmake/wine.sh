#!/bin/sh
# Runs a Windows program under Debian's wine64, quietly, without the .NET and HTML helpers.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if command -v wine64 >/dev/null 2>&1; then exec wine64 "$@"; fi
exec /usr/lib/wine/wine64 "$@"
