#include "checkreturn.h"
#include "monitorrecorder.h"
#include "mplay.h"
#include "privateserver.h"
#include "readingfinder.h"
#include "soundprocess.h"
#include "steadyms.h"
#include "sweepsound.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// Generous bounds that only a broken run reaches.
const int LineWait = 30000;
// How long the server stays stopped at most while the program is to answer:
// far past the player's wait for a stalled server.
const int StallHold = 15000;
// The longest the window's thread may stop.
const int LongestGap = 500;
// A sound asked for while the server does not answer ends within a second:
// within three, on a busy machine.
const int UnheardEnd = 3000;
}

// A sound server that stalls (SIGSTOP) once the player's back end is up,
// while a sound is asked for, holds neither the window nor the sound: the
// window's thread goes on, the sound ends unheard within about a second and
// is never heard, and the next sound once the server answers is heard whole.
// A sound stopped or paused while it waits for the stalled server is
// dropped: it reports no end.
class tst_PlayStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void stalledsound();
    void waitingdropped_data();
    void waitingdropped();
    void longsoundunheard_data();
    void longsoundunheard();

private:
    QProcessEnvironment environment() const;
    // Reads the program's lines until one starts with word, and gives its
    // number; false when none came within timeout.
    bool waitfor(const QString &word, int timeout, int *number = nullptr);
    QString describe(const QList<Reading> &readings) const;

    PrivateServer server;
    QString sound;
    std::unique_ptr<ReadingFinder> finder;
    std::unique_ptr<QProcess> program;
    QString said;
};

void tst_PlayStall::initTestCase()
{
    QVERIFY2(server.start(), "the sound server did not start");
    sound = server.filePath(QStringLiteral("sweep.mp3"));
    QVERIFY2(sweepsound::write(sound, 0.8, 300, 1500), "sox and lame did not make the sound");
    finder = std::make_unique<ReadingFinder>(sweepsound::decode(sound), sweepsound::Rate);
    QVERIFY2(finder->length() > 0, "the sound decoded to silence");
    // The players of this process reach the test's server.
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    qputenv("PHONON_BACKEND", "phonon_vlc");
}

void tst_PlayStall::cleanup()
{
    QVERIFY2(server.resume(), "the sound server could not be resumed");
    // Ended by its input, so that its player removes its files.
    if (program) {
        program->closeWriteChannel();
        if (!program->waitForFinished(LineWait)) {
            program->kill();
            program->waitForFinished(LineWait);
        }
    }
    program.reset();
    said.clear();
}

void tst_PlayStall::cleanupTestCase()
{
    QVERIFY2(server.stop(), "the sound server did not stop");
}

QProcessEnvironment tst_PlayStall::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    return environment;
}

bool tst_PlayStall::waitfor(const QString &word, int timeout, int *number)
{
    QDeadlineTimer deadline(timeout);
    while (true) {
        const int at = said.indexOf(QLatin1Char('\n'));
        if (at >= 0) {
            const QString line = said.left(at);
            said.remove(0, at + 1);
            if (line.section(QLatin1Char(' '), 0, 0) != word)
                continue;
            if (number)
                *number = line.section(QLatin1Char(' '), 1).toInt();
            return true;
        }
        if (!program->waitForReadyRead(int(deadline.remainingTime())))
            return false;
        said += QString::fromLocal8Bit(program->readAllStandardOutput());
    }
}

QString tst_PlayStall::describe(const QList<Reading> &readings) const
{
    QStringList described;
    for (const Reading &reading : readings)
        described << QStringLiteral("%1 of the sound (%2 to %3)")
                         .arg(reading.fraction, 0, 'f', 3)
                         .arg(reading.from, 0, 'f', 2)
                         .arg(reading.to, 0, 'f', 2);
    return described.isEmpty() ? QStringLiteral("nothing") : described.join(QStringLiteral("; "));
}

// The window is a program of its own, so that a held window holds neither
// the test nor the server's release.
void tst_PlayStall::stalledsound()
{
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment());
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QStringLiteral(STALLPLAYER), {sound});
    QVERIFY2(waitfor(QStringLiteral("up"), LineWait), "the program's first sound did not play to its end");
    MonitorRecorder recorder;
    QVERIFY2(recorder.start(environment()), qPrintable(QStringLiteral("parec recorded nothing: ") + recorder.error()));
    QVERIFY2(server.pause(), "the sound server could not be stopped");
    program->write("play\n");
    int unheard = 0;
    const bool endedinstall = waitfor(QStringLiteral("ended"), StallHold, &unheard);
    QVERIFY2(server.resume(), "the sound server could not be resumed");
    QVERIFY2(endedinstall || waitfor(QStringLiteral("ended"), LineWait, &unheard),
             "the sound asked for during the stall never ended");
    QVERIFY2(server.answers(), "the sound server did not answer after the stall");
    // The process given up in the stall starts afresh; on a busy machine
    // its start alone may take longer than a sound may wait.
    program->write("ready\n");
    QVERIFY2(waitfor(QStringLiteral("ready"), LineWait), "the player's process did not start again after the stall");
    program->write("play\n");
    QVERIFY2(waitfor(QStringLiteral("ended"), LineWait), "the sound after the stall did not end");
    QVERIFY2(recorder.recordto(steadyms()),
             qPrintable(QStringLiteral("the recording did not go on to the end of the sound: ") + recorder.error()));
    program->write("gap\n");
    int gap = 0;
    QVERIFY2(waitfor(QStringLiteral("gap"), LineWait, &gap), "the program did not tell its longest stop");
    QVERIFY2(gap <= LongestGap, qPrintable(QStringLiteral("the window's thread stopped for %1 ms").arg(gap)));
    QVERIFY2(unheard <= UnheardEnd,
             qPrintable(QStringLiteral("the sound asked for during the stall ended %1 ms after the ask").arg(unheard)));
    const QList<Reading> readings = finder->find(recorder.samples());
    QVERIFY2(readings.size() == 1 && readings.first().whole,
             qPrintable(QStringLiteral("heard %1, not the one sound after the stall whole").arg(describe(readings))));
}

void tst_PlayStall::waitingdropped_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("stopped") << false;
    QTest::newRow("paused") << true;
}

void tst_PlayStall::waitingdropped()
{
    QFETCH(bool, paused);
    QFile file(sound);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the sound could not be read");
    MPlay player;
    player.addsound(file.readAll());
    QSignalSpy stopped(&player, &MPlay::playstopped);
    const SoundProcess *process = player.findChild<SoundProcess *>();
    QVERIFY2(process, "the player has no process to watch");
    player.playindex(0);
    QVERIFY2(stopped.wait(LineWait) && process->isup(), "the first sound did not play to its end");
    stopped.clear();
    QVERIFY2(server.pause(), "the sound server could not be stopped");
    player.playindex(0);
    paused ? player.pause() : player.stop();
    QVERIFY2(QTest::qWaitFor([process] { return !process->isup(); }, StallHold),
             "the player did not give up its process held by the server");
    QCoreApplication::processEvents();
    QVERIFY2(stopped.isEmpty(), "the sound dropped while it waited for the server reported an end");
    QVERIFY2(server.resume(), "the sound server could not be resumed");
    player.playindex(0);
    QVERIFY2(stopped.wait(LineWait), "the sound after the stall did not play to its end");
}

void tst_PlayStall::longsoundunheard_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("server stalled") << false;
    QTest::newRow("server gone") << true;
}

// A long sound asked for while the server does not answer, or after it has
// gone, ends within a second or so too, not at its length: the process looks
// for the server before it sets a sound.
void tst_PlayStall::longsoundunheard()
{
    QFETCH(bool, gone);
    // Long enough that the back end, playing into no server faster than
    // real time, takes far longer to end it.
    const double seconds = 30;
    const QString longsound = server.filePath(QStringLiteral("long.mp3"));
    QVERIFY2(sweepsound::write(longsound, seconds, 300, 1500), "sox and lame did not make the sound");
    QFile file(longsound);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the sound could not be read");
    MPlay player;
    player.addsound(file.readAll());
    const SoundProcess *process = player.findChild<SoundProcess *>();
    QVERIFY2(process, "the player has no process to watch");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    player.playindex(0);
    QVERIFY2(QTest::qWaitFor([process] { return process->state() == Phonon::PlayingState; }, LineWait),
             "the first sound did not play");
    player.stop();
    QVERIFY2(gone ? server.stop() : server.pause(), "the sound server could not be stopped");
    const double asked = steadyms();
    player.playindex(0);
    const bool ended = stopped.wait(StallHold);
    const double after = steadyms() - asked;
    QVERIFY2(!gone || server.start(), "the sound server did not start again");
    QVERIFY2(ended, "the sound asked for without the server never ended");
    QVERIFY2(after <= UnheardEnd,
             qPrintable(QStringLiteral("the sound of %1 s asked for without the server ended %2 ms after the ask")
                            .arg(seconds)
                            .arg(after)));
}

QTEST_MAIN(tst_PlayStall)
#include "tst_playstall.moc"
