#ifndef SOUNDBACKEND_H
#define SOUNDBACKEND_H

#include <QObject>
#include <QString>
#include <QUrl>

#include <phonon/phononnamespace.h>

namespace Phonon {
class AudioOutput;
class MediaObject;
}

// The sound back end of the player process: plays the files that commands
// name through VLC's ALSA output on the server's device, and tells what
// becomes of them (soundprotocol.h). Every call here may wait for a stalled
// sound server, for as long as it stays stalled.
class SoundBackend : public QObject
{
    Q_OBJECT

public:
    // Makes the back end on the ALSA device that reaches the server.
    explicit SoundBackend(const QString &device, QObject *parent = nullptr);

    // Carries out one command line and answers it.
    void command(const QByteArray &line);
    // Writes one line to standard output at once.
    static void tell(const QByteArray &line);

private:
    void play(int id, qint64 asked, const QUrl &url);
    void stateChanged(Phonon::State newstate, Phonon::State oldstate);
    void finished();

    QString device;
    Phonon::MediaObject *media;
    Phonon::AudioOutput *output;
    // The sound last set, as the player numbered it.
    int sound = 0;
};

#endif
