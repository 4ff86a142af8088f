#include "serverdevice.h"

#include <alsa/asoundlib.h>

// Whether ALSA opens the device for playback as an I/O plugin, the kind
// that sound servers provide (PulseAudio's and PipeWire's), not a card or
// ALSA's own routing. The PulseAudio plugin opens only when its server answers.
bool serveranswers(const QString &name)
{
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, name.toLatin1().constData(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    const bool plugin = snd_pcm_type(pcm) == SND_PCM_TYPE_IOPLUG;
    snd_pcm_close(pcm);
    return plugin;
}

QString serverdevice()
{
    for (const QString &name : {QStringLiteral("default"), QStringLiteral("pulse")}) {
        if (serveranswers(name))
            return name;
    }
    return QString();
}
