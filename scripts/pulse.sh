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
case "$cmd" in
start)
    pulseaudio --kill >/dev/null 2>&1 || true
    pulseaudio --daemonize=yes -n --use-pid-file=yes --exit-idle-time=-1 --disable-shm=yes "$@" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native"
    i=0
    while [ ! -S "$dir/native" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    [ -S "$dir/native" ]
    ;;
stop)
    pulseaudio --kill >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: pulse.sh start|stop <dir> [null|sine|none]" >&2
    exit 2
    ;;
esac
