// The sound player process of the programs (MPlay), which owns the sound
// back end, so that a stalled sound server holds this process and never a
// window:
//   soundplayer
// Looks for the server's ALSA device, makes the back end on it, then carries
// out the commands read from standard input, telling on standard output what
// becomes of them (soundprotocol.h). Ends when its standard input ends, or
// with the program that started it.

#include "serverdevice.h"
#include "soundbackend.h"
#include "soundprotocol.h"
#include "stdinlines.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString device = serverdevice();
    if (device.isEmpty()) {
        SoundBackend::tell(soundprotocol::None);
        return 0;
    }
    SoundBackend backend(device);
    SoundBackend::tell(soundprotocol::Up);
    // The back end is never destroyed: VLC's stop waits for a stalled server.
    const StdinLines commands([&backend](const QByteArray &line) { backend.command(line); }, [] { _exit(0); });
    return app.exec();
}
