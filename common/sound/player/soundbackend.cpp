#include "soundbackend.h"

#include "ownstreams.h"
#include "serverdevice.h"
#include "soundprotocol.h"

#include <QUrl>

#include <phonon/audiooutput.h>
#include <phonon/backendcapabilities.h>
#include <phonon/mediaobject.h>
#include <phonon/mediasource.h>

#include <unistd.h>

namespace {
// The back end's output device for an ALSA device name; an invalid device
// when the back end offers none.
Phonon::AudioOutputDevice outputdevice(const QString &alsaname)
{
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

// VLC's own PulseAudio output opens a stream for every sound and, when the
// server's timing for it has not come by the time the sound is written,
// closes it at the sound's end without waiting for the server to play it
// out: the end of the sound, or all of it, is lost. VLC's ALSA output waits,
// so the server is reached through ALSA; the player starts this process
// with PHONON_PULSEAUDIO_DISABLE set, without which Phonon has VLC use its
// own PulseAudio output.
SoundBackend::SoundBackend(const QString &device, QObject *parent)
    : QObject(parent)
    , device(device)
    , output(outputdevice(device))
{
}

void SoundBackend::command(const QByteArray &line)
{
    const QList<QByteArray> words = line.split(' ');
    const QByteArray &name = words.first();
    if (name == soundprotocol::Play && words.size() == 4)
        play(words.at(1).toInt(), words.at(2).toLongLong(), QUrl::fromEncoded(words.at(3)));
    else if (name == soundprotocol::Stop && media)
        silence()->stop();
    else if (name == soundprotocol::Pause && media)
        silence()->pause();
    tell(soundprotocol::Ok);
}

// Once VLC has written a sound's end ahead into the server, its stop, pause
// and deletion wait until all of it has played out: the sound plays on, up
// to two seconds. Its stream on the server is ended first, which ends that
// wait and what was written ahead with it.
Phonon::MediaObject *SoundBackend::silence()
{
    const Phonon::State state = media->state();
    if (state != Phonon::StoppedState && state != Phonon::ErrorState)
        endownstreams();
    return media;
}

// A sound the player has given up on is dropped. A server that has gone
// ends the process, so that the next sound looks for it afresh. The sound
// replaced is silenced and goes with its media.
void SoundBackend::play(int id, qint64 asked, const QUrl &url)
{
    if (soundprotocol::now() - asked > soundprotocol::AskWait.count())
        return;
    if (!serveranswers(device)) {
        tell(soundprotocol::None);
        _exit(0);
    }
    if (media)
        delete silence();
    media = makemedia(id);
    media->setCurrentSource(Phonon::MediaSource(url));
    media->play();
}

// Events of a media object reach the process after it made them, so a
// media that some later sound shared would tell its changes as that sound's.
Phonon::MediaObject *SoundBackend::makemedia(int id)
{
    auto *made = new Phonon::MediaObject(this);
    const QByteArray sound = ' ' + QByteArray::number(id) + ' ';
    connect(made, &Phonon::MediaObject::stateChanged, this,
            [made, sound](Phonon::State newstate, Phonon::State oldstate) {
                tell(soundprotocol::State + sound + QByteArray::number(newstate) + ' ' + QByteArray::number(oldstate)
                     + ' ' + QByteArray::number(made->totalTime()));
            });
    connect(made, &Phonon::MediaObject::totalTimeChanged, this,
            [sound](qint64 length) { tell(soundprotocol::Length + sound + QByteArray::number(length)); });
    connect(made, &Phonon::MediaObject::finished, this,
            [made, sound] { tell(soundprotocol::Finished + sound + QByteArray::number(made->totalTime())); });
    connectoutput(made, new Phonon::AudioOutput(Phonon::MusicCategory, made), output);
    return made;
}

void SoundBackend::tell(const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    if (write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        _exit(1);
}
