#!/usr/bin/env bash
# Runs a test program on the X display that it is given, under a window manager, as the user's desktop would be:
# tests/by-hand.sh program [arguments...]
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill $manager 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
TL58_WINDOW_MANAGER=openbox "$@"
