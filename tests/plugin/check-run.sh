#!/usr/bin/env bash
# Uses scripts/run as a person would, without a display, and compares what it prints.
source "$(dirname "$0")/../../scripts/common.sh"
cd "$root"
unset DISPLAY
hold_default_port

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
    printf 'scripts/run %s\n' "$1" >&2
    cat "$errors" >&2
    exit 1
}

# prints LINE OPTION...: the run succeeds, and LINE is one of the lines of its standard output.
prints() {
    local output
    output=$(timeout 900 scripts/run "${@:2}" 2>"$errors") || fail "${*:2}: failed"
    grep -qxF -- "$1" <<<"$output" || fail "${*:2}: did not print '$1' but:"$'\n'"$output"
}

# refuses TEXT OPTION...: the run fails, and the last line of its standard error holds TEXT.
refuses() {
    ! timeout 900 scripts/run "${@:2}" >/dev/null 2>"$errors" || fail "${*:2}: succeeded"
    tail -n 1 "$errors" | grep -qF -- "$1" || fail "${*:2}: did not say '$1'"
}

# What a person chose in the window stays in the program's settings; these checks start with every entry shown.
if [[ -f build/wine/run/ready ]]; then
    WINEPREFIX=$PWD/build/wine/run WINEDEBUG=-all wine reg delete \
        'HKCU\Software\Quorvane\Stand-in Host\User\Plugins\Gallerion\Lighting' /v 'Hide All On and Off' /f \
        >/dev/null 2>&1 || true
fi

prints $'zw:5\tLiving room\t45%'
prints $'4\tCafé corner\tTurn on Café corner' --list
prints $'2\tMovie night\tTurn off Movie night' --activate 3 --activate 2
prints $'1\tTurn all lights off\tTurns every light connected to the system off.' --server http://127.0.0.1:9 --list
refuses 'there is no entry 5' --activate 5
refuses "unknown option '--loud'" --loud
refuses 'needs a display' --configure

# Another program holds the simulated server's port.
if command -v python3 >/dev/null; then
    coproc holder {
        exec python3 -c 'import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 52125))
s.listen()
print("listening", flush=True)
time.sleep(900)'
    }
    # Bash forgets a coprocess's variables once it has ended.
    holder_pid=$holder_PID
    holder_output=${holder[0]}
    trap 'kill "$holder_pid" 2>/dev/null; rm -f "$errors"' EXIT
    read -r -t 30 -u "$holder_output" _ || { echo 'python3 could not hold port 52125' >&2 && exit 1; }
    refuses 'port 52125 is in use' --list
    kill "$holder_pid"
else
    echo 'Without python3 nothing holds the port, so that refusal is not tried.' >&2
fi
echo 'scripts/run works'
