#include "soundcapture.h"

#include "captureprotocol.h"
#include "serverprobe.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

namespace {
// The pieces asked of the server, in microseconds: the last piece of a
// recording comes this long after its end, where the source allows.
const qint64 Piece = 20000;

// The format the recorder asks for: 8 kHz stereo, 16-bit signed samples.
QAudioFormat wanted()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}
}

SoundCapture::SoundCapture(QObject *parent)
    : QObject(parent)
    , recorder(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(recorder, &QSocketNotifier::activated, this, &SoundCapture::recorderended);
}

int SoundCapture::exitcode() const
{
    return code;
}

bool SoundCapture::fail(int exitcode)
{
    code = exitcode;
    return false;
}

// Tells that it runs before it reaches the server, which may hold it.
bool SoundCapture::start()
{
    if (!output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !send(captureprotocol::runningline()))
        return fail(captureprotocol::Failed);
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (device.isNull())
        return fail(serverprobe::whynodevice());
    const QAudioFormat format = device.isFormatSupported(wanted()) ? wanted() : device.nearestFormat(wanted());
    audio = new QAudioInput(device, format, this);
    audio->setBufferSize(format.bytesForDuration(Piece));
    source = audio->start();
    if (!source || audio->error() != QAudio::NoError || !send(captureprotocol::formatline(format)))
        return fail(captureprotocol::Failed);
    connect(source, &QIODevice::readyRead, this, &SoundCapture::forward);
    connect(audio, &QAudioInput::stateChanged, this, [](QAudio::State state) {
        if (state == QAudio::StoppedState)
            QCoreApplication::exit(captureprotocol::Failed);
    });
    return true;
}

bool SoundCapture::send(const QByteArray &bytes)
{
    return output.write(bytes) == bytes.size();
}

void SoundCapture::forward()
{
    const QByteArray samples = source ? source->readAll() : QByteArray();
    if (!send(samples))
        QCoreApplication::exit(captureprotocol::Failed);
}

// Standard input can be read: the recorder never writes, so it has ended or
// closed its end.
void SoundCapture::recorderended()
{
    char byte;
    if (read(STDIN_FILENO, &byte, 1) <= 0)
        QCoreApplication::exit(0);
}
