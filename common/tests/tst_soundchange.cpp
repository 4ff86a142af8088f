#include "privateserver.h"
#include "soundchange.h"
#include "soundprotocol.h"

#include <QtTest>

#include <memory>

namespace {
// The longest that a sound replaced, stopped or paused may still be heard.
const double Silenced = 150;
// From the change to the new sound's first sound: the player's own bound
// for a start, and the server's way to its sink.
const double NewDelay = double(soundprotocol::AskWait.count() + 300);
// How far a whole sound's heard length may differ from its own file's: a
// few of the tracker's windows of a second's sound.
const double Whole = 0.05;
}

// What a user hears when the sound playing changes: at every moment of a
// sound, short or long, what replaces, stops or pauses it silences it at
// once, also once the back end has written all of it ahead into the
// server, and the sound that replaces it is heard whole and reported once.
// A server of the test's own records its null sink.
class tst_SoundChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void silencedatonce_data();
    void silencedatonce();

private:
    std::unique_ptr<PrivateServer> server;
};

void tst_SoundChange::initTestCase()
{
    server = std::make_unique<PrivateServer>();
    QVERIFY2(server->start(), "the sound server did not start");
    for (const auto &[name, hertz, seconds] :
         {std::make_tuple("old3", SoundChange::Low, 3.0), std::make_tuple("old10", SoundChange::Low, 10.0),
          std::make_tuple("new", SoundChange::High, 1.0)})
        QVERIFY2(SoundChange::writetone(server->filePath(QString::fromLatin1(name) + QStringLiteral(".mp3")), hertz, seconds),
                 "sox and lame did not make the sounds");
    // The players of this process reach the test's server.
    qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    qputenv("PHONON_BACKEND", "phonon_vlc");
}

void tst_SoundChange::cleanupTestCase()
{
    if (server)
        QVERIFY2(server->stop(), "the sound server did not stop");
}

void tst_SoundChange::silencedatonce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("old");
    QTest::addColumn<double>("at");
    // A 3 s sound is written ahead whole about a second into it.
    QTest::newRow("replaced 0.5 s in") << int(SoundChange::Replace) << "old3" << 500.0;
    QTest::newRow("replaced 1.2 s in") << int(SoundChange::Replace) << "old3" << 1200.0;
    QTest::newRow("replaced 1.8 s in") << int(SoundChange::Replace) << "old3" << 1800.0;
    QTest::newRow("replaced 2.4 s in") << int(SoundChange::Replace) << "old3" << 2400.0;
    QTest::newRow("stopped 1.8 s in") << int(SoundChange::Stop) << "old3" << 1800.0;
    QTest::newRow("paused 1.8 s in") << int(SoundChange::Pause) << "old3" << 1800.0;
    QTest::newRow("long, replaced 8.5 s in") << int(SoundChange::Replace) << "old10" << 8500.0;
    QTest::newRow("long, stopped 9.2 s in") << int(SoundChange::Stop) << "old10" << 9200.0;
}

void tst_SoundChange::silencedatonce()
{
    QFETCH(int, kind);
    QFETCH(QString, old);
    QFETCH(double, at);
    const SoundChange change = SoundChange::run(SoundChange::Kind(kind), server->filePath(old + QStringLiteral(".mp3")),
                                                at, server->filePath(QStringLiteral("new.mp3")));
    QVERIFY2(change.error.isEmpty(), qPrintable(change.error));
    QVERIFY2(change.oldlast <= Silenced, qPrintable(QStringLiteral("not silenced at once: ") + change.describe()));
    if (kind == SoundChange::Replace) {
        QVERIFY2(change.newstretches == 1 && qAbs(change.newfraction - 1) <= Whole && change.newfirst <= NewDelay,
                 qPrintable(QStringLiteral("the new sound was not heard whole and soon: ") + change.describe()));
        QVERIFY2(change.reports == 1, qPrintable(QStringLiteral("not one end reported: ") + change.describe()));
    } else {
        QVERIFY2(change.newstretches == 0 && change.reports == 0,
                 qPrintable(QStringLiteral("something followed the stop: ") + change.describe()));
    }
}

QTEST_MAIN(tst_SoundChange)
#include "tst_soundchange.moc"
