/*
 * Shows a throwaway window and waits for it to be exposed, then for the player's SoundProcess
 * child to be up; false at once if the player has none.
 */
#include "playerup.h"

#include "mplay.h"
#include "soundprocess.h"

#include <QTest>
#include <QWidget>

bool playerup(const MPlay &player, int timeout)
{
    const SoundProcess *process = player.findChild<SoundProcess *>();
    QWidget window;
    window.show();
    return process && QTest::qWaitForWindowExposed(&window, timeout)
        && QTest::qWaitFor([process] { return process->isup(); }, timeout);
}
