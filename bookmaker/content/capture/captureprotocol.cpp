/*
 * Builds and parses the lines the capture process writes before its samples. formatline renders a
 * QAudioFormat as six space-separated fields, and format reads such a line back, checking every
 * field and returning a default, invalid QAudioFormat when any field is off.
 */
#include "captureprotocol.h"

#include <QList>

namespace {
const QByteArray Running("running\n");
const QByteArray Pcm("pcm");
const QByteArray Signed("signed");
const QByteArray Unsigned("unsigned");
const QByteArray Little("little");
const QByteArray Big("big");

// A number from 1 to most, else 0.
int bounded(const QByteArray &text, int most)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Failed parses, zero, negatives and values above most all give 0, which the caller treats as
    // rejection.
    return ok && value >= 1 && value <= most ? value : 0;
}
}

QByteArray captureprotocol::runningline()
{
    return Running;
}

// "pcm 8000 2 16 signed little", for example.
QByteArray captureprotocol::formatline(const QAudioFormat &format)
{
    // Any sample type but unsigned is written as signed, and any byte order but little as big, so
    // the words are always ones that format accepts.
    return Pcm + ' ' + QByteArray::number(format.sampleRate()) + ' ' + QByteArray::number(format.channelCount())
        + ' ' + QByteArray::number(format.sampleSize())
        + ' ' + (format.sampleType() == QAudioFormat::UnSignedInt ? Unsigned : Signed)
        + ' ' + (format.byteOrder() == QAudioFormat::LittleEndian ? Little : Big) + '\n';
}

QAudioFormat captureprotocol::format(const QByteArray &line)
{
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 6 || fields.at(0) != Pcm || (fields.at(4) != Signed && fields.at(4) != Unsigned)
        || (fields.at(5) != Little && fields.at(5) != Big))
        return QAudioFormat();
    const int rate = bounded(fields.at(1), 384000);
    const int channels = bounded(fields.at(2), 8);
    const int size = bounded(fields.at(3), 32);
    // A size of 12 passes bounded but not the whole-byte check; 16 passes both.
    if (!rate || !channels || !size || size % 8 != 0)
        return QAudioFormat();
    QAudioFormat format;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(size);
    format.setSampleType(fields.at(4) == Signed ? QAudioFormat::SignedInt : QAudioFormat::UnSignedInt);
    format.setByteOrder(fields.at(5) == Little ? QAudioFormat::LittleEndian : QAudioFormat::BigEndian);
    return format;
}
