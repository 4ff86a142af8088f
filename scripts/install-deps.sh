#!/bin/sh
# Installs the Debian packages that are missing: those the two programs need to
# build and run, and with --tests also those the tests, fuzzers and benchmarks
# need. Idempotent and non-interactive; run as root or through sudo.
# Usage: scripts/install-deps.sh [--tests]
set -eu

# fonts-wqy-microhei gives the one face both programs use for Chinese and Latin text;
# libasound2-plugins gives ALSA the PulseAudio device through which the sound player reaches
# the sound server (PulseAudio or PipeWire); libasound2-dev lets the player ask ALSA;
# libpulse-dev lets it end its own streams on the server; lame turns the bookmaker's
# recordings into MP3 files; ninja-build runs the build, whose check of what changed at
# every start takes it a fraction of Make's time.
PROGRAMS="g++ ninja-build cmake pkg-config qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins
libphonon4qt5-dev phonon4qt5-backend-vlc libvlc-bin libasound2-dev libasound2-plugins libpulse-dev lame
fonts-wqy-microhei"

# pulseaudio and pulseaudio-utils: the tests' private sound server, pactl and parec;
# sox and espeak-ng make test sounds; python3 serves the banner benchmark's pictures;
# xvfb, xauth and x11-apps show the windows on a virtual display (the start benchmark,
# screenshots); libx11-dev and libjpeg-dev build the start and JPEG benchmarks;
# imagemagick and libjpeg-turbo-progs make test photos; clang and libclang-rt-14-dev
# build the fuzzers and the clang build.
TESTS="pulseaudio pulseaudio-utils sox espeak-ng python3 xvfb xauth x11-apps libx11-dev
libjpeg-dev imagemagick libjpeg-turbo-progs clang libclang-rt-14-dev"

case "${1:-}" in
    "") PACKAGES=$PROGRAMS ;;
    --tests) PACKAGES="$PROGRAMS $TESTS" ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

# One query for all: the start scripts run this before every start.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' $PACKAGES 2>/dev/null | sed -n 's/^ii *//p' | tr '\n' ' ') "
missing=""
for p in $PACKAGES; do
    case "$installed" in
        *" $p "*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
