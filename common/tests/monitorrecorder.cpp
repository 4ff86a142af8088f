/*
 * Captures a PulseAudio sink's monitor by running parec with raw 16-bit mono output at Rate. Each
 * chunk read is appended to data, and take() refines zero, the steady time of sample 0, so at()
 * maps any sample index onto the monotonic clock. start() must come first; recordto() and
 * samples() then read the growing buffer, and stop() ends parec while keeping the samples.
 */
#include "monitorrecorder.h"

#include "steadyms.h"

#include <QTest>

#include <limits>

MonitorRecorder::MonitorRecorder(const QString &device)
    : device(device)
{
    connect(&parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::take);
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(const QProcessEnvironment &environment, int timeout)
{
    data.clear();
    // Starting at the largest double lets the first chunk's estimate win in qMin.
    zero = std::numeric_limits<double>::max();
    parec.setProcessEnvironment(environment);
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=") + device, QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--latency-msec=5")});
    // True only once samples have come; false when parec ended with none or the timeout passed.
    return QTest::qWaitFor([this] { return !data.isEmpty() || parec.state() == QProcess::NotRunning; }, timeout)
        && !data.isEmpty();
}

bool MonitorRecorder::recordto(double ms, int timeout)
{
    // data.size() / 2 is the count of 16-bit samples received so far.
    return QTest::qWaitFor([this, ms] { return at(data.size() / 2) >= ms || parec.state() == QProcess::NotRunning; },
                           timeout)
        && at(data.size() / 2) >= ms;
}

void MonitorRecorder::stop()
{
    if (parec.state() == QProcess::NotRunning)
        return;
    parec.terminate();
    // parec is asked to end first and killed only if it has not ended after 5 seconds.
    if (!parec.waitForFinished(5000)) {
        parec.kill();
        parec.waitForFinished(5000);
    }
}

// A chunk arrives after its last sample was played; the chunk that took the
// least time on the way tells best when sample 0 was.
void MonitorRecorder::take()
{
    const double now = steadyms();
    data += parec.readAllStandardOutput();
    // For example, at 22050 Hz a chunk that brings the total to 4410 samples, read at now = 5000,
    // gives 5000 - 200 = 4800.
    zero = qMin(zero, now - (data.size() / 2) * 1000.0 / Rate);
}

QVector<qint16> MonitorRecorder::samples() const
{
    QVector<qint16> result(data.size() / 2);
    memcpy(result.data(), data.constData(), result.size() * 2);
    return result;
}

double MonitorRecorder::at(double i) const
{
    return zero + i * 1000.0 / Rate;
}

QString MonitorRecorder::error()
{
    return QString::fromLocal8Bit(parec.readAllStandardError()).trimmed();
}
