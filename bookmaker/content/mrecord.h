#ifndef MRECORD_H
#define MRECORD_H

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Records the default audio input as raw PCM samples into one file, the
// capture of one word's or sentence's sound. start() and stop() tell whether
// they worked; error() then gives the message to show. The file never holds
// more than the time the capture ran: samples a sound server had queued
// before the start are dropped. Each capture runs in a process of its own
// (bookmakercapture), which connects to the sound server afresh: a server
// that came up or came back since the last press is found, one that has
// stalled holds a press for 0.3 s at most, and one that ends in the
// middle of a capture fails that capture alone.
class MRecord : public QObject
{
    Q_OBJECT

public:
    explicit MRecord(QObject *parent = nullptr);
    ~MRecord() override;

    void setpath(const QString &path);
    QString path() const;
    // The MP3 file the running capture is meant for; empty while idle.
    QString name() const;

    // Empties the raw file and starts capturing for target. False, with
    // nothing running, when there is no input device, the sound server does
    // not answer, the raw file cannot be written or the capture does not
    // start; ignored (true) while recording.
    bool start(const QString &target);
    // Ends the capture. True when the raw file holds samples that may be
    // encoded; ignored (false) while idle.
    bool stop();
    // Ends the capture and drops it.
    void abort();
    QString error() const;
    // Milliseconds of sound written into the raw file by the running capture.
    qint64 capturedms() const;

    // The encoder's arguments for the format actually captured: raw input
    // from the raw file, the MP3 to the target.
    QStringList encoderargs(const QString &target) const;

private:
    // Starts the capture process and reads the format it records in; the
    // message to show when it records nothing.
    QString launch();
    bool fail(const QString &message);
    void end();
    // Moves what the capture process has delivered into the raw file.
    void take();
    QString unwritable() const;

    QProcess *capture = nullptr;
    QElapsedTimer clock;
    qint64 written = 0;
    bool writefailed = false;
    QFile rawfile;
    QString mp3name;
    QString rawpath;
    QAudioFormat format;
    QString message;
};

#endif
