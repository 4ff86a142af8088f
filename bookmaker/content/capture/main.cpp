// The bookmaker's recorder runs each capture in this program, a process of
// its own: each connects to the sound server afresh, and one that a stalled
// or vanished server holds or ends leaves the window as it was.

#include "soundcapture.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SoundCapture capture;
    if (!capture.start())
        return capture.exitcode();
    return app.exec();
}
