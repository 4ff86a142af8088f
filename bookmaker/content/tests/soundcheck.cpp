/*
 * Builds and measures test sounds by running sox, soxi and lame as child processes through run,
 * which waits up to 60 s and accepts only a normal exit with code 0. Intermediate WAV and raw
 * files are named after the MP3, written beside it and removed afterwards, whether or not a tool
 * failed. The recorder helpers wait on MRecord's own state and its finished signal.
 */
#include "soundcheck.h"

#include "mrecord.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {
bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return false;
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}
}

bool soundcheck::makemp3(const QString &path, double seconds)
{
    const QString wav = path + QStringLiteral(".wav");
    // The && stops after a failed sox, so lame never runs on a WAV that was not made.
    const bool made = run("sox", {"-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth",
                                  QString::number(seconds), "sine", "440"})
        && run("lame", {"--quiet", wav, path});
    QFile::remove(wav);
    return made;
}

double soundcheck::seconds(const QString &mp3)
{
    const QString wav = mp3 + QStringLiteral(".decoded.wav");
    QByteArray out;
    const bool decoded = run("lame", {"--quiet", "--decode", mp3, wav}) && run("soxi", {"-D", wav}, &out);
    QFile::remove(wav);
    return decoded ? out.trimmed().toDouble() : 0;
}

// Decoded to 8 kHz mono, each step's level is compared with -30 dB of full scale.
double soundcheck::soundseconds(const QString &mp3)
{
    const QString wav = mp3 + QStringLiteral(".decoded.wav");
    const QString raw = mp3 + QStringLiteral(".decoded.raw");
    const bool decoded = run("lame", {"--quiet", "--decode", mp3, wav})
        && run("sox", {wav, "-t", "raw", "-r", "8000", "-c", "1", "-b", "16", "-e", "signed-integer", "-L", raw});
    QFile file(raw);
    const QByteArray bytes = decoded && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QFile::remove(wav);
    QFile::remove(raw);
    // 80 samples at 8000 Hz are 10 ms, so each loud step adds 0.01 s: 57 loud steps give 0.57.
    const int step = 80;
    const qint16 *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    int loud = 0;
    for (int at = 0; at + step <= bytes.size() / 2; at += step) {
        double sum = 0;
        for (int i = at; i < at + step; ++i)
            sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / step) > 1000)
            ++loud;
    }
    return loud / 100.0;
}

bool soundcheck::delayedprogram(const QString &path, const QString &program, double seconds)
{
    QFile script(path);
    const QByteArray lines = "#!/bin/sh\nsleep " + QByteArray::number(seconds) + "\n: > '" + QFile::encodeName(path)
        + ".up'\nexec '" + QFile::encodeName(program) + "' \"$@\"\n";
    return script.open(QIODevice::WriteOnly) && script.write(lines) == lines.size()
        && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool soundcheck::recording(const MRecord &recorder)
{
    // The wait also ends when the name goes empty, a capture that ended, so a failed start gives
    // false at once instead of after 10 s.
    return QTest::qWaitFor([&recorder] { return recorder.recording() || recorder.name().isEmpty(); }, 10000)
        && recorder.recording();
}

bool soundcheck::stopped(MRecord &recorder)
{
    QSignalSpy finished(&recorder, &MRecord::finished);
    if (!recorder.stop())
        return false;
    // The spy exists before stop runs, so a finished signal emitted inside stop is caught too.
    return (!finished.isEmpty() || finished.wait(10000)) && finished.constFirst().constFirst().toBool();
}

QByteArray soundcheck::noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 20240611;
    for (char &byte : bytes) {
        // A linear congruential step from a fixed seed, keeping the top byte of each state, so
        // each call returns the same bytes.
        x = x * 1664525u + 1013904223u;
        byte = char(x >> 24);
    }
    return bytes;
}
