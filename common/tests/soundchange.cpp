/*
 * Measures one change of a playing sound. Tone finds, for one pitch, the level and heard length of
 * a tone file. run plays both files through an MPlay while a MonitorRecorder records, then
 * compares each pitch's stretches in the recording with the clock time of the change. Each failed
 * step returns at once with error set and the figures left at zero.
 */
#include "soundchange.h"

#include "monitorrecorder.h"
#include "mplay.h"
#include "playerup.h"
#include "steadyms.h"
#include "sweepsound.h"
#include "tonetrack.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {
// Generous bounds that only a broken run reaches.
const int EndWait = 30000;
// How long the recording goes on past the moment the old sound would have
// ended, or the new one has.
const double After = 500;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double milliseconds(int samples)
{
    // At 22050 Hz, 22050 samples are 1000 ms.
    return samples * 1000.0 / sweepsound::Rate;
}

// A tone as its own file sounds: heard where its amplitude is over a third
// of its loudest, for length samples in all.
struct Tone {
    int hertz = 0;
    double level = 0;
    int length = 0;

    Tone(const QString &path, int hertz)
        : hertz(hertz)
    {
        const QVector<qint16> samples = sweepsound::decode(path);
        const QVector<double> amplitudes = tonetrack::amplitudes(samples, sweepsound::Rate, hertz);
        if (!amplitudes.isEmpty())
            level = *std::max_element(amplitudes.begin(), amplitudes.end()) / 3;
        length = heardlength(heard(samples));
    }

    QList<tonetrack::Stretch> heard(const QVector<qint16> &samples) const
    {
        return tonetrack::stretches(samples, sweepsound::Rate, hertz, level);
    }

    static int heardlength(const QList<tonetrack::Stretch> &stretches)
    {
        int length = 0;
        for (const tonetrack::Stretch &stretch : stretches)
            length += stretch.length;
        return length;
    }
};
}

bool SoundChange::writetone(const QString &path, int hertz, double seconds)
{
    return sweepsound::write(path, seconds, hertz, hertz);
}

SoundChange SoundChange::run(Kind kind, const QString &oldsound, double at, const QString &newsound)
{
    SoundChange change;
    const Tone oldtone(oldsound, Low);
    const Tone newtone(newsound, High);
    if (!oldtone.length || !newtone.length) {
        change.error = QStringLiteral("the sounds decoded to silence");
        return change;
    }
    MPlay player;
    player.addsound(contents(oldsound));
    player.addsound(contents(newsound));
    QSignalSpy stopped(&player, &MPlay::playstopped);
    if (!playerup(player, EndWait)) {
        change.error = QStringLiteral("the player's process did not start");
        return change;
    }
    // The new sound is played to its end before the recording starts, so that this first playing
    // stays out of the recording.
    player.playindex(1);
    if (!stopped.wait(EndWait)) {
        change.error = QStringLiteral("the player's first sound did not end");
        return change;
    }
    MonitorRecorder recorder;
    if (!recorder.start(QProcessEnvironment::systemEnvironment())) {
        change.error = QStringLiteral("parec recorded nothing: ") + recorder.error();
        return change;
    }
    const double asked = steadyms();
    player.playindex(0);
    if (!QTest::qWaitFor([&] { return steadyms() >= asked + at; }, EndWait)) {
        change.error = QStringLiteral("the moment of the change never came");
        return change;
    }
    // Cleared here so that reports counts only the ends reported after the change.
    stopped.clear();
    const double changed = steadyms();
    if (kind == Replace)
        player.playindex(1);
    else
        kind == Stop ? player.stop() : player.pause();
    // With asked at 0, an old tone of 2000 ms, a change at 800 ms and a new tone of 1000 ms,
    // Replace records until max(2000, 1800) + 500 = 2500 ms.
    const double until = std::max(asked + milliseconds(oldtone.length),
                                  kind == Replace ? changed + milliseconds(newtone.length) : changed)
        + After;
    if (!recorder.recordto(until, EndWait)) {
        change.error = QStringLiteral("the recording did not go on past the sounds");
        return change;
    }
    // Lets queued playstopped signals reach the spy before they are counted.
    QCoreApplication::processEvents();
    change.reports = stopped.count();
    const QVector<qint16> samples = recorder.samples();
    const QList<tonetrack::Stretch> old = oldtone.heard(samples);
    // The end of the last old stretch, less the change time; when none was heard the value is
    // -changed.
    change.oldlast = old.isEmpty() ? -changed : recorder.at(old.last().start + old.last().length) - changed;
    const QList<tonetrack::Stretch> heard = newtone.heard(samples);
    change.newstretches = heard.size();
    if (!heard.isEmpty()) {
        change.newfirst = recorder.at(heard.first().start) - changed;
        // The new tone's heard samples over those of its own file: 11025 of 22050 gives 0.5.
        change.newfraction = double(Tone::heardlength(heard)) / newtone.length;
    }
    return change;
}

QString SoundChange::describe() const
{
    // A failed run is described by its error alone.
    if (!error.isEmpty())
        return error;
    const QString old = QStringLiteral("the old sound went on %1 ms").arg(qRound(oldlast));
    const QString heard = newstretches ? QStringLiteral("the new one began after %1 ms, %2 of it heard in %3 stretches")
                                             .arg(qRound(newfirst)).arg(newfraction, 0, 'f', 3).arg(newstretches)
                                       : QStringLiteral("the new one unheard");
    return QStringLiteral("%1, %2, %3 ends reported").arg(old, heard).arg(reports);
}
