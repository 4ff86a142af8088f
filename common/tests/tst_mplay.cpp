#include "checkreturn.h"
#include "mplay.h"
#include "playerup.h"
#include "soundprocess.h"
#include "steadyms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <memory>

namespace {
// Generous bounds for a sound to reach its end; they only keep a broken run from hanging.
const int endwait = 15000;
// What keeps Phonon off PulseAudio, which the player sets for its own back end only.
const char PulseAudioOff[] = "PHONON_PULSEAUDIO_DISABLE";

// The player's process, whose back end's state and ends it tells.
SoundProcess *backend(const MPlay &player)
{
    return player.findChild<SoundProcess *>();
}

// The back end's finished() signals, counted from now on.
bool watchends(const MPlay &player, std::unique_ptr<QSignalSpy> &ends)
{
    SoundProcess *media = backend(player);
    QVERIFY_RETURN(media, "the player has no process to watch");
    ends = std::make_unique<QSignalSpy>(media, &SoundProcess::finished);
    return true;
}

// Waits until the back end has finished count sounds and come to rest: after
// that it sends nothing more about them.
bool atrest(const MPlay &player, const QSignalSpy &ends, int count)
{
    const SoundProcess *media = backend(player);
    const bool rested = QTest::qWaitFor(
        [&] { return ends.count() >= count && media->state() == Phonon::StoppedState; }, endwait);
    QVERIFY_RETURN(rested, qPrintable(QString("the back end did not come to rest: state %1 after %2 of %3 ends")
                                          .arg(media->state()).arg(ends.count()).arg(count)));
    return true;
}

// The sound of the latest state the process told.
int lastsound(const QSignalSpy &changes)
{
    return changes.isEmpty() ? 0 : changes.last().at(2).toInt();
}

// Waits for the one report of the sound that has just begun to play, which
// is to come no sooner than length ms.
bool endsonce(QSignalSpy &stopped, int length)
{
    const double started = steadyms();
    QVERIFY_RETURN(stopped.wait(endwait), "a sound that played and never ended was not reported as ended");
    const double ended = steadyms() - started;
    QVERIFY_RETURN(ended >= length,
                   qPrintable(QString("the sound of %1 ms ended %2 ms after it played").arg(length).arg(ended)));
    QCoreApplication::processEvents();
    QVERIFY_RETURN(stopped.count() == 1, qPrintable(QString("the sound reported %1 ends").arg(stopped.count())));
    return true;
}

// Messages of this process, gathered while a test sets the handler.
QStringList messages;

void gather(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

bool playing(const MPlay &player)
{
    const SoundProcess *media = backend(player);
    QVERIFY_RETURN(QTest::qWaitFor([&] { return media->state() == Phonon::PlayingState; }, endwait),
                   "the sound did not start playing");
    return true;
}
} // namespace

class tst_MPlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playstoend_data();
    void playstoend();
    void twosounds();
    void replayfromhandler();
    void stopreportsnothing();
    void outofrange_data();
    void outofrange();
    void clearduringplayback();
    void brokensound_data();
    void brokensound();
    void playfile_data();
    void playfile();
    void backendatfirstsound();
    void backendoncewindowshows();
    void quickreplace_data();
    void quickreplace();
    void childenvironment_data();
    void childenvironment();
    void replacedsoundtellslate_data();
    void replacedsoundtellslate();
    void playingendsbydeadline_data();
    void playingendsbydeadline();
    void endreadpastdeadline_data();
    void endreadpastdeadline();
    void missingprocess();

private:
    QString makemp3(const QString &name, double seconds, int frequency);
    QByteArray bytes(const QString &path);

    QTemporaryDir *dir = nullptr;
    QString shortsound;
    QString longsound;
};

void tst_MPlay::init()
{
    dir = new QTemporaryDir;
    QVERIFY2(dir->isValid(), "the temporary folder could not be made");
    shortsound = makemp3("short", 0.4, 440);
    longsound = makemp3("long", 1.5, 660);
}

void tst_MPlay::cleanup()
{
    delete dir;
    qunsetenv(PulseAudioOff);
}

QString tst_MPlay::makemp3(const QString &name, double seconds, int frequency)
{
    const QString wav = dir->filePath(name + ".wav");
    const QString mp3 = dir->filePath(name + ".mp3");
    const int sox = QProcess::execute("sox", {"-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth",
                                              QString::number(seconds), "sine", QString::number(frequency)});
    const int lame = QProcess::execute("lame", {"--quiet", wav, mp3});
    if (sox != 0 || lame != 0 || !QFile::exists(mp3))
        qFatal("sox and lame are needed to make test sounds");
    return mp3;
}

QByteArray tst_MPlay::bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void tst_MPlay::playstoend_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("only sound") << 0;
    QTest::newRow("list replaced") << 3;
}

void tst_MPlay::playstoend()
{
    QFETCH(int, before);
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    for (int k = 0; k < before; ++k)
        player.addsound(bytes(longsound));
    player.clearsounds();
    player.addsound(bytes(shortsound));
    QVERIFY2(player.soundcount() == 1, "clearsounds did not empty the list");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playindex(0);
    QVERIFY2(stopped.wait(endwait), "a sound that played to its end did not report it");
    QVERIFY(atrest(player, *ends, 1));
    QVERIFY2(stopped.count() == 1, qPrintable(QString("reported %1 times").arg(stopped.count())));
}

void tst_MPlay::twosounds()
{
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(bytes(shortsound));
    player.addsound(bytes(longsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    for (int i : {1, 0, 0}) {
        const int before = stopped.count();
        player.playindex(i);
        QVERIFY2(stopped.wait(endwait), qPrintable(QString("sound %1 did not report its end").arg(i)));
        QVERIFY2(stopped.count() == before + 1,
                 qPrintable(QString("sound %1 reported %2 times").arg(i).arg(stopped.count() - before)));
    }
}

void tst_MPlay::replayfromhandler()
{
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(bytes(shortsound));
    int reports = 0;
    connect(&player, &MPlay::playstopped, &player, [&] {
        if (++reports < 3)
            player.playindex(0);
    });
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playindex(0);
    QTRY_VERIFY2_WITH_TIMEOUT(reports == 3, "a replay from the end handler did not play again", 3 * endwait);
    QVERIFY(atrest(player, *ends, 3));
    QVERIFY2(reports == 3, qPrintable(QString("three sounds gave %1 reports").arg(reports)));
}

void tst_MPlay::stopreportsnothing()
{
    // Long enough that a busy machine cannot let it end between its start and the stop.
    const double seconds = 2;
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(bytes(makemp3("stopped", seconds, 550)));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playindex(0);
    QVERIFY(playing(player));
    player.stop();
    QVERIFY(atrest(player, *ends, 0));
    QVERIFY2(stopped.isEmpty(), "stop emitted playstopped");
    player.stop();
    QVERIFY2(stopped.isEmpty(), "stop without a sound emitted playstopped");
    player.playindex(0);
    QVERIFY2(stopped.wait(endwait), "the sound did not play again after stop");
}

void tst_MPlay::outofrange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("count") << 1;
    QTest::newRow("far") << 1000;
}

void tst_MPlay::outofrange()
{
    QFETCH(int, index);
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playindex(0);
    player.addsound(bytes(shortsound));
    player.playindex(0);
    player.playindex(index);
    QVERIFY2(stopped.wait(endwait), "the sound already playing did not go on to its end");
    QVERIFY(atrest(player, *ends, 1));
    QVERIFY2(stopped.count() == 1, "the ignored index played something");
}

void tst_MPlay::clearduringplayback()
{
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(bytes(shortsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    player.playindex(0);
    player.clearsounds();
    QVERIFY2(player.soundcount() == 0, "the list is not empty");
    QVERIFY2(stopped.wait(endwait), "the sound playing was interrupted");
}

void tst_MPlay::brokensound_data()
{
    QTest::addColumn<QByteArray>("sound");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is no sound at all");
    QTest::newRow("noise") << QByteArray(4096, char(0x5A));
}

void tst_MPlay::brokensound()
{
    QFETCH(QByteArray, sound);
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(sound);
    player.addsound(bytes(shortsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playindex(0);
    QVERIFY(atrest(player, *ends, 1));
    // A report is emitted once the line's handling has returned.
    QCoreApplication::processEvents();
    QVERIFY2(stopped.isEmpty(), "a sound that cannot play reported an end");
    player.playindex(1);
    QVERIFY2(stopped.wait(endwait), "a good sound did not play after a broken one");
}

void tst_MPlay::playfile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << QStringLiteral("sounds/short.mp3");
    QTest::newRow("spaces and Chinese") << QStringLiteral("素材 文件夹 %20/词 1.mp3");
}

void tst_MPlay::playfile()
{
    QFETCH(QString, name);
    const QString path = dir->filePath(name);
    QVERIFY2(QDir().mkpath(QFileInfo(path).path()) && QFile::copy(shortsound, path), "the sound could not be copied");
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    player.playfile(path);
    QVERIFY2(stopped.wait(endwait), "a file did not play to its end");
    QVERIFY2(ends->count() == 1, "the back end did not play the file");
    QVERIFY2(player.soundcount() == 0, "playing a file changed the list");
}

// A window that owns a player starts without the sound back end.
void tst_MPlay::backendatfirstsound()
{
    MPlay player;
    player.addsound(bytes(shortsound));
    player.stop();
    QTest::qWait(0);
    QVERIFY2(!backend(player)->isrunning(), "the player started its process before any sound");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    player.playindex(0);
    QVERIFY2(backend(player)->isrunning(), "the first sound started no process");
    QVERIFY2(stopped.wait(endwait), "the first sound did not play to its end");
}

// The back end starts once the program's window is on screen, before any sound.
void tst_MPlay::backendoncewindowshows()
{
    QWidget window;
    MPlay player(&window);
    QCoreApplication::processEvents();
    QVERIFY2(!backend(player)->isrunning(), "the player started its process before the window showed");
    window.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&window), "the window did not show");
    QVERIFY2(QTest::qWaitFor([&] { return backend(player)->isup(); }, endwait),
             "the player's back end was not made once the window showed");
}

void tst_MPlay::quickreplace_data()
{
    QTest::addColumn<bool>("stopfirst");
    QTest::newRow("replaced") << false;
    QTest::newRow("stopped and replaced") << true;
}

// A sound replaced or stopped while it is still being started, again and
// again, must neither hang the program nor leave the player unable to play.
void tst_MPlay::quickreplace()
{
    QFETCH(bool, stopfirst);
    // Sounds long enough that none ends within the loop.
    const double seconds = 6;
    MPlay player;
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    player.addsound(bytes(makemp3("first", seconds, 330)));
    player.addsound(bytes(makemp3("second", seconds, 550)));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    QSignalSpy changes(backend(player), &SoundProcess::stateChanged);
    std::unique_ptr<QSignalSpy> ends;
    QVERIFY(watchends(player, ends));
    // Gaps from none at all to an event loop pass or the back end's next
    // change of state, waited for a few milliseconds at most.
    const auto pause = [&changes](int k) {
        if (k % 3 == 1)
            QCoreApplication::processEvents();
        else if (k % 3 == 2)
            changes.wait(k % 11);
    };
    for (int k = 0; k < 100; ++k) {
        player.playindex(k % 2);
        pause(k);
        if (stopfirst)
            player.stop();
        pause(k / 3);
        player.playindex((k + 1) % 2);
        pause(k / 9);
    }
    player.stop();
    QVERIFY(atrest(player, *ends, 0));
    QVERIFY2(stopped.isEmpty(), qPrintable(QString("replaced sounds reported %1 times").arg(stopped.count())));
    player.clearsounds();
    player.addsound(bytes(shortsound));
    const int before = ends->count();
    player.playindex(0);
    QVERIFY2(stopped.wait(endwait), "a sound did not play to its end afterwards");
    QVERIFY(atrest(player, *ends, before + 1));
    QVERIFY2(stopped.count() == 1,
             qPrintable(QString("the sound afterwards reported %1 times").arg(stopped.count())));
}

void tst_MPlay::childenvironment_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("seen");
    QTest::newRow("not set") << QByteArray() << QByteArray("unset");
    QTest::newRow("set by the user") << QByteArray("yes") << QByteArray("yes");
}

// A process started once a player has played, as the encoder or the
// browser, gets the environment as the user gave it.
void tst_MPlay::childenvironment()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, seen);
    qunsetenv(PulseAudioOff);
    if (!user.isNull())
        qputenv(PulseAudioOff, user);
    MPlay player;
    player.addsound(bytes(shortsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    player.playindex(0);
    QVERIFY2(stopped.wait(endwait), "the sound did not play to its end");
    QProcess child;
    child.start("sh", {"-c", QString("printf %s \"${%1-unset}\"").arg(PulseAudioOff)});
    QVERIFY2(child.waitForFinished(endwait), "the child process did not end");
    const QByteArray got = child.readAllStandardOutput();
    QVERIFY2(got == seen, qPrintable(QString("the child process saw %1=%2, not %3").arg(PulseAudioOff, got, seen)));
}

void tst_MPlay::replacedsoundtellslate_data()
{
    QTest::addColumn<QString>("late");
    QTest::newRow("end") << QStringLiteral("finished $old 6000");
    QTest::newRow("pause from playing") << QStringLiteral("state $old 4 2 6000");
}

// What the process tells of a replaced sound after the next was asked for
// names the replaced one: it neither ends nor reports the next, which plays
// until its own end, here the deadline past its length.
void tst_MPlay::replacedsoundtellslate()
{
    QFETCH(QString, late);
    const int length = 1000;
    MPlay player;
    player.setprogram(QStringLiteral(SCRIPTEDPLAYER),
                      {QStringLiteral("state $new 2 3 6000"), late + QStringLiteral(";state $new 2 3 %1").arg(length)});
    player.addsound("first");
    player.addsound("second");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    QSignalSpy changes(backend(player), &SoundProcess::stateChanged);
    player.playindex(0);
    QVERIFY2(changes.wait(endwait), "the first sound did not play");
    const int first = lastsound(changes);
    player.playindex(1);
    QVERIFY2(QTest::qWaitFor([&] { return lastsound(changes) != first; }, endwait), "the second sound did not play");
    QVERIFY(endsonce(stopped, length));
}

void tst_MPlay::playingendsbydeadline_data()
{
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("length");
    QTest::newRow("length known") << QStringLiteral("state $new 2 3 500") << 500;
    QTest::newRow("length not known") << QStringLiteral("state $new 2 3 -1") << 0;
    QTest::newRow("length known later") << QStringLiteral("state $new 2 3 -1;length $new 3000") << 3000;
}

// A sound playing that never ends, as one that a server stalled in its
// middle holds, is reported as ended past its length, also where the back
// end did not know its length as it started.
void tst_MPlay::playingendsbydeadline()
{
    QFETCH(QString, told);
    QFETCH(int, length);
    MPlay player;
    player.setprogram(QStringLiteral(SCRIPTEDPLAYER), {told});
    player.addsound("sound");
    QSignalSpy stopped(&player, &MPlay::playstopped);
    QSignalSpy changes(backend(player), &SoundProcess::stateChanged);
    player.playindex(0);
    QVERIFY2(changes.wait(endwait), "the sound did not play");
    QVERIFY(endsonce(stopped, length));
}

void tst_MPlay::endreadpastdeadline_data()
{
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("heldplaying");
    QTest::newRow("end") << QStringLiteral("state $new 2 3 500;wait 200;finished $new 500") << true;
    QTest::newRow("pause from playing") << QStringLiteral("state $new 2 3 500;wait 200;state $new 4 2 500") << true;
    QTest::newRow("playing, then the end") << QStringLiteral("wait 200;state $new 2 3 500;finished $new 500") << false;
}

// A window's thread busy past a sound's deadline, while the end the process
// told waits to be read, reads that end: the sound is reported once and the
// process, which answered in time, goes on. Held once the sound plays, past
// its length and the slack; or held from the ask past the wait for a start.
void tst_MPlay::endreadpastdeadline()
{
    QFETCH(QString, told);
    QFETCH(bool, heldplaying);
    MPlay player;
    player.setprogram(QStringLiteral(SCRIPTEDPLAYER), {told});
    player.addsound("sound");
    QVERIFY2(playerup(player, endwait), "the player's process did not start");
    const QPointer<QProcess> process = backend(player)->findChild<QProcess *>();
    QSignalSpy stopped(&player, &MPlay::playstopped);
    QSignalSpy changes(backend(player), &SoundProcess::stateChanged);
    player.playindex(0);
    QVERIFY2(!heldplaying || changes.wait(endwait), "the sound did not play");
    QThread::msleep(heldplaying ? 3000 : 1500);
    QVERIFY2(stopped.wait(endwait), "the sound whose end was told was not reported as ended");
    QCoreApplication::processEvents();
    QVERIFY2(stopped.count() == 1, qPrintable(QString("the sound reported %1 ends").arg(stopped.count())));
    const QList<QProcess *> running = backend(player)->findChildren<QProcess *>();
    QVERIFY2(running == QList<QProcess *>({process.data()}), "the process that told the end in time was killed");
}

// Without its process the player reports every sound as ended at once and
// says once on standard error what is missing.
void tst_MPlay::missingprocess()
{
    const QString missing = dir->filePath(QStringLiteral("soundplayer"));
    MPlay player;
    player.setprogram(missing);
    player.addsound(bytes(shortsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(gather);
    for (int k = 1; k <= 2; ++k) {
        player.playindex(0);
        QVERIFY2(stopped.wait(endwait) || stopped.count() == k, "a sound without the process was not reported");
    }
    qInstallMessageHandler(before);
    const QStringList said = messages.filter(missing);
    QVERIFY2(said.size() == 1, qPrintable(QString("the missing process was told %1 times: %2")
                                               .arg(said.size()).arg(messages.join(QLatin1Char('|')))));
}

QTEST_MAIN(tst_MPlay)
#include "tst_mplay.moc"
