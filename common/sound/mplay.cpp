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
    connect(&deadline, &QTimer::timeout, this, &MPlay::overdue);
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
    over(Over::Dropped);
    if (process->isrunning())
        command(soundprotocol::Stop);
}

void MPlay::pause()
{
    over(Over::Dropped);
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
    over(Over::Dropped);
    if (!current.isEmpty() && !sounds.contains(current))
        QFile::remove(current);
    current = path.startsWith(folder.path() + QLatin1Char('/')) ? path : QString();
    sound = ++numbered;
    asked = soundprotocol::now();
    if (!process->isrunning() && !process->start()) {
        over(Over::GivenUp);
        return;
    }
    command(QByteArray(soundprotocol::Play) + ' ' + QByteArray::number(sound) + ' ' + QByteArray::number(asked) + ' '
            + QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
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
    learnlength(told);
    if (newstate == Phonon::PausedState && oldstate == Phonon::PlayingState) {
        over(Over::Ended);
        return;
    }
    if (newstate == Phonon::ErrorState) {
        over(Over::Broken);
        return;
    }
    if (newstate == Phonon::PlayingState && !started)
        started = soundprotocol::now();
    settle();
}

void MPlay::lengthChanged(int id, qint64 told)
{
    if (!isasked(id))
        return;
    learnlength(told);
    settle();
}

void MPlay::finished(int id, qint64 told)
{
    if (!isasked(id))
        return;
    learnlength(told);
    over(Over::Ended);
}

void MPlay::learnlength(qint64 told)
{
    if (told > 0)
        length = told;
}

void MPlay::gone()
{
    sent = 0;
    next.clear();
    if (sound)
        over(Over::GivenUp);
    else
        settle();
}

// Which sounds are reported as ended, all decided here. The sound asked for
// is over, and then forgotten, so that nothing told of it later counts:
//   Dropped  stop(), pause() or the next sound: not reported;
//   Ended    the back end told its end: reported when it played with a
//            length above 0; else the back end could not play it;
//   Broken   the back end told an error: not reported;
//   GivenUp  the process ended, or was killed past a deadline (overdue()),
//            before it told the sound's end: reported.
// A line is taken for what it tells whenever the window's thread reads it:
// an end read past the deadline is an end. The report is emitted once the
// call under way has returned, unless another sound is asked for first: it
// is about the sound asked for last.
void MPlay::over(Over how)
{
    const bool reported = how == Over::GivenUp || (how == Over::Ended && started && length > 0);
    sound = 0;
    started = 0;
    length = 0;
    unreported = reported;
    if (reported)
        QTimer::singleShot(0, this, &MPlay::report);
    settle();
}

qint64 MPlay::due() const
{
    qint64 first = std::numeric_limits<qint64>::max();
    if (sent)
        first = sent + soundprotocol::AskWait.count();
    if (sound && !started)
        first = std::min(first, asked + soundprotocol::AskWait.count());
    if (sound && started)
        first = std::min(first, started + length + EndSlack);
    return first;
}

void MPlay::settle()
{
    const qint64 first = due();
    if (first == std::numeric_limits<qint64>::max())
        deadline.stop();
    else
        deadline.start(int(std::max<qint64>(0, first - soundprotocol::now())));
}

// What the process has told by now is read before the deadline judges: a
// window's thread held past the deadline reads the end that came meanwhile.
void MPlay::overdue()
{
    process->readwaiting();
    if (due() <= soundprotocol::now())
        giveup();
    else
        settle();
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
