#include "privateserver.h"
#include "sweepsound.h"

#include <QProcess>
#include <QtTest>

#include <memory>

namespace {
// Generous bounds that only a held window or a held end exceeds: a stalled
// server holds them for as long as it stays stopped.
const int ReadyWait = 30000;
const int EndWait = 20000;
}

// A program whose sound server stalls (SIGSTOP) keeps its window and ends
// when closed: with the server answering, stopped before the program
// starts, and stopped while a sound plays. A server stopped before the
// start leaves the sound to end unheard.
class tst_SoundStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void closes_data();
    void closes();

private:
    PrivateServer server;
    QString sound;
    std::unique_ptr<QProcess> program;
};

void tst_SoundStall::initTestCase()
{
    QVERIFY2(server.start(), "the sound server did not start");
    sound = server.filePath(QStringLiteral("sweep.mp3"));
    // Plays on long after the test has closed the program.
    QVERIFY2(sweepsound::write(sound, 60, 300, 1500), "sox and lame did not make the sound");
}

void tst_SoundStall::cleanup()
{
    QVERIFY2(server.resume(), "the sound server could not be resumed");
    if (program && program->state() != QProcess::NotRunning) {
        program->kill();
        program->waitForFinished(EndWait);
    }
    program.reset();
}

void tst_SoundStall::cleanupTestCase()
{
    QVERIFY2(server.stop(), "the sound server did not stop");
}

void tst_SoundStall::closes_data()
{
    QTest::addColumn<bool>("stoppedfirst");
    QTest::addColumn<bool>("stoppedplaying");
    QTest::addColumn<QString>("ready");
    QTest::newRow("answering") << false << false << QStringLiteral("ready playing");
    QTest::newRow("stopped before the start") << true << false << QStringLiteral("ready ended");
    QTest::newRow("stopped while a sound plays") << false << true << QStringLiteral("ready playing");
}

void tst_SoundStall::closes()
{
    QFETCH(bool, stoppedfirst);
    QFETCH(bool, stoppedplaying);
    QFETCH(QString, ready);
    QVERIFY2(!stoppedfirst || server.pause(), "the sound server could not be stopped");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    environment.insert(QStringLiteral("PHONON_BACKEND"), QStringLiteral("phonon_vlc"));
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QStringLiteral(CLOSINGPLAYER), {sound});
    QVERIFY2(program->waitForReadyRead(ReadyWait), "the program never said it was ready: its window was held, or its sound neither played nor ended");
    const QString said = QString::fromLocal8Bit(program->readAllStandardOutput()).trimmed();
    QVERIFY2(said == ready, qPrintable(QStringLiteral("the program said \"%1\", not \"%2\"").arg(said, ready)));
    QVERIFY2(!stoppedplaying || server.pause(), "the sound server could not be stopped");
    program->write("close\n");
    QVERIFY2(program->waitForFinished(EndWait), "the program did not end when its window was closed");
    QVERIFY2(program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0,
             qPrintable(QStringLiteral("the program ended with %1").arg(program->exitCode())));
}

QTEST_MAIN(tst_SoundStall)
#include "tst_soundstall.moc"
