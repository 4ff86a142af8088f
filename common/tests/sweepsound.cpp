/*
 * Makes sweep files with the sox and lame programs and decodes them back with lame, each run as a
 * child process.
 */
#include "sweepsound.h"

#include <QFile>
#include <QProcess>

namespace sweepsound {

bool write(const QString &path, double seconds, int low, int high)
{
    const QString wav = path + QStringLiteral(".wav");
    // sox synthesises from no input (-n) into a temporary WAV that lame then encodes; the WAV is
    // removed whether or not either step worked.
    const bool made = QProcess::execute(QStringLiteral("sox"), {"-n", "-r", QString::number(Rate), "-c", "1", "-b", "16",
                                                                wav, "synth", QString::number(seconds), "sine",
                                                                QStringLiteral("%1-%2").arg(low).arg(high)}) == 0
        && QProcess::execute(QStringLiteral("lame"), {"--quiet", wav, path}) == 0;
    QFile::remove(wav);
    return made;
}

QVector<qint16> decode(const QString &path)
{
    QProcess lame;
    lame.start(QStringLiteral("lame"), {"--quiet", "--decode", "-t", path, "-"});
    if (!lame.waitForFinished(30000) || lame.exitCode() != 0)
        return {};
    const QByteArray bytes = lame.readAllStandardOutput();
    // Two bytes make a sample; an odd last byte is dropped.
    QVector<qint16> samples(bytes.size() / 2);
    memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

}
