#!/usr/bin/env bash
# Uses scripts/run as a person would, without a display, and compares what it prints. It runs in a prefix of its own,
# so that the settings of a person's runs stay as they are, and in a network namespace of its own where it can, so that
# a person's run beside it holds no port that it needs.
source "$(dirname "$0")/../../scripts/common.sh"
cd "$root"
unset DISPLAY

# hold_port: a program holds the simulated server's port until this script ends, or until `kill "$holder_pid"`. It
# answers "held", or "taken" when another program holds it already.
hold_port() {
    coproc holder {
        exec python3 -c 'import socket, time
s = socket.socket()
try:
    s.bind(("127.0.0.1", 52125))
except OSError:
    print("taken", flush=True)
    raise SystemExit
s.listen()
print("held", flush=True)
time.sleep(900)'
    }
    # Bash forgets a coprocess's variables once it has ended.
    holder_pid=$holder_PID
    holder_output=${holder[0]}
    read -r -t 30 -u "$holder_output" held || { echo 'python3 did not start' >&2 && exit 1; }
}

# serve_answers: a server at $answering that answers every request with an empty result, and writes the request line
# of each into $answered, until this script ends.
serve_answers() {
    local answers port
    answered=$(mktemp)
    exec {answers}< <(exec python3 -c 'import http.server, sys
class Answer(http.server.BaseHTTPRequestHandler):
    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        with open(sys.argv[1], "a") as log:
            print(self.command, self.path, file=log)
        self.send_response(200)
        self.send_header("Content-Length", "13")
        self.end_headers()
        self.wfile.write(b"{\"result\":{}}")
    do_GET = do_PATCH = answer
    def log_message(self, *arguments):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Answer)
print(server.server_port, flush=True)
server.serve_forever()' "$answered" 7>&- 9>&-)
    answerer_pid=$!
    read -r -t 30 -u "$answers" port || { echo 'python3 did not serve' >&2 && exit 1; }
    answering=http://127.0.0.1:$port
}

# What this script started ends with it.
clean_up() {
    local pid
    for pid in ${window_pid:-} ${holder_pid:-} ${answerer_pid:-}; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -z ${window_pid:-} ]] || wait "$window_pid" 2>/dev/null || true
    end_session
    rm -f "${errors:-}" "${answered:-}"
}
trap clean_up EXIT

# Outside, the port stays held all the while, as by a person's run: the checks inside must not see it.
if ! in_own_network && can_have_own_network; then
    ! command -v python3 >/dev/null || hold_port
    status=0
    run_in_own_network "$0" "$@" || status=$?
    exit $status
fi
in_own_network || hold_default_port

export GAL_LIGHTS_PREFIX=run-check
mkdir -p build/wine
exec 9>"build/wine/$GAL_LIGHTS_PREFIX.turn"
flock --nonblock 9 || { say "Waiting for another run check to finish" && flock 9; }

errors=$(mktemp)

fail() {
    printf 'scripts/run %s\n' "$1" >&2
    cat "$errors" >&2
    exit 1
}

# exits STATUS OPTION...: the run ends with that status. What it printed is kept in $output, and its standard error in
# the file $errors.
exits() {
    local status=0
    output=$(timeout 900 scripts/run "${@:2}" 2>"$errors") || status=$?
    ((status == $1)) || fail "${*:2}: ended with status $status, not $1"
}

# printed LINE: LINE is one of the lines that the last run printed.
printed() {
    grep -qxF -- "$1" <<<"$output" || fail "(the last run) did not print '$1' but:"$'\n'"$output"
}

# prints LINE OPTION...: the run succeeds, and LINE is one of the lines of its standard output.
prints() {
    exits 0 "${@:2}"
    printed "$1"
}

# refuses STATUS TEXT OPTION...: the run fails with that status, and the last line of its standard error holds TEXT.
refuses() {
    exits "$1" "${@:3}"
    tail -n 1 "$errors" | grep -qF -- "$2" || fail "${*:3}: did not say '$2'"
}

# warns TEXT: the last run's standard error holds TEXT.
warns() {
    grep -qF -- "$1" "$errors" || fail "(the last run) did not say '$1'"
}

# keeps_quiet TEXT: the last run's standard error does not hold TEXT.
keeps_quiet() {
    ! grep -qF -- "$1" "$errors" || fail "(the last run) said '$1'"
}

# These checks start from settings that hold nothing.
if [[ -f build/wine/$GAL_LIGHTS_PREFIX/ready ]]; then
    WINEPREFIX=$PWD/build/wine/$GAL_LIGHTS_PREFIX WINEDEBUG=-all wine reg delete \
        'HKCU\Software\Quorvane\Stand-in Host\User' /f >/dev/null 2>&1 || true
fi

prints $'zw:5\tLiving room\t45%'
warns 'Text mode, since no DISPLAY is set'
DISPLAY=:9999 prints $'zw:5\tLiving room\t45%'
warns 'DISPLAY=:9999 does not answer'
# A name longer than any fixed buffer is given whole.
long_display=:$(printf '9%.0s' {1..299})
DISPLAY=$long_display prints $'zw:5\tLiving room\t45%'
warns "DISPLAY=$long_display does not answer"
prints $'4\tCafé corner\tTurn on Café corner' --list
prints $'2\tMovie night\tTurn off Movie night' --activate 3 --activate 2
prints $'3\tDinner / guests\tTurn on Dinner / guests' --activate 3 2 3
prints $'4\tCafé corner\tTurn on Café corner' --scale 1.5 --list
# The plug-in takes this form too, as the same server.
prints $'4\tCafé corner\tTurn on Café corner' --server localhost:52125 --list

# A server chosen once stays chosen, until another is. One that does not answer fails every run that uses it.
dead=http://127.0.0.1:9
exits 1 --server $dead --list
printed $'1\tTurn all lights off\tTurns every light connected to the system off.'
warns "GET $dead/api/v1/ failed"
exits 1 --list
printed $'1\tTurn all lights off\tTurns every light connected to the system off.'
warns "uses the server stored in its settings, $dead/"
refuses 1 'reported a failure while it ran entry 0' --activate 0
refuses 1 'reported a failure while it ran entry 1' --server $dead --activate 1
prints $'4\tCafé corner\tTurn on Café corner' --server http://localhost:52125 --list
prints $'4\tCafé corner\tTurn on Café corner' --list

refuses 2 'there is no entry 5' --activate 5
refuses 2 "unknown option '--loud'" --loud
refuses 2 '--scale needs a factor above 0' --scale 0
refuses 2 "--activate needs an entry's index" --activate first
refuses 1 'needs a display: no DISPLAY is set' --configure

# Two runs at once: a window serves the simulated server, and a run beside it uses that server.
start_display
trap clean_up EXIT
window_display=$DISPLAY
unset DISPLAY
DISPLAY=$window_display timeout 900 scripts/run >/dev/null 2>&1 &
window_pid=$!
for ((tries = 0; tries < 1200; ++tries)); do
    ! (exec 3<>/dev/tcp/127.0.0.1/52125) 2>/dev/null || break
    kill -0 "$window_pid" 2>/dev/null || fail "(in a window): ended before it served"
    sleep 0.1
done
((tries < 1200)) || fail '(in a window): did not serve the simulated server'
prints $'4\tCafé corner\tTurn on Café corner' --list
warns 'Another run of this program serves the simulated server'
prints $'4\tCafé corner\tTurn off Café corner' --activate 4
kill "$window_pid"
wait "$window_pid" 2>/dev/null || true
window_pid=

if command -v python3 >/dev/null; then
    # The root is asked once when the plug-in starts, and the warnings alone reach standard error.
    serve_answers
    prints $'1\tTurn all lights off\tTurns every light connected to the system off.' --server "$answering" --list
    [[ $(grep -cxF 'GET /api/v1/' "$answered") == 1 ]] || fail "--server $answering --list: asked the root other than once"
    keeps_quiet 'AmbrelAPI'

    # Another program holds the simulated server's port, which a run needs only while the server in use is the
    # simulated one.
    hold_port
    [[ $held == held ]] || { echo 'python3 could not hold port 52125' >&2 && exit 1; }
    prints $'1\tTurn all lights off\tTurns every light connected to the system off.'
    [[ $output != *'Simulated lights:'* ]] || fail '(the last run) showed simulated lights of a server that it does not use'
    refuses 1 'port 52125 is in use' --server localhost:52125 --list
    kill "$holder_pid"
else
    echo 'Without python3 no other program serves or holds the port, so those checks are not made.' >&2
fi
echo 'scripts/run works'
