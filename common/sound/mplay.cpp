#include "mplay.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <phonon/audiooutput.h>
#include <phonon/mediaobject.h>
#include <phonon/mediasource.h>

#include <algorithm>

MPlay::MPlay(QObject *parent)
    : QObject(parent)
    , media(new Phonon::MediaObject(this))
    , output(nullptr)
{
    connect(media, &Phonon::MediaObject::stateChanged, this, &MPlay::stateChanged);
    connect(media, &Phonon::MediaObject::finished, this, &MPlay::ended);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::any_of(windows.begin(), windows.end(), [](const QWindow *window) { return window->isExposed(); }))
        QTimer::singleShot(0, this, &MPlay::prepare);
    else
        qApp->installEventFilter(this);
}

MPlay::~MPlay()
{
    delete media;
    delete output;
}

namespace {
// Long enough that the back end's start is over before the silence ends.
const int SilenceMs = 300;

// A WAV file of silence: 16-bit mono samples at 22050 Hz.
QByteArray silence(int ms)
{
    const quint32 rate = 22050;
    const quint32 bytes = rate * ms / 1000 * 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    return wav + QByteArray(int(bytes), '\0');
}
}

// The audio output and its path load the sound back end.
bool MPlay::makeoutput()
{
    if (output)
        return false;
    output = new Phonon::AudioOutput(Phonon::MusicCategory);
    Phonon::createPath(media, output);
    return true;
}

void MPlay::prepare()
{
    if (!makeoutput())
        return;
    const QString path = folder.filePath(QStringLiteral("silence.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(silence(SilenceMs)) < 0)
        return;
    file.close();
    setsource(path);
    silent = true;
}

// The first window shown has painted when the event loop next runs: the
// back end starts then, so that the program's start does not wait for it.
bool MPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &MPlay::prepare);
    }
    return false;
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

// Before the back end is up nothing plays.
void MPlay::stop()
{
    unreported = false;
    if (output)
        media->stop();
}

void MPlay::playfile(const QString &path)
{
    setsource(path);
}

// A sound asked for before prepare() plays at once, unprimed.
void MPlay::setsource(const QString &path)
{
    makeoutput();
    unreported = false;
    silent = false;
    media->clear();
    if (!current.isEmpty() && !sounds.contains(current))
        QFile::remove(current);
    current = path.startsWith(folder.path() + QLatin1Char('/')) ? path : QString();
    media->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(path)));
    media->play();
}

void MPlay::stateChanged(Phonon::State newstate, Phonon::State oldstate)
{
    if (newstate == Phonon::PlayingState)
        unreported = !silent;
    else if (newstate == Phonon::PausedState && oldstate == Phonon::PlayingState)
        report();
}

void MPlay::ended()
{
    // Bytes that are no sound end at once with a length of 0.
    if (media->totalTime() > 0)
        report();
}

void MPlay::report()
{
    if (!unreported)
        return;
    unreported = false;
    emit playstopped();
}
