// A program's window holding a player, whose end is watched while the sound
// server stalls:
//   closingplayer <sound>
// Once the window has shown, the sound is asked for; once it plays, or has
// ended, "ready playing" or "ready ended" is printed. A line on standard
// input, or its end, then closes the window as a window manager does, and
// the program ends as the programs do: the window, which pauses the sound as
// it closes, and its player are destroyed after the event loop has quit.

#include "closeoninput.h"
#include "mplay.h"
#include "soundprocess.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QWidget>

namespace {
// Only a held window takes longer.
const int ReadyWait = 60000;

class PlayerWindow : public QWidget
{
public:
    MPlay player{this};

protected:
    void closeEvent(QCloseEvent *event) override
    {
        player.pause();
        QWidget::closeEvent(event);
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile file(app.arguments().value(1));
    if (app.arguments().size() != 2 || !file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "usage: closingplayer <sound>\n";
        return 2;
    }
    int code = 0;
    {
        PlayerWindow window;
        MPlay &player = window.player;
        player.addsound(file.readAll());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        bool ended = false;
        QObject::connect(&player, &MPlay::playstopped, [&ended] { ended = true; });
        const SoundProcess *media = player.findChild<SoundProcess *>();
        player.playindex(0);
        if (!QTest::qWaitFor([&] { return ended || media->state() == Phonon::PlayingState; }, ReadyWait))
            return 1;
        QTextStream(stdout) << "ready " << (ended ? "ended" : "playing") << Qt::endl;
        code = execclosingoninput(&window);
    }
    return code;
}
