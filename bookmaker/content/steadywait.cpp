/*
 * A single-shot wait on a precise timer: start sets a deadline and the timer together, and each
 * firing checks the deadline, emitting timeout or waiting again for what remains.
 */
#include "steadywait.h"

SteadyWait::SteadyWait(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &SteadyWait::fired);
}

void SteadyWait::start(int ms)
{
    deadline.setRemainingTime(ms, Qt::PreciseTimer);
    timer.start(ms);
}

void SteadyWait::stop()
{
    timer.stop();
}

// The rest is rounded up to whole milliseconds.
void SteadyWait::fired()
{
    if (deadline.hasExpired())
        emit timeout();
    else
        timer.start(int(deadline.remainingTime()));
}
