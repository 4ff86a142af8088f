#include "checkreturn.h"
#include "soundprotocol.h"
#include "sweepsound.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <phonon/phononnamespace.h>

#include <memory>

namespace {
// A generous bound that only a broken run reaches.
const int LineWait = 15000;
}

// The sound player's process on its own, driven line by line as the player
// drives it (soundprotocol.h): every line it tells names the sound it is
// about, also when the back end tells it after the next sound was set, and
// an ask that has waited past AskWait is dropped.
class tst_SoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linesnametheirsound_data();
    void linesnametheirsound();
    void staleaskdropped();

private:
    QByteArray play(int sound, const QString &path, qint64 asked = soundprotocol::now()) const;
    // Reads lines until one starts with start; false when none came in time.
    bool waitfor(const QByteArray &start);
    // The lines told about a sound, split into words.
    QList<QList<QByteArray>> about(int sound) const;
    // Each sound's state lines go on from where its last one left it,
    // beginning where a media of its own begins.
    bool chained() const;

    QTemporaryDir dir;
    QString longsound;
    QString shortsound;
    std::unique_ptr<QProcess> process;
    QByteArray pending;
    QList<QByteArray> told;
};

void tst_SoundPlayer::initTestCase()
{
    QVERIFY2(dir.isValid(), "the temporary folder could not be made");
    longsound = dir.filePath(QStringLiteral("long.mp3"));
    shortsound = dir.filePath(QStringLiteral("short.mp3"));
    QVERIFY2(sweepsound::write(longsound, 6, 300, 1500) && sweepsound::write(shortsound, 0.4, 300, 1500),
             "sox and lame did not make the sounds");
}

// As the player starts it.
void tst_SoundPlayer::init()
{
    process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PHONON_PULSEAUDIO_DISABLE"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(SOUNDPLAYER), QStringList());
    QVERIFY2(waitfor(soundprotocol::Up), "the process did not make its back end");
}

void tst_SoundPlayer::cleanup()
{
    process->closeWriteChannel();
    if (!process->waitForFinished(LineWait))
        process->kill();
    process->waitForFinished(LineWait);
    process.reset();
    pending.clear();
    told.clear();
}

QByteArray tst_SoundPlayer::play(int sound, const QString &path, qint64 asked) const
{
    return QByteArray(soundprotocol::Play) + ' ' + QByteArray::number(sound) + ' ' + QByteArray::number(asked) + ' '
        + QUrl::fromLocalFile(path).toEncoded() + '\n';
}

bool tst_SoundPlayer::waitfor(const QByteArray &start)
{
    QDeadlineTimer deadline(LineWait);
    while (true) {
        const int at = pending.indexOf('\n');
        if (at >= 0) {
            const QByteArray line = pending.left(at);
            pending.remove(0, at + 1);
            told << line;
            if (line.startsWith(start))
                return true;
        } else if (!process->waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        } else {
            pending += process->readAllStandardOutput();
        }
    }
}

QList<QList<QByteArray>> tst_SoundPlayer::about(int sound) const
{
    QList<QList<QByteArray>> lines;
    for (const QByteArray &line : told) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() > 2 && words.at(1).toInt() == sound)
            lines << words;
    }
    return lines;
}

bool tst_SoundPlayer::chained() const
{
    for (int sound : {1, 2}) {
        int last = -1;
        for (const QList<QByteArray> &words : about(sound)) {
            if (words.first() != soundprotocol::State)
                continue;
            const int from = words.at(3).toInt();
            const bool fresh = from == Phonon::LoadingState || from == Phonon::StoppedState;
            const QString said = QString::fromLatin1(told.join('|'));
            QVERIFY_RETURN(last >= 0 || fresh,
                           qPrintable(QString("sound %1 began from state %2, not from a media's first: %3")
                                          .arg(sound).arg(from).arg(said)));
            QVERIFY_RETURN(last < 0 || from == last,
                           qPrintable(QString("sound %1 changed from state %2 while in %3: %4")
                                          .arg(sound).arg(from).arg(last).arg(said)));
            last = words.at(2).toInt();
        }
    }
    return true;
}

void tst_SoundPlayer::linesnametheirsound_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("replaced while playing") << false;
    QTest::newRow("paused, then replaced") << true;
}

// The next sound is set as soon as the first plays, in the same read as its
// pause, so that the back end tells its changes of the first after that.
void tst_SoundPlayer::linesnametheirsound()
{
    QFETCH(bool, paused);
    process->write(play(1, longsound));
    QVERIFY2(waitfor(QByteArray(soundprotocol::State) + " 1 " + QByteArray::number(Phonon::PlayingState)),
             "the first sound did not play");
    process->write((paused ? QByteArray(soundprotocol::Pause) + '\n' : QByteArray()) + play(2, shortsound));
    QVERIFY2(waitfor(QByteArray(soundprotocol::Finished) + " 2"), "the second sound did not play to its end");
    QVERIFY(chained());
    for (const QList<QByteArray> &words : about(2)) {
        QVERIFY2(words.first() != soundprotocol::State || words.at(2).toInt() != Phonon::PausedState,
                 qPrintable("the second sound, never paused, was told paused: " + told.join('|')));
    }
}

// An ask that the process reads after the player has given up on it is
// never played: nothing is told of it.
void tst_SoundPlayer::staleaskdropped()
{
    const qint64 late = 2 * soundprotocol::AskWait.count();
    process->write(play(1, shortsound, soundprotocol::now() - late));
    QVERIFY2(waitfor(soundprotocol::Ok), "the process did not answer the late ask");
    process->write(play(2, shortsound));
    QVERIFY2(waitfor(QByteArray(soundprotocol::Finished) + " 2"), "the sound after it did not play to its end");
    QVERIFY2(about(1).isEmpty(), qPrintable("the late ask played: " + told.join('|')));
}

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
