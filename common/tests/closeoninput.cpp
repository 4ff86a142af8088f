/*
 * Both waits watch standard input with a notifier that lives on the stack for the loop's run; end
 * of input makes it readable too.
 */
#include "closeoninput.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

int execclosingoninput(QWidget *window)
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, window, [&input, window] {
        // Disabled because the input is left unread and would otherwise close the window again.
        input.setEnabled(false);
        window->close();
    });
    return QApplication::exec();
}

void execuntilinput()
{
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
}
