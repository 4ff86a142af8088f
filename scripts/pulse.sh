#!/bin/sh
# A private PulseAudio server with a null sink and source, so that sound
# plays and records in real time without a sound card. The source may be a
# 440 Hz tone sent in pieces of 2 s instead ("sine"), or there may be neither
# sink nor source ("none").
# Usage: pulse.sh start|stop <dir> [null|sine|none]
set -eu
cmd=$1
dir=$2
case "${3:-null}" in
null) set -- "module-null-sink sink_name=nullsink" "module-null-source source_name=nullsrc" ;;
sine) set -- "module-null-sink sink_name=nullsink" "module-sine-source source_name=sinesrc frequency=440" ;;
none) set -- ;;
*)
    echo "usage: pulse.sh start|stop <dir> [null|sine|none]" >&2
    exit 2
    ;;
esac
for module; do
    set -- "$@" "--load=$module"
    shift
done
mkdir -p "$dir"
export XDG_RUNTIME_DIR="$dir" HOME="$dir"
# Whether the daemon of process id $1 runs: its parent need not collect it,
# and a zombie has ended.
running() {
    set -- $(cat "/proc/$1/stat" 2>/dev/null)
    [ "${2:-}" = "(pulseaudio)" ] && [ "$3" != Z ]
}
# Stops the daemon of the folder and waits until it has ended: --kill only
# signals it, and a daemon still ending removes its files under the folder
# while the folder is being removed.
stop() {
    pid=$(cat "$dir/pulse/pid" 2>/dev/null || true)
    pulseaudio --kill >/dev/null 2>&1 || true
    [ -n "$pid" ] || return 0
    i=0
    while running "$pid" && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    ! running "$pid"
}
case "$cmd" in
start)
    stop
    pulseaudio --daemonize=yes -n --use-pid-file=yes --exit-idle-time=-1 --disable-shm=yes "$@" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native"
    i=0
    while [ ! -S "$dir/native" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    [ -S "$dir/native" ]
    ;;
stop)
    stop
    ;;
*)
    echo "usage: pulse.sh start|stop <dir> [null|sine|none]" >&2
    exit 2
    ;;
esac
