# Shared by the scripts beside it: installing packages, building, and a private Wine session.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Wine's loader needs room at fixed addresses, and in a randomised layout it now and then finds none: the program then
# ends at once, silently. So a script runs again in a fixed layout, which all that it starts inherits.
fixed_layout=0x0040000
if ! ((16#$(</proc/self/personality) & fixed_layout)); then
    exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
fi

say() { printf '%s\n' "$*" >&2; }

die() {
    say "$(basename "$0"): $*"
    exit 2
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        say "Not a Debian system; assuming that these are installed: $*"
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    say "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

install_toolchain() {
    # rapidjson-dev serves only the benchmarks, as a peer of the JSON reader; clang, its linker and its tools build the
    # tests' modules in the host's ABI.
    install_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest libz-mingw-w64-dev nlohmann-json3-dev \
        rapidjson-dev wine wine64 xvfb xauth fonts-dejavu-core clang-14 lld-14 llvm-14
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_toolchain
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null)
    say "Building $preset${*:+ ($*)}"
    ninja -C "$root/build/$preset" -k 0 --quiet "$@" >&2
}

# set_clang_flags: the flags with which clang's tools read a source file as the cross compiler builds it, in the
# array clang_flags. Clang can read neither GCC's precompiled header nor find its C++ library, so they are given here.
# They are for a tool run in the root, where the project's headers are found as ./core/..., as .clang-tidy expects.
set_clang_flags() {
    local library
    library=$(x86_64-w64-mingw32-g++-posix -print-file-name=include)/c++
    clang_flags=(--target=x86_64-w64-mingw32 -std=c++20 -DUNICODE -D_UNICODE -I. -isystem build/release/include
        -isystem "$library" -isystem "$library/x86_64-w64-mingw32")
}

# Starts an X server of our own on the first free display number.
start_display() {
    local number
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null 9>&-)
    display_pid=$!
    trap end_session EXIT
    read -r -t 30 -u "$display_pipe" number || die "Xvfb did not start"
    export DISPLAY=:$number
}

# start_wine NAME: starts Wine on the prefix build/wine/NAME, which is made on first use. Scripts that run at the same
# time share the prefix, and the last one to end stops Wine.
start_wine() {
    export WINEPREFIX=$root/build/wine/$1 LC_ALL=C.UTF-8
    export WINEDEBUG=${WINEDEBUG:--all}
    # Without the debugger a crash ends the program, instead of waiting for ever in a dialog.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d'

    mkdir -p "$WINEPREFIX"
    exec 8>"$WINEPREFIX.users"
    flock --shared 8
    wine_started=1
    trap end_session EXIT

    if [[ ! -f $WINEPREFIX/ready ]]; then
        say "Making the Wine prefix build/wine/$1"
        DISPLAY='' detached wine wineboot --init || die "Wine could not make its prefix"
        wineserver --wait
        touch "$WINEPREFIX/ready"
    fi
    # Started here, Wine's services and desktop do not inherit the pipes of the first program and keep them open.
    detached wineserver --persistent || true
    detached setsid --fork wine explorer /desktop
    detached wine cmd /c exit
}

# Checks that serve or expect the default server's port take turns with those of every checkout that shares the
# temporary folder, since only one program on the machine can hold it. The turn lasts until release_default_port or the
# end of the script. The lock is opened for reading, which a file that another user made still allows.
hold_default_port() {
    local lock=${TMPDIR:-/tmp}/gal_lights-port-52125.lock
    [[ -e $lock ]] || : >>"$lock"
    exec 7<"$lock"
    flock --nonblock 7 || { say "Waiting for another check that uses port 52125 to finish" && flock 7; }
}

release_default_port() {
    exec 7>&-
}

# Whether this script runs in a network namespace that run_in_own_network made for it.
in_own_network() {
    [[ ${GAL_LIGHTS_NETWORK:-} == own ]]
}

# Whether run_in_own_network can work here: it needs root, unshare and ip. Elsewhere a check that needs the default
# server's port takes turns for it through hold_default_port.
can_have_own_network() {
    ((EUID == 0)) && command -v unshare >/dev/null && command -v ip >/dev/null && unshare --net true 2>/dev/null
}

# run_in_own_network COMMAND [ARGUMENT...]: runs the command in a network namespace of its own, whose only device is its
# own loopback. No program outside can hold the default server's port there, nor see it held, so the command runs beside
# any other.
run_in_own_network() {
    unshare --net -- env GAL_LIGHTS_NETWORK=own bash -c 'ip link set lo up && exec "$@"' - "$@"
}

# Runs a command that may leave processes behind, without our output and our locks.
detached() {
    "$@" </dev/null >/dev/null 2>&1 7>&- 8>&- 9>&-
}

# start_test_session [NAME]: a display of its own and the Wine prefix build/wine/NAME (test by default). Tests need the
# registry of their prefix to themselves, so sessions on one prefix take turns; the cursor and the focus belong to the
# display, which no other session shares.
start_test_session() {
    local name=${1:-test}
    mkdir -p "$root/build/wine"
    exec 9>"$root/build/wine/$name.turn"
    flock --nonblock 9 || { say "Waiting for another test run on build/wine/$name to finish" && flock 9; }
    start_display
    start_wine "$name"
    # The display has no window manager, for which Wine would wait two seconds whenever a dialog closes.
    detached wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
}

# Ends this script's display and Wine before it ends itself, and gives up the turn on the prefix.
leave_test_session() {
    end_session
    exec 8>&- 9>&-
    wine_started=
    display_pid=
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

end_session() {
    # Once ending, it ends whole: a second stop must not cut short the steps that end Wine.
    trap '' INT TERM
    if [[ -n ${wine_started:-} ]] && flock --exclusive --nonblock 8; then
        wineserver --kill 2>/dev/null || true
        wineserver --wait
    fi
    if [[ -n ${display_pid:-} ]]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" 2>/dev/null || true
    fi
}

# An interrupted script still leaves through its EXIT trap.
trap 'exit 130' INT
trap 'exit 143' TERM
