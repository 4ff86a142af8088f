#ifndef SOUNDPROTOCOL_H
#define SOUNDPROTOCOL_H

#include <QtGlobal>

#include <chrono>

// The lines between a player (MPlay) and its player process (soundplayer),
// one message a line, words parted by a space.
//
// To the process:
//   play <sound> <asked> <url>    plays the file at the encoded URL; asked is
//                                 the ask's time in steady milliseconds: an
//                                 ask older than AskWait is dropped
//   stop | pause
// From it:
//   up                            the back end is made
//   none                          no sound server answers; the process ends
//   ok                            a command has been carried out, in order
//   state <sound> <new> <old> <length>   the state of that sound's media
//                                 changed (Phonon::State values, the length
//                                 in milliseconds, 0 or less while not known)
//   length <sound> <length>       that sound's length became known or changed
//   finished <sound> <length>     that sound has played to its end
// Each sound plays on a media of its own, so a line names the sound it is
// about, also when it comes after a later sound was set: a replaced sound's
// late end or pause names the replaced sound.
namespace soundprotocol {

const char Play[] = "play";
const char Stop[] = "stop";
const char Pause[] = "pause";
const char Up[] = "up";
const char None[] = "none";
const char Ok[] = "ok";
const char State[] = "state";
const char Length[] = "length";
const char Finished[] = "finished";

// How long a sound asked for may wait for the process to start playing it,
// and a command for the process to carry it out: far longer than an
// answering server takes.
const std::chrono::milliseconds AskWait(1000);

// Steady milliseconds, the clock that every process of the machine shares.
inline qint64 now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}

#endif
