#ifndef CAPTUREPROTOCOL_H
#define CAPTUREPROTOCOL_H

#include <QAudioFormat>
#include <QByteArray>

// What the capture process tells the recorder on its standard output: a
// line as it starts, before it reaches the sound server, then one line that
// gives the format of the samples, then the samples. Where it records
// nothing it ends with one of these codes instead: the server runs with no
// input, the capture failed, no server runs, the server does not answer.
namespace captureprotocol {

enum Exit { NoDevice = 2, Failed = 3, NoServer = 4, NotAnswering = 5 };

// The line that tells that the capture runs.
QByteArray runningline();
QByteArray formatline(const QAudioFormat &format);
// The PCM format that a line gives; an invalid format for any other line.
QAudioFormat format(const QByteArray &line);

}

#endif
