#ifndef SOUNDCAPTURE_H
#define SOUNDCAPTURE_H

#include <QFile>
#include <QObject>
#include <QPointer>

class QAudioInput;
class QSocketNotifier;

// Records the default audio input, in the format the recorder encodes or
// the nearest one the device offers, to standard output after the lines
// that tell it runs and give the format (captureprotocol), in pieces as
// small as the source allows. Without an input device it tells why (serverprobe). The process
// ends when its standard input does, which the recorder holds open while it
// lives, or with captureprotocol::Failed when the input stops or the samples
// cannot be written.
class SoundCapture : public QObject
{
    Q_OBJECT

public:
    explicit SoundCapture(QObject *parent = nullptr);

    // Whether the samples flow; else exitcode() tells why not.
    bool start();
    int exitcode() const;

private:
    bool fail(int code);
    bool send(const QByteArray &bytes);
    void forward();
    void recorderended();

    QAudioInput *audio = nullptr;
    // Deleted by the input when it stops with an error.
    QPointer<QIODevice> source;
    QFile output;
    QSocketNotifier *recorder;
    int code = 0;
};

#endif
