#include "mrecord.h"

#include "captureprotocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

namespace {
// Far longer than an answering server takes to let a capture start (about
// 15 ms): only a stalled one is given up on, well within half a second.
const int StartWait = 300;
const QString NoDevice = QStringLiteral("没有可以录音的设备");
const QString Failed = QStringLiteral("录音失败");
const QString NotAnswering = QStringLiteral("声音服务没有响应，无法录音");
}

MRecord::MRecord(QObject *parent)
    : QObject(parent)
    , rawpath(QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("temp.raw"))
{
}

MRecord::~MRecord()
{
    end();
}

void MRecord::setpath(const QString &path)
{
    rawpath = path;
}

QString MRecord::path() const
{
    return rawpath;
}

QString MRecord::name() const
{
    return mp3name;
}

QString MRecord::error() const
{
    return message;
}

bool MRecord::fail(const QString &text)
{
    message = text;
    end();
    return false;
}

bool MRecord::start(const QString &target)
{
    if (!mp3name.isEmpty())
        return true;
    message.clear();
    const QString refusal = launch();
    if (!refusal.isEmpty())
        return fail(refusal);
    rawfile.setFileName(rawpath);
    if (!rawfile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(unwritable());
    connect(capture, &QProcess::readyReadStandardOutput, this, &MRecord::take);
    written = 0;
    writefailed = false;
    clock.start();
    mp3name = target;
    return true;
}

// A capture process that has not told its format by StartWait waits for a
// stalled server, and is left behind.
QString MRecord::launch()
{
    capture = new QProcess(this);
    capture->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    capture->start(QStringLiteral(CAPTURE_PROGRAM), QStringList());
    const QDeadlineTimer deadline(StartWait);
    while (!capture->canReadLine() && capture->waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (capture->canReadLine()) {
        format = captureprotocol::format(capture->readLine());
        return format.isValid() ? QString() : Failed;
    }
    if (capture->state() != QProcess::NotRunning)
        return NotAnswering;
    const bool nodevice = capture->exitStatus() == QProcess::NormalExit && capture->exitCode() == captureprotocol::NoDevice;
    return nodevice ? NoDevice : Failed;
}

QString MRecord::unwritable() const
{
    return QStringLiteral("无法写入录音文件") + rawpath;
}

qint64 MRecord::capturedms() const
{
    return mp3name.isEmpty() ? 0 : format.durationForBytes(qint32(written)) / 1000;
}

// Only the newest samples that fit the time since the start are kept.
void MRecord::take()
{
    QByteArray data = capture->readAll();
    const int frame = format.bytesPerFrame();
    const qint64 due = format.bytesForDuration(clock.nsecsElapsed() / 1000);
    const qint64 room = qMax<qint64>(0, (due - written) / frame * frame);
    if (data.size() > room)
        data = data.right(int(room));
    if (data.isEmpty())
        return;
    if (rawfile.write(data) != data.size())
        writefailed = true;
    written += data.size();
}

bool MRecord::stop()
{
    if (mp3name.isEmpty())
        return false;
    take();
    const bool failed = capture->state() != QProcess::Running;
    const bool unwritten = !rawfile.flush() || writefailed;
    const bool empty = written == 0;
    end();
    if (unwritten)
        return fail(unwritable());
    if (failed)
        return fail(Failed);
    if (empty)
        return fail(QStringLiteral("没有录到声音"));
    return true;
}

void MRecord::abort()
{
    end();
}

// A capture process is killed, not asked to end: a stalled server could hold
// its end.
void MRecord::end()
{
    if (capture) {
        capture->kill();
        capture->waitForFinished();
        delete capture;
        capture = nullptr;
    }
    rawfile.close();
    mp3name.clear();
}

QStringList MRecord::encoderargs(const QString &target) const
{
    const bool little = format.byteOrder() == QAudioFormat::LittleEndian;
    const bool isunsigned = format.sampleType() == QAudioFormat::UnSignedInt;
    return QStringList() << QStringLiteral("-r")
                         << QStringLiteral("-s") << QString::number(format.sampleRate() / 1000.0)
                         << QStringLiteral("--bitwidth") << QString::number(format.sampleSize())
                         << (isunsigned ? QStringLiteral("--unsigned") : QStringLiteral("--signed"))
                         << (little ? QStringLiteral("--little-endian") : QStringLiteral("--big-endian"))
                         << QStringLiteral("-m") << (format.channelCount() == 1 ? QStringLiteral("m") : QStringLiteral("j"))
                         << rawpath << target;
}
