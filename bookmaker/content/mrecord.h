#ifndef MRECORD_H
#define MRECORD_H

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

// Records the default audio input as raw PCM samples into one file, the
// capture of one word's or sentence's sound. start() tells whether it
// worked; a stop ends with finished(). error() gives the message to show.
// The file holds the time from the start to the stop: samples a sound
// server had queued before the start are dropped, and after the stop the
// capture goes on until the server has delivered the samples of its last
// moments (a source sends its sound in pieces, up to seconds long), for at
// most a few seconds. Each capture runs in a process of its own
// (bookmakercapture), which connects to the sound server afresh: a server
// that came up or came back since the last press is found, one that has
// stalled holds a press for 0.3 s at most, and one that ends in the middle
// of a capture fails that capture alone.
class MRecord : public QObject
{
    Q_OBJECT

public:
    explicit MRecord(QObject *parent = nullptr);
    ~MRecord() override;

    void setpath(const QString &path);
    QString path() const;
    // The capture program: by default the one beside this program, else the
    // one built with it.
    void setprogram(const QString &path);
    // The MP3 file the capture is meant for, from its start to its
    // finished(); empty while idle.
    QString name() const;

    // Empties the raw file and starts capturing for target. False, with
    // nothing running, when the capture program is missing, there is no
    // input device, the sound server does not run or answer, the raw file
    // cannot be written or the capture does not start; ignored (true) while
    // capturing.
    bool start(const QString &target);
    // Ends the recording: the capture goes on until it holds the time since
    // the start, then finished() follows, also when the capture cannot
    // get there. Ignored (false) unless recording.
    bool stop();
    // Whether a stopped capture waits for its last samples.
    bool stopping() const;
    // Lets a stopped capture wait at most ms more, handling events other
    // than user input, then ends it with what it holds.
    void finish(int ms);
    // Ends a recording and drops it; a stopped capture goes on to its end.
    void abort();
    QString error() const;
    // Milliseconds of sound written into the raw file by the capture.
    qint64 capturedms() const;

    // The encoder's arguments for the format actually captured: raw input
    // from the raw file, the MP3 to the target.
    QStringList encoderargs(const QString &target) const;

signals:
    // A stopped capture has ended: true when the raw file holds samples that
    // may be encoded, else error() tells why not.
    void finished(bool captured);

private:
    // Starts the capture process and reads the format it records in; the
    // message to show when it records nothing.
    QString launch();
    bool fail(const QString &message);
    void end();
    // Moves what the capture process has delivered into the raw file.
    void take();
    // Ends a stopped capture with what it holds.
    void settle();
    void conclude();
    QString unwritable() const;

    QProcess *capture = nullptr;
    QString program;
    QElapsedTimer clock;
    // Microseconds from the start to the stop; -1 until the stop.
    qint64 held = -1;
    QTimer stopwait;
    qint64 written = 0;
    bool writefailed = false;
    QFile rawfile;
    QString mp3name;
    QString rawpath;
    QAudioFormat format;
    QString message;
};

#endif
