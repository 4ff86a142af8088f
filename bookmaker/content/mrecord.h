#ifndef MRECORD_H
#define MRECORD_H

#include "steadywait.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Records the default audio input as raw PCM samples into one file, the
// capture of one word's or sentence's sound. Each capture runs in a process of
// its own (bookmakercapture), which connects to the sound server afresh: a
// server that came up or came back since the last press is found, and one that
// ends in the middle of a capture fails that capture alone. start() returns at
// once, before the capture records: a capture program that a busy machine
// starts late records from its first samples on, and one that cannot record
// ends with finished(false), the message in error(). A program that does not
// run within 5 s of the start is given up on, and a server that does not
// answer within 1 s of the program's start, never sooner: about 1 s after the
// start where the program starts at once as it does. The file holds the time
// from the capture's first samples to the stop: samples a sound server had
// queued before are dropped, and after the stop the capture goes on until the
// server has delivered the samples of its last moments (a source sends its
// sound in pieces, up to seconds long), for at most a few seconds.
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

    // Empties the raw file and starts the capture for target. False, with
    // nothing running, when the capture program is missing or the raw file
    // cannot be written; ignored (true) while capturing.
    bool start(const QString &target);
    // Ends the recording: the capture goes on until it holds the time since
    // its first samples, then finished() follows, also when the capture
    // cannot get there; one that does not record yet ends at once as a
    // recording of nothing. Ignored (false) unless capturing.
    bool stop();
    // Whether the capture records, from its first samples on, stopped or not.
    bool recording() const;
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
    // The capture has ended, after a stop or where it could not record: true
    // when the raw file holds samples that may be encoded, else error() tells
    // why not.
    void finished(bool captured);

private:
    // Until the capture records, its process has not told that it runs, or
    // has not reached the server.
    enum class Stage { Starting, Reaching, Recording };

    void launch();
    bool refuse(const QString &message);
    void giveup(const QString &message);
    void end();
    void read();
    // Takes the capture's line that tells it runs or gives its format;
    // false when the capture ended on it.
    bool advance(const QByteArray &line);
    void processended();
    // Moves what the capture process has delivered into the raw file.
    void take();
    // Ends a stopped capture with what it holds.
    void settle();
    void conclude();
    QString unwritable() const;

    QProcess *capture = nullptr;
    QString program;
    Stage stage = Stage::Starting;
    SteadyWait upwait;
    // From the capture's first samples on.
    QElapsedTimer clock;
    // Microseconds from the first samples to the stop; -1 until the stop.
    qint64 held = -1;
    SteadyWait stopwait;
    qint64 written = 0;
    bool writefailed = false;
    QFile rawfile;
    QString mp3name;
    QString rawpath;
    QAudioFormat format;
    QString message;
};

#endif
