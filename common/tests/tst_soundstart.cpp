#include "freshstart.h"
#include "privateserver.h"
#include "readingfinder.h"
#include "soundprotocol.h"
#include "sweepsound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Fresh processes judged: the back end of each plays its first sounds once.
const int Starts = 3;
const int Times = 3;
// From asking for the first sound to hearing it, the back end made meanwhile:
// the player's own bound for a start, and the server's way to its sink. A
// quiet machine takes about 200 ms (soundstarts); a busy one over 600.
const double FirstDelay = double(soundprotocol::AskWait.count() + 300);
}

// What a user hears first: fresh processes show a window holding a player
// and at once ask for a known sound three times, each time as the last ends.
// A sound server of the test's own records what its null sink plays; each
// start must give three whole readings, each as long as the sound, the
// first soon after it was asked for, whether ALSA's default device is the
// server or not. A server that answers only after the first sound was
// asked for, stalled or not yet started, is heard from the next sound on.
class tst_SoundStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threewholereadings_data();
    void threewholereadings();
    void lateserver_data();
    void lateserver();

private:
    static bool writealsaconfig(const QString &folder, const QByteArray &config);
    static QString describe(const FreshStart &start);

    std::unique_ptr<PrivateServer> server;
    QString sound;
    std::unique_ptr<ReadingFinder> finder;
};

void tst_SoundStart::initTestCase()
{
    server = std::make_unique<PrivateServer>();
    QVERIFY2(server->start(), "the sound server did not start");
    sound = server->filePath(QStringLiteral("sweep.mp3"));
    QVERIFY2(sweepsound::write(sound, 0.8, 300, 1500), "sox and lame did not make the sound");
    finder = std::make_unique<ReadingFinder>(sweepsound::decode(sound), sweepsound::Rate);
    QVERIFY2(finder->length() > 0, "the sound decoded to silence");
}

void tst_SoundStart::cleanupTestCase()
{
    if (server)
        QVERIFY2(server->stop(), "the sound server did not stop");
}

QString tst_SoundStart::describe(const FreshStart &start)
{
    QStringList readings;
    for (int k = 0; k < start.readings.size(); ++k) {
        const Reading &reading = start.readings.at(k);
        readings << QStringLiteral("%1 of the sound (%2 to %3) %4 ms after the ask")
                        .arg(reading.fraction, 0, 'f', 3)
                        .arg(reading.from, 0, 'f', 2)
                        .arg(reading.to, 0, 'f', 2)
                        .arg(qRound(start.starts.at(k)));
    }
    return readings.isEmpty() ? QStringLiteral("nothing heard") : readings.join(QStringLiteral("; "));
}

// The user's ALSA configuration in folder, as XDG_CONFIG_HOME: config is
// loaded by a hook of its own, since the server's routing of the default
// device is loaded by a hook too, after the user's files.
bool tst_SoundStart::writealsaconfig(const QString &folder, const QByteArray &config)
{
    const QString loaded = folder + QStringLiteral("/alsa/loaded.conf");
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    return QDir(folder).mkpath(QStringLiteral("alsa")) && write(loaded, config)
        && write(folder + QStringLiteral("/alsa/asoundrc"),
                 "@hooks [ { func load files [ \"" + loaded.toUtf8() + "\" ] } ]\n");
}

void tst_SoundStart::threewholereadings_data()
{
    QTest::addColumn<QByteArray>("alsaconfig");
    QTest::newRow("default is the server") << QByteArray();
    QTest::newRow("default elsewhere") << QByteArray("pcm.!default { type null }\n");
}

void tst_SoundStart::threewholereadings()
{
    QFETCH(QByteArray, alsaconfig);
    QTemporaryDir config;
    QVERIFY2(config.isValid(), "the configuration folder could not be made");
    QVERIFY2(alsaconfig.isEmpty() || writealsaconfig(config.path(), alsaconfig),
             "the ALSA configuration could not be written");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), server->address());
    environment.insert(QStringLiteral("PHONON_BACKEND"), QStringLiteral("phonon_vlc"));
    for (int k = 1; k <= Starts; ++k) {
        const FreshStart start = FreshStart::record(
            {QStringLiteral(FRESHPLAYER), QStringLiteral("0"), sound, QString::number(Times)}, *finder, environment);
        QVERIFY2(start.error.isEmpty(), qPrintable(QStringLiteral("start %1: %2").arg(k).arg(start.error)));
        QVERIFY2(start.whole(Times), qPrintable(QStringLiteral("start %1 gave %2 readings, not %3 whole ones: %4")
                                                    .arg(k).arg(start.readings.size()).arg(Times).arg(describe(start))));
        QVERIFY2(start.starts.first() < FirstDelay,
                 qPrintable(QStringLiteral("start %1 began late: %2").arg(k).arg(describe(start))));
    }
}

void tst_SoundStart::lateserver_data()
{
    QTest::addColumn<bool>("stalled");
    QTest::newRow("stalled past the wait") << true;
    QTest::newRow("started late") << false;
}

// The sound asked for while the server is held ends unheard; once the
// server answers, the next three are heard whole.
void tst_SoundStart::lateserver()
{
    QFETCH(bool, stalled);
    QVERIFY2(stalled ? server->pause() : server->stop(), "the sound server could not be held");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server->address());
    environment.insert(QStringLiteral("PHONON_BACKEND"), QStringLiteral("phonon_vlc"));
    const FreshStart start = FreshStart::record({QStringLiteral(FRESHPLAYER), QStringLiteral("held"), sound, QString::number(Times)},
                                                *finder, environment,
                                                [&] { return stalled ? server->resume() : server->start(); });
    QVERIFY2(start.error.isEmpty(), qPrintable(start.error));
    QVERIFY2(start.whole(Times), qPrintable(QStringLiteral("%1 readings, not %2 whole ones: %3")
                                                .arg(start.readings.size()).arg(Times).arg(describe(start))));
    QVERIFY2(start.starts.first() < FirstDelay, qPrintable(QStringLiteral("began late: %1").arg(describe(start))));
}

QTEST_MAIN(tst_SoundStart)
#include "tst_soundstart.moc"
