#include "checkreturn.h"
#include "privateserver.h"
#include "sweepsound.h"

#include <QProcess>
#include <QtTest>

#include <memory>

namespace {
// Generous bounds that only a held window or a held end exceeds: a stalled
// server holds them for as long as it stays stopped. The end waits two
// seconds at most for the sound back end (MPlay); a sound stopped at the
// close, or an end that waits for the back end, takes far longer.
const int ReadyWait = 30000;
const int EndWait = 10000;
}

// A program whose sound server stalls (SIGSTOP) keeps its window and ends
// when closed: with the server answering, stopped before the program
// starts, and stopped while a sound plays. A server stopped before the
// start leaves the sound to end unheard. The bookmaker, closed while the
// server is stopped in the middle of a sound, saves its project and ends.
class tst_SoundStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void closes_data();
    void closes();
    void bookmakercloses();

private:
    // Starts the program at path with the server's address and checks that
    // it says ready as expected.
    bool started(const QString &path, const QStringList &arguments, const QString &ready);
    // Closes the program's window and checks that it ends with 0.
    bool closed();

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
    QVERIFY(started(QStringLiteral(CLOSINGPLAYER), {sound}, ready));
    QVERIFY2(!stoppedplaying || server.pause(), "the sound server could not be stopped");
    QVERIFY(closed());
}

// The bookmaker's close pauses the sound: a stop would wait for the server.
void tst_SoundStall::bookmakercloses()
{
    const QTemporaryDir material;
    QVERIFY2(material.isValid(), "no folder for the project");
    QVERIFY(started(QStringLiteral(BOOKMAKERCLOSING), {material.path(), sound}, QStringLiteral("ready playing")));
    // The project file is made anew only by the save at the close.
    const QString project = material.filePath(QStringLiteral("book.pro"));
    QVERIFY2(QFile::remove(project), "the project the bookmaker opened could not be removed");
    QVERIFY2(server.pause(), "the sound server could not be stopped");
    QVERIFY(closed());
    QVERIFY2(QFile::exists(project), "the bookmaker did not save its project as its window closed");
}

bool tst_SoundStall::started(const QString &path, const QStringList &arguments, const QString &ready)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    environment.insert(QStringLiteral("PHONON_BACKEND"), QStringLiteral("phonon_vlc"));
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(path, arguments);
    QVERIFY_RETURN(program->waitForReadyRead(ReadyWait), "the program never said it was ready: its window was held, or its sound neither played nor ended");
    const QString said = QString::fromLocal8Bit(program->readAllStandardOutput()).trimmed();
    QVERIFY_RETURN(said == ready, qPrintable(QStringLiteral("the program said \"%1\", not \"%2\"").arg(said, ready)));
    return true;
}

bool tst_SoundStall::closed()
{
    program->write("close\n");
    QVERIFY_RETURN(program->waitForFinished(EndWait),
                   qPrintable(QStringLiteral("the program did not end within %1 s of its window's close").arg(EndWait / 1000)));
    QVERIFY_RETURN(program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0,
                   qPrintable(QStringLiteral("the program ended with %1").arg(program->exitCode())));
    return true;
}

QTEST_MAIN(tst_SoundStall)
#include "tst_soundstall.moc"
