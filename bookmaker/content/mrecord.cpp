#include "mrecord.h"

#include "captureprotocol.h"
#include "companionprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {
// A capture program starts in tens of milliseconds, in hundreds where the
// machine is busy: only one that does not run at all is given up on.
const int StartWait = 5000;
// Far longer than an answering server takes to let a capture that runs
// record (about 15 ms): only a stalled one is given up on.
const int ServerWait = 1000;
// Longer than the largest pieces a source sends (2 s): only a server that
// stalls or a source that stops is given up on.
const int StopWait = 4000;
const QString NoDevice = QStringLiteral("没有可以录音的设备");
const QString Failed = QStringLiteral("录音失败");
const QString NotAnswering = QStringLiteral("声音服务没有响应，无法录音");
const QString NoServer = QStringLiteral("声音服务没有运行，无法录音");
const QString Nothing = QStringLiteral("没有录到声音");

QString refusal(int exitcode)
{
    switch (exitcode) {
    case captureprotocol::NoDevice:
        return NoDevice;
    case captureprotocol::NoServer:
        return NoServer;
    case captureprotocol::NotAnswering:
        return NotAnswering;
    default:
        return Failed;
    }
}
}

MRecord::MRecord(QObject *parent)
    : QObject(parent)
    , program(CompanionProcess::find(QStringLiteral("bookmakercapture"), QStringLiteral(CAPTURE_PROGRAM)))
    , rawpath(QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("temp.raw"))
{
    connect(&stopwait, &SteadyWait::timeout, this, &MRecord::settle);
    connect(&upwait, &SteadyWait::timeout, this, [this] { giveup(stage == Stage::Starting ? Failed : NotAnswering); });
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

void MRecord::setprogram(const QString &path)
{
    program = path;
}

QString MRecord::name() const
{
    return mp3name;
}

QString MRecord::error() const
{
    return message;
}

bool MRecord::refuse(const QString &text)
{
    message = text;
    end();
    return false;
}

void MRecord::giveup(const QString &text)
{
    refuse(text);
    emit finished(false);
}

bool MRecord::start(const QString &target)
{
    if (!mp3name.isEmpty())
        return true;
    message.clear();
    if (!QFileInfo(program).isExecutable())
        return refuse(QStringLiteral("找不到录音程序") + QDir::toNativeSeparators(program));
    rawfile.setFileName(rawpath);
    if (!rawfile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuse(unwritable());
    format = QAudioFormat();
    written = 0;
    writefailed = false;
    mp3name = target;
    launch();
    return true;
}

// The program is timed until it runs, one that cannot start included, then
// the server until it answers.
void MRecord::launch()
{
    capture = new CompanionProcess(this);
    capture->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(capture, &QProcess::readyReadStandardOutput, this, &MRecord::read);
    connect(capture, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &MRecord::processended);
    stage = Stage::Starting;
    upwait.start(StartWait);
    capture->start(program, QStringList());
}

void MRecord::read()
{
    while (stage != Stage::Recording && capture->canReadLine()) {
        if (!advance(capture->readLine()))
            return;
    }
    if (stage == Stage::Recording)
        take();
}

bool MRecord::advance(const QByteArray &line)
{
    if (stage == Stage::Starting && line == captureprotocol::runningline()) {
        stage = Stage::Reaching;
        upwait.start(ServerWait);
        return true;
    }
    format = stage == Stage::Reaching ? captureprotocol::format(line) : QAudioFormat();
    if (!format.isValid()) {
        giveup(Failed);
        return false;
    }
    stage = Stage::Recording;
    upwait.stop();
    clock.start();
    return true;
}

// A capture that ends before it records tells why; one that ends while it
// records fails at the stop.
void MRecord::processended()
{
    if (stopping())
        settle();
    else if (stage != Stage::Recording)
        giveup(capture->exitStatus() == QProcess::NormalExit ? refusal(capture->exitCode()) : Failed);
}

QString MRecord::unwritable() const
{
    return QStringLiteral("无法写入录音文件") + rawpath;
}

qint64 MRecord::capturedms() const
{
    return mp3name.isEmpty() ? 0 : format.durationForBytes(qint32(written)) / 1000;
}

bool MRecord::recording() const
{
    return capture && stage == Stage::Recording;
}

bool MRecord::stopping() const
{
    return held >= 0;
}

// Whole frames only. Samples beyond the time since the capture's first
// samples were queued before them, so the oldest go; once stopped, nothing beyond the time held
// is kept, and the capture ends when it holds that time.
void MRecord::take()
{
    const int frame = format.bytesPerFrame();
    QByteArray data = capture->read(capture->bytesAvailable() / frame * frame);
    const auto room = [&](qint64 us) {
        return int(qBound<qint64>(0, (format.bytesForDuration(us) - written) / frame * frame, data.size()));
    };
    data = data.right(room(clock.nsecsElapsed() / 1000));
    if (stopping())
        data.truncate(room(held));
    if (!data.isEmpty() && rawfile.write(data) != data.size())
        writefailed = true;
    written += data.size();
    if (stopping() && format.bytesForDuration(held) - written < frame)
        conclude();
}

bool MRecord::stop()
{
    if (mp3name.isEmpty() || stopping())
        return false;
    if (stage != Stage::Recording) {
        giveup(Nothing);
        return true;
    }
    held = clock.nsecsElapsed() / 1000;
    stopwait.start(StopWait);
    take();
    if (stopping() && capture->state() != QProcess::Running)
        conclude();
    return true;
}

void MRecord::finish(int ms)
{
    if (!stopping())
        return;
    QEventLoop loop;
    connect(this, &MRecord::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    settle();
}

void MRecord::settle()
{
    if (!stopping())
        return;
    take();
    if (stopping())
        conclude();
}

void MRecord::conclude()
{
    const bool failed = capture->state() != QProcess::Running;
    const bool unwritten = !rawfile.flush() || writefailed;
    const bool empty = written == 0;
    end();
    message = unwritten ? unwritable() : failed ? Failed : empty ? Nothing : QString();
    emit finished(message.isEmpty());
}

void MRecord::abort()
{
    if (!stopping())
        end();
}

// A capture process is killed, not asked to end: a stalled server could hold
// its end. This may run in one of its signals.
void MRecord::end()
{
    if (capture) {
        capture->disconnect(this);
        capture->kill();
        capture->waitForFinished();
        capture->deleteLater();
        capture = nullptr;
    }
    upwait.stop();
    stopwait.stop();
    held = -1;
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
