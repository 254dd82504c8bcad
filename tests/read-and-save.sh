#!/usr/bin/env bash
# The built program on a real X server: reads a simulated portable over a pseudo-terminal and saves the file.
# usage: xvfb-run -a read-and-save.sh PROGRAM BUILT-BIN-FOLDER
set -euo pipefail
program=$1
bin=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder"
export XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder QT_QPA_PLATFORM=xcb

cp "$bin/Data/DEFAULTV.TLP" radio.TLP
printf HARBOUR1 | dd of=radio.TLP bs=1 seek=$((0x308)) conv=notrunc status=none
coproc exec "$bin/radio-sim" radio.TLP
read -r TL58_COM1 <&"${COPROC[0]}"
export TL58_COM1
"$program" &

# There is no window manager, so the keys are pointed at each window in turn.
focus() { xdotool search --sync --onlyvisible --name "$1" windowfocus --sync; sleep 0.5; }
main='^TL58 for QM-5600'

focus "$main"
timeout 20 "$program" # a second copy ends at once
xdotool key alt+r r
focus '^TL58$'
while xdotool search --onlyvisible --name '^TL58$' >/dev/null; do
    xdotool key space # Start, then nothing until OK shows
    sleep 0.5
done
focus "$main"
xdotool key alt+f s
focus '^Select save file$'
xdotool type "$folder/saved"
xdotool key Return
for _ in {1..100}; do [[ -e saved.TLP ]] || sleep 0.1; done

[[ $(stat -c %s saved.TLP) == 32896 ]]
cmp -n $((0xC90)) radio.TLP saved.TLP
