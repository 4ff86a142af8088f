#include "soundprocess.h"

#include "companionprocess.h"
#include "soundprotocol.h"

#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace {
const char Program[] = "soundplayer";
const char PulseAudioOff[] = "PHONON_PULSEAUDIO_DISABLE";
// A killed process ends at once; this only bounds a broken kernel.
const int KillWait = 2000;
}

SoundProcess::SoundProcess(QObject *parent)
    : QObject(parent)
    , program(CompanionProcess::find(QString::fromLatin1(Program), QStringLiteral(SOUNDPLAYER)))
{
    qRegisterMetaType<Phonon::State>();
}

// The processes still ending go with the player.
SoundProcess::~SoundProcess()
{
    kill();
    for (QProcess *ending : findChildren<QProcess *>())
        ending->waitForFinished(KillWait);
}

// Phonon has VLC use its own PulseAudio output unless PulseAudioOff is set
// (soundbackend.cpp): it is set for the process alone. What the back end
// says on standard error (VLC's complaints about sounds replaced or the
// server) is no one's business but a developer's, who can run the process
// by hand.
bool SoundProcess::start()
{
    kill();
    if (!QFileInfo(program).isExecutable()) {
        static bool told = false;
        if (!std::exchange(told, true))
            qWarning("No sound plays: the sound player's program %s is missing", qPrintable(program));
        return false;
    }
    process = new CompanionProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(PulseAudioOff))
        environment.insert(PulseAudioOff, QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &SoundProcess::read);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &SoundProcess::ended);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended();
    });
    process->start(program, arguments);
    return true;
}

void SoundProcess::kill()
{
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning)
        process->deleteLater();
    else
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    process->kill();
    process = nullptr;
    backendup = false;
    last = Phonon::StoppedState;
}

void SoundProcess::setprogram(const QString &path, const QStringList &arguments)
{
    program = path;
    this->arguments = arguments;
}

bool SoundProcess::isrunning() const
{
    return process;
}

bool SoundProcess::isup() const
{
    return backendup;
}

Phonon::State SoundProcess::state() const
{
    return last;
}

// Written at once, not when the event loop next runs: a window's thread
// busy meanwhile would age the command.
void SoundProcess::send(const QByteArray &line)
{
    if (!process)
        return;
    process->write(line + '\n');
    process->waitForBytesWritten(0);
}

// Waiting for no time takes in what has come, telling it as it goes.
void SoundProcess::readwaiting()
{
    if (process)
        process->waitForReadyRead(0);
    read();
}

void SoundProcess::read()
{
    while (process && process->canReadLine())
        told(process->readLine().trimmed());
}

void SoundProcess::told(const QByteArray &line)
{
    const QList<QByteArray> words = line.split(' ');
    const QByteArray &name = words.first();
    if (name == soundprotocol::Up) {
        backendup = true;
    } else if (name == soundprotocol::Ok) {
        emit answered();
    } else if (name == soundprotocol::State && words.size() == 5) {
        const Phonon::State oldstate = Phonon::State(words.at(3).toInt());
        last = Phonon::State(words.at(2).toInt());
        emit stateChanged(last, oldstate, words.at(1).toInt(), words.at(4).toLongLong());
    } else if (name == soundprotocol::Length && words.size() == 3) {
        emit lengthChanged(words.at(1).toInt(), words.at(2).toLongLong());
    } else if (name == soundprotocol::Finished && words.size() == 3) {
        emit finished(words.at(1).toInt(), words.at(2).toLongLong());
    }
}

void SoundProcess::ended()
{
    if (!process)
        return;
    process->deleteLater();
    process = nullptr;
    backendup = false;
    last = Phonon::StoppedState;
    emit gone();
}
