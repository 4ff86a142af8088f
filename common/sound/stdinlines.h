#ifndef STDINLINES_H
#define STDINLINES_H

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include <functional>

// Reads standard input as the event loop runs: hands each line to line,
// without its end, and calls ended once the input ends.
class StdinLines : public QObject
{
public:
    StdinLines(std::function<void(const QByteArray &)> line, std::function<void()> ended, QObject *parent = nullptr);

private:
    void read();

    QSocketNotifier input;
    QByteArray pending;
    std::function<void(const QByteArray &)> line;
    std::function<void()> ended;
};

#endif
