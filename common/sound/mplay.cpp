#include "mplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <QWindow>

#include <phonon/audiooutput.h>
#include <phonon/backendcapabilities.h>
#include <phonon/mediaobject.h>
#include <phonon/mediasource.h>

#include <alsa/asoundlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace {
const char PulseAudioOff[] = "PHONON_PULSEAUDIO_DISABLE";
// How long a sound asked for waits for a look at the server still under
// way: far longer than an answering server takes to be found.
const std::chrono::seconds DeviceWait(1);
// How often a look under way is checked on.
const int LookInterval = 50;
// How long the end of a program waits for the back end: VLC's stop waits
// for a server stalled in the middle of a sound for as long as it stays stalled.
const std::chrono::seconds EndWait(2);

// Whether ALSA opens the device for playback as an I/O plugin, the kind
// that sound servers provide (PulseAudio's and PipeWire's), not a card or
// ALSA's own routing. The PulseAudio plugin opens only when its server answers.
bool serverplugin(const char *name)
{
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    const bool plugin = snd_pcm_type(pcm) == SND_PCM_TYPE_IOPLUG;
    snd_pcm_close(pcm);
    return plugin;
}

// The ALSA device that reaches the desktop's sound server: ALSA's default
// where the server provides it, else the PulseAudio plugin's own device,
// which PipeWire's PulseAudio server answers too; empty where neither does.
QString serverdevice()
{
    for (const char *name : {"default", "pulse"}) {
        if (serverplugin(name))
            return QString::fromLatin1(name);
    }
    return QString();
}

// The PulseAudio plugin waits for a stalled server for as long as it stays
// stalled, whatever the open's flags: the device is looked for on a thread
// of its own, left to itself and never waited for.
std::shared_future<QString> findserverdevice()
{
    std::promise<QString> found;
    std::shared_future<QString> device = found.get_future().share();
    std::thread([](std::promise<QString> result) { result.set_value(serverdevice()); }, std::move(found)).detach();
    return device;
}

// The look under way or the last one made, shared by the players of the
// process: one look at a time.
std::shared_future<QString> &serverdevicesearch()
{
    static std::shared_future<QString> device = findserverdevice();
    return device;
}

bool looked(const std::shared_future<QString> &search)
{
    return search.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Ends the process with 0, as the programs end once their window has
// closed, unless it has ended by itself within EndWait.
void endwithin()
{
    std::thread([] {
        std::this_thread::sleep_for(EndWait);
        _exit(0);
    }).detach();
}

// The back end's output device for an ALSA device name; an invalid device
// for no name or when the back end offers none.
Phonon::AudioOutputDevice outputdevice(const QString &alsaname)
{
    if (alsaname.isEmpty())
        return Phonon::AudioOutputDevice();
    const Phonon::DeviceAccess access("alsa", alsaname);
    for (const Phonon::AudioOutputDevice &device : Phonon::BackendCapabilities::availableAudioOutputDevices()) {
        if (device.property("deviceAccessList").value<Phonon::DeviceAccessList>().contains(access))
            return device;
    }
    return Phonon::AudioOutputDevice();
}

// VLC makes its ALSA output as the path connects, before it takes the
// device's name; connected again, it makes it anew on that device.
void connectoutput(Phonon::MediaObject *media, Phonon::AudioOutput *output, const Phonon::AudioOutputDevice &device)
{
    if (device.isValid())
        output->setOutputDevice(device);
    Phonon::Path path = Phonon::createPath(media, output);
    if (device.isValid() && path.disconnect())
        Phonon::createPath(media, output);
}
}

MPlay::MPlay(QObject *parent)
    : QObject(parent)
    , media(new Phonon::MediaObject(this))
    , output(nullptr)
{
    connect(media, &Phonon::MediaObject::stateChanged, this, &MPlay::stateChanged);
    connect(media, &Phonon::MediaObject::finished, this, &MPlay::ended);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { ending = true; });
    look.setInterval(LookInterval);
    connect(&look, &QTimer::timeout, this, &MPlay::lookforserver);
    serverdevicesearch();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::any_of(windows.begin(), windows.end(), [](const QWindow *window) { return window->isExposed(); }))
        QTimer::singleShot(0, this, &MPlay::lookforserver);
    else
        qApp->installEventFilter(this);
}

MPlay::~MPlay()
{
    if (ending) {
        // The sounds' files go first: the end may not wait for the back end.
        folder.remove();
        endwithin();
    }
    delete media;
    delete output;
}

// The audio output and its path load the sound back end. VLC's own
// PulseAudio output opens a stream for every sound and, when the server's
// timing for it has not come by the time the sound is written, closes it at
// the sound's end without waiting for the server to play it out: the end of
// the sound, or all of it, is lost. VLC's ALSA output waits, so the server
// is reached through ALSA. Phonon has VLC use its own PulseAudio output
// unless PulseAudioOff is set whenever the back end makes an object; it is
// set only meanwhile, so that the processes the program starts do not
// inherit it.
void MPlay::makeoutput(const QString &alsaname)
{
    const bool pulseaudiooff = !qEnvironmentVariableIsSet(PulseAudioOff);
    if (pulseaudiooff)
        qputenv(PulseAudioOff, "1");
    output = new Phonon::AudioOutput(Phonon::MusicCategory);
    connectoutput(media, output, outputdevice(alsaname));
    if (pulseaudiooff)
        qunsetenv(PulseAudioOff);
}

// VLC waits for a stalled server as it makes its objects and stops a sound,
// so the back end starts only once the server's device has been found. A
// look under way is checked on until it ends, whenever the server comes to
// answer; one that found no server is made again at the next sound. The
// sound waiting meanwhile plays once the device is found, or ends unheard
// when the look found none or has not ended within DeviceWait.
void MPlay::lookforserver()
{
    if (output) {
        look.stop();
        return;
    }
    const std::shared_future<QString> &search = serverdevicesearch();
    if (!looked(search)) {
        if (!waiting.isEmpty() && waited.hasExpired(std::chrono::milliseconds(DeviceWait).count()))
            endwaiting();
        look.start();
        return;
    }
    look.stop();
    if (search.get().isEmpty()) {
        endwaiting();
        return;
    }
    makeoutput(search.get());
    if (!waiting.isEmpty())
        play(std::exchange(waiting, QString()));
}

void MPlay::endwaiting()
{
    if (waiting.isEmpty())
        return;
    waiting.clear();
    unreported = true;
    QTimer::singleShot(0, this, &MPlay::report);
}

// The first window shown has painted when the event loop next runs: the
// back end starts then, so that the program's start does not wait for it.
bool MPlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &MPlay::lookforserver);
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
    waiting.clear();
    if (output)
        media->stop();
}

void MPlay::pause()
{
    unreported = false;
    waiting.clear();
    if (output)
        media->pause();
}

void MPlay::playfile(const QString &path)
{
    setsource(path);
}

void MPlay::setsource(const QString &path)
{
    unreported = false;
    waiting.clear();
    if (output)
        media->clear();
    if (!current.isEmpty() && !sounds.contains(current))
        QFile::remove(current);
    current = path.startsWith(folder.path() + QLatin1Char('/')) ? path : QString();
    if (output) {
        play(path);
        return;
    }
    std::shared_future<QString> &search = serverdevicesearch();
    if (looked(search) && search.get().isEmpty())
        search = findserverdevice();
    waiting = path;
    waited.start();
    lookforserver();
}

void MPlay::play(const QString &path)
{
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
