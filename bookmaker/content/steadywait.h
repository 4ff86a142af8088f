#ifndef STEADYWAIT_H
#define STEADYWAIT_H

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

// A single-shot wait that never ends before its time on the steady clock:
// a timer that fires early, as a coarse one may by 5%, waits again for the
// rest.
class SteadyWait : public QObject
{
    Q_OBJECT

public:
    explicit SteadyWait(QObject *parent = nullptr);

    // Starts the wait afresh, ms milliseconds from now.
    void start(int ms);
    void stop();

signals:
    void timeout();

private:
    void fired();

    QTimer timer;
    QDeadlineTimer deadline;
};

#endif
