#include "mplay.h"

#include "soundprocess.h"
#include "soundprotocol.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// How long a sound playing may take beyond its length to end: a server
// stalled in the middle of it holds it for as long as it stays stalled.
const qint64 EndSlack = 2000;
}

// The player's states, all kept here. Only the process waits for the server.
//   The process: none (before a window shows, or once it has found no
//     server or failed: the next sound starts one), started, up.
//   The commands: one sent and not answered yet (sent), and the next
//     (next), which the latest call replaces.
//   The sound: none, asked for (sound, asked), playing (started, length).
// A stall shows only as time going by: the command sent must be answered,
// and the sound asked for must play or end, within AskWait; a sound playing
// must end within its length and EndSlack, its length counted as 0 while
// the back end does not know it. Past any of these the server holds the
// process: it is killed, so that nothing asked of it is ever heard, the sound
// is reported as ended, and a new process waits for the server on its own.
MPlay::MPlay(QObject *parent)
    : QObject(parent)
    , process(new SoundProcess(this))
{
    connect(process, &SoundProcess::answered, this, &MPlay::answered);
    connect(process, &SoundProcess::stateChanged, this, &MPlay::stateChanged);
    connect(process, &SoundProcess::lengthChanged, this, &MPlay::lengthChanged);
    connect(process, &SoundProcess::finished, this, &MPlay::finished);
    connect(process, &SoundProcess::gone, this, &MPlay::gone);
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, &MPlay::settle);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::any_of(windows.begin(), windows.end(), [](const QWindow *window) { return window->isExposed(); }))
        QTimer::singleShot(0, this, &MPlay::startprocess);
    else
        qApp->installEventFilter(this);
}

// The first window shown has painted when the event loop next runs: the
// process starts then, so that the program's start does not wait for it.
bool MPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &MPlay::startprocess);
    }
    return false;
}

void MPlay::startprocess()
{
    if (!process->isrunning())
        process->start();
}

// The file of a sound still playing stays until that sound is replaced.
void MPlay::clearsounds()
{
    for (const QString &path : qAsConst(sounds)) {
        if (path != current)
            QFile::remove(path);
    }
    sounds.clear();
}

// A file that cannot be written plays as a broken sound.
void MPlay::addsound(const QByteArray &bytes)
{
    const QString path = folder.filePath(QString::number(written++));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("MPlay: cannot write %s", qPrintable(path));
    sounds.append(path);
}

int MPlay::soundcount() const
{
    return sounds.size();
}

void MPlay::playindex(int i)
{
    if (i < 0 || i >= sounds.size())
        return;
    setsource(sounds.at(i));
}

void MPlay::stop()
{
    drop();
    if (process->isrunning())
        command(soundprotocol::Stop);
}

void MPlay::pause()
{
    drop();
    if (process->isrunning())
        command(soundprotocol::Pause);
}

void MPlay::playfile(const QString &path)
{
    setsource(path);
}

void MPlay::setprogram(const QString &path, const QStringList &arguments)
{
    process->setprogram(path, arguments);
}

// Without the player program, every sound ends unheard.
void MPlay::setsource(const QString &path)
{
    drop();
    if (!current.isEmpty() && !sounds.contains(current))
        QFile::remove(current);
    current = path.startsWith(folder.path() + QLatin1Char('/')) ? path : QString();
    sound = ++numbered;
    asked = soundprotocol::now();
    if (!process->isrunning() && !process->start()) {
        endsound(true);
        return;
    }
    command(QByteArray(soundprotocol::Play) + ' ' + QByteArray::number(sound) + ' ' + QByteArray::number(asked) + ' '
            + QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

void MPlay::drop()
{
    sound = 0;
    started = 0;
    length = 0;
    unreported = false;
}

void MPlay::command(const QByteArray &line)
{
    next = line;
    sendnext();
}

void MPlay::sendnext()
{
    if (!sent && !next.isEmpty()) {
        process->send(std::exchange(next, QByteArray()));
        sent = soundprotocol::now();
    }
    settle();
}

void MPlay::answered()
{
    sent = 0;
    sendnext();
}

bool MPlay::isasked(int id) const
{
    return sound && id == sound;
}

void MPlay::stateChanged(Phonon::State newstate, Phonon::State oldstate, int id, qint64 told)
{
    if (!isasked(id))
        return;
    lengthChanged(id, told);
    if (newstate == Phonon::PlayingState && !started) {
        started = soundprotocol::now();
        settle();
    } else if (newstate == Phonon::PausedState && oldstate == Phonon::PlayingState) {
        endsound(true);
    }
}

void MPlay::lengthChanged(int id, qint64 told)
{
    if (!isasked(id) || told <= 0)
        return;
    length = told;
    settle();
}

// The back end cannot play a sound that ends before it plays, or with a
// length of 0.
void MPlay::finished(int id, qint64 told)
{
    if (!isasked(id))
        return;
    lengthChanged(id, told);
    endsound(started && length > 0);
}

void MPlay::gone()
{
    sent = 0;
    next.clear();
    if (sound)
        endsound(true);
}

// Reported once the call under way has returned.
void MPlay::endsound(bool reported)
{
    drop();
    if (reported) {
        unreported = true;
        QTimer::singleShot(0, this, &MPlay::report);
    }
    settle();
}

void MPlay::settle()
{
    qint64 first = std::numeric_limits<qint64>::max();
    if (sent)
        first = sent + soundprotocol::AskWait.count();
    if (sound && !started)
        first = std::min(first, asked + soundprotocol::AskWait.count());
    if (sound && started)
        first = std::min(first, started + length + EndSlack);
    if (first == std::numeric_limits<qint64>::max()) {
        deadline.stop();
        return;
    }
    const qint64 left = first - soundprotocol::now();
    if (left <= 0)
        giveup();
    else
        deadline.start(int(left));
}

void MPlay::giveup()
{
    process->kill();
    gone();
    process->start();
}

void MPlay::report()
{
    if (!unreported)
        return;
    unreported = false;
    emit playstopped();
}
