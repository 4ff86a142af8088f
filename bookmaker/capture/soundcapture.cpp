/*
 * Records the default audio input to standard output: start picks 8 kHz stereo 16-bit signed PCM,
 * or the device's nearest format, writes the format line, then forward copies each batch of
 * samples as it becomes ready. The process exits with 0 when standard input ends, and with
 * captureprotocol::Failed when the input stops or a write falls short.
 */
#include "soundcapture.h"

#include "captureprotocol.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

SoundCapture::SoundCapture(QObject *parent)
    : QObject(parent)
    , recorder(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(recorder, &QSocketNotifier::activated, this, &SoundCapture::recorderchanged);
}

int SoundCapture::exitcode() const
{
    return code;
}

bool SoundCapture::fail(int exitcode)
{
    // Keeps the code for exitcode(), so start can fail in a single return.
    code = exitcode;
    return false;
}

bool SoundCapture::start()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (device.isNull())
        return fail(captureprotocol::NoDevice);
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (!device.isFormatSupported(format))
        format = device.nearestFormat(format);
    audio = new QAudioInput(device, format, this);
    source = audio->start();
    const QByteArray line = captureprotocol::formatline(audio->format());
    // Unbuffered, so each write reaches the pipe at once; a short write of the line counts as
    // failure.
    if (!source || audio->error() != QAudio::NoError || !output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || output.write(line) != line.size())
        return fail(captureprotocol::Failed);
    connect(source, &QIODevice::readyRead, this, &SoundCapture::forward);
    connect(audio, &QAudioInput::stateChanged, this, [](QAudio::State state) {
        if (state == QAudio::StoppedState)
            QCoreApplication::exit(captureprotocol::Failed);
    });
    return true;
}

void SoundCapture::forward()
{
    const QByteArray samples = source ? source->readAll() : QByteArray();
    if (output.write(samples) != samples.size())
        QCoreApplication::exit(captureprotocol::Failed);
}

// The recorder never writes: its end, or its closing, ends the input.
void SoundCapture::recorderchanged()
{
    char byte;
    // Zero bytes is end of file and below zero an error; either one ends the process with 0.
    if (read(STDIN_FILENO, &byte, 1) <= 0)
        QCoreApplication::exit(0);
}
