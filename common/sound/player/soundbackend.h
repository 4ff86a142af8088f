#ifndef SOUNDBACKEND_H
#define SOUNDBACKEND_H

#include <QObject>
#include <QString>
#include <QUrl>

#include <phonon/objectdescription.h>
#include <phonon/phononnamespace.h>

namespace Phonon {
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
    // A media object of its own for the sound numbered id, whose lines name it.
    Phonon::MediaObject *makemedia(int id);
    // Ends at once what the media plays; gives the media.
    Phonon::MediaObject *silence();

    QString device;
    Phonon::AudioOutputDevice output;
    // The media of the sound last set; none before the first.
    Phonon::MediaObject *media = nullptr;
};

#endif
