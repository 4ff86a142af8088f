#include "mplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <phonon/audiooutput.h>
#include <phonon/backendcapabilities.h>
#include <phonon/mediaobject.h>
#include <phonon/mediasource.h>

#include <algorithm>

namespace {
// ALSA's default device, which the desktop's sound server provides; an
// invalid device when the back end offers none.
Phonon::AudioOutputDevice defaultdevice()
{
    const Phonon::DeviceAccess alsadefault("alsa", QStringLiteral("default"));
    for (const Phonon::AudioOutputDevice &device : Phonon::BackendCapabilities::availableAudioOutputDevices()) {
        if (device.property("deviceAccessList").value<Phonon::DeviceAccessList>().contains(alsadefault))
            return device;
    }
    return Phonon::AudioOutputDevice();
}
}

MPlay::MPlay(QObject *parent)
    : QObject(parent)
    , media(nullptr)
    , output(nullptr)
{
    // Without it Phonon has VLC play through VLC's own PulseAudio output (see
    // makeoutput); read when the process makes its first Phonon object.
    if (!qEnvironmentVariableIsSet("PHONON_PULSEAUDIO_DISABLE"))
        qputenv("PHONON_PULSEAUDIO_DISABLE", "1");
    media = new Phonon::MediaObject(this);
    connect(media, &Phonon::MediaObject::stateChanged, this, &MPlay::stateChanged);
    connect(media, &Phonon::MediaObject::finished, this, &MPlay::ended);
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::any_of(windows.begin(), windows.end(), [](const QWindow *window) { return window->isExposed(); }))
        QTimer::singleShot(0, this, &MPlay::makeoutput);
    else
        qApp->installEventFilter(this);
}

MPlay::~MPlay()
{
    delete media;
    delete output;
}

// The audio output and its path load the sound back end. VLC's own
// PulseAudio output opens a stream for every sound and, when the server's
// timing for it has not come by the time the sound is written, closes it at
// the sound's end without waiting for the server to play it out: the end of
// the sound, or all of it, is lost. VLC's ALSA output waits.
void MPlay::makeoutput()
{
    if (output)
        return;
    output = new Phonon::AudioOutput(Phonon::MusicCategory);
    const Phonon::AudioOutputDevice device = defaultdevice();
    if (device.isValid())
        output->setOutputDevice(device);
    Phonon::createPath(media, output);
}

// The first window shown has painted when the event loop next runs: the
// back end starts then, so that the program's start does not wait for it.
bool MPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &MPlay::makeoutput);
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

void MPlay::setsource(const QString &path)
{
    makeoutput();
    unreported = false;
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
        unreported = true;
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
