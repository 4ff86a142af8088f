/*
 * A precise 1 ms timer records the largest time between its timeouts. longest() also counts the
 * stretch since the last one.
 */
#include "threadgap.h"

#include "steadyms.h"

ThreadGap::ThreadGap(QObject *parent)
    : QObject(parent)
    , last(steadyms())
{
    tick.setTimerType(Qt::PreciseTimer);
    connect(&tick, &QTimer::timeout, this, [this] {
        gap = qMax(gap, steadyms() - last);
        last = steadyms();
    });
    tick.start(1);
}

double ThreadGap::longest() const
{
    return qMax(gap, steadyms() - last);
}
