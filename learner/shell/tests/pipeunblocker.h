#ifndef PIPEUNBLOCKER_H
#define PIPEUNBLOCKER_H

#include <QByteArray>
#include <QSemaphore>
#include <QString>

#include <thread>

// Until it goes, opens the pipe at path at both ends and closes it again
// every few seconds: whatever is blocked opening the pipe, or reading from
// it, then goes on, so that a test of a step that should never touch the
// pipe fails rather than hangs. A step that leaves the pipe alone never
// meets it.
class PipeUnblocker
{
public:
    explicit PipeUnblocker(const QString &path);
    ~PipeUnblocker();
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;

private:
    void run();

    const QByteArray name;
    QSemaphore stop;
    std::thread thread;
};

#endif
