/*
 * Reads standard input whenever its notifier fires and keeps the bytes after the last line end in
 * pending for the next read. Each whole line is handed out as soon as it is complete, and a read
 * of nothing or a failed read ends the input.
 */
#include "stdinlines.h"

#include <unistd.h>

#include <utility>

StdinLines::StdinLines(std::function<void(const QByteArray &)> line, std::function<void()> ended, QObject *parent)
    : QObject(parent)
    , input(STDIN_FILENO, QSocketNotifier::Read)
    , line(std::move(line))
    , ended(std::move(ended))
{
    connect(&input, &QSocketNotifier::activated, this, &StdinLines::read);
}

void StdinLines::read()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of input or a read error: the notifier is disabled, so ended comes from here once.
    if (got <= 0) {
        input.setEnabled(false);
        ended();
        return;
    }
    pending.append(buffer, int(got));
    // One read may hold several lines or part of one, and the part without an end waits in
    // pending.
    for (int at = pending.indexOf('\n'); at >= 0; at = pending.indexOf('\n')) {
        line(pending.left(at));
        pending.remove(0, at + 1);
    }
}
