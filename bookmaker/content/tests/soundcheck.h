#ifndef SOUNDCHECK_H
#define SOUNDCHECK_H

#include <QByteArray>
#include <QString>

class MRecord;

// Real sounds for the tests, made and measured with the outside tools.
namespace soundcheck {

// Writes an MP3 of a tone lasting seconds (sox, then lame); false when a tool failed.
bool makemp3(const QString &path, double seconds);

// Fixed bytes that look random, for files that must not pass as sounds.
QByteArray noise(int size);

// The length in seconds of the MP3 decoded by lame; 0 when it does not decode.
double seconds(const QString &mp3);

// The seconds of the decoded MP3 that carry sound, counted in 10 ms steps:
// silence and padding do not count.
double soundseconds(const QString &mp3);

// Writes a shell script at path that runs program with its arguments
// seconds late, as a busy machine starts it, and makes the empty file
// path + ".up" just before; false when it could not be written.
bool delayedprogram(const QString &path, const QString &program, double seconds);

// Waits until the recorder's capture records, as closely as the thread
// allows; false when it ended or did not get there.
bool recording(const MRecord &recorder);

// Stops the recorder and waits for the capture's end; whether it holds
// samples to encode.
bool stopped(MRecord &recorder);

}

#endif
