#!/usr/bin/env bash
# Runs a program on the X display with a window manager, which sizes and places the windows as a desktop does.
# usage: xvfb-run -a with-window-manager.sh PROGRAM ARGUMENTS...
set -euo pipefail
ready=$(mktemp -d)
openbox --startup "touch $ready/started" >/dev/null 2>&1 &
trap 'kill $! 2>/dev/null; rm -rf "$ready"' EXIT
until [[ -e $ready/started ]]; do sleep 0.1; done
TL58_WINDOW_MANAGER=openbox "$@"
