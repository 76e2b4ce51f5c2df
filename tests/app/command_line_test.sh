#!/usr/bin/env bash
# Starts the programs as a player would, with bad input, and checks that each gives one message that names it.
# Arguments: the game, the driver, and ./play.
set -uo pipefail
game=$1 drive=$2 play=$3
scratch=$(mktemp -d)
# A message box would wait for a player who is not there.
export SDL_VIDEODRIVER=offscreen
trap 'exec 3>&-; wait; rm -rf "$scratch"' EXIT
failures=0

# expect WHAT COMMAND...: the command fails, and the first line that it writes, of at most two, holds WHAT.
expect() {
    local what=$1 output status
    shift
    output=$("$@" 2>&1 </dev/null)
    status=$?
    if ((status == 0)) || [[ $(head -n 1 <<<"$output") != *"$what"* ]] || (($(wc -l <<<"$output") > 2)); then
        printf 'FAILED: %s\n  exit status %d, said:\n%s\n' "$*" "$status" "$output"
        ((++failures))
    fi
}

touch "$scratch/file"
mkdir -p "$scratch/broken/text"
echo '{"all": {' >"$scratch/broken/text/en.json"

expect "--bogus" "$game" --bogus
expect "--bogus" "$drive" --bogus
expect "12 is not WIDTHxHEIGHT" "$game" --size 12
expect "each side of 10000x10000 must be from 90 to 8192" "$game" --size 10000x10000
if ! "$game" --help | grep -q -- "--size WxH .* each side from 90 to 8192"; then
    echo "FAILED: --help does not give the range of --size"
    ((++failures))
fi
expect "$scratch/file" "$game" --data-dir "$scratch/file"
expect "$scratch/file" "$drive" --data-dir "$scratch/file"
# Times past 2038 start the driver, as the clock that a device may read: 2038-01-20, 2040-01-01 and 2100-01-01.
for now in 2147558400 2208988800 4102444800; do
    if ! printf 'veteran\nwait 1\n' | "$drive" --now "$now" --data-dir "$scratch/now-$now" >/dev/null 2>&1; then
        echo "FAILED: the driver does not start at --now $now"
        ((++failures))
    fi
done
expect "$scratch/file is no folder of assets" "$game" --data-dir "$scratch/data" --assets "$scratch/file"
# An installed copy that lost its assets names each folder that it looked in.
mkdir -p "$scratch/copy/bin"
cp "$game" "$scratch/copy/bin/"
expect "neither in $scratch/copy/bin/assets nor in $scratch/copy/share/quenzel/assets" \
    "$scratch/copy/bin/quenzel" --data-dir "$scratch/data"
expect "text/en.json is not valid JSON" "$game" --data-dir "$scratch/data" --assets "$scratch/broken"
expect "say where to keep the game with --data-dir" env -u HOME -u XDG_DATA_HOME "$game"
expect "$scratch/file/quenzel" env XDG_DATA_HOME="$scratch/file" "$game"
# A folder that the system does not let be made, where the reason it gives is that the folder is missing.
expect "The data folder /proc/self/quenzel cannot be made" "$game" --data-dir /proc/self/quenzel
expect "needs a display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$play"

# A second copy of the game on the same data folder, while the driver plays there and waits for its next command.
mkfifo "$scratch/commands"
"$drive" --data-dir "$scratch/shared" <"$scratch/commands" >/dev/null 2>&1 &
exec 3>"$scratch/commands"
for _ in $(seq 600); do
    [[ -e $scratch/shared/quenzel.log ]] && break
    sleep 0.1
done
expect "$scratch/shared/settings.db is in use by another copy of the game" "$game" --data-dir "$scratch/shared"

exit $((failures > 0))
