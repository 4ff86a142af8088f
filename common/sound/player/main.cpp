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

#include <QCoreApplication>
#include <QSocketNotifier>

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
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        // The back end is never destroyed: VLC's stop waits for a stalled server.
        if (got <= 0)
            _exit(0);
        pending.append(buffer, int(got));
        for (int at = pending.indexOf('\n'); at >= 0; at = pending.indexOf('\n')) {
            backend.command(pending.left(at));
            pending.remove(0, at + 1);
        }
    });
    return app.exec();
}
