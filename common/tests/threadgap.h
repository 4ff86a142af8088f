#ifndef THREADGAP_H
#define THREADGAP_H

#include <QObject>
#include <QTimer>

// The longest the thread it lives in has gone without running its event
// loop, from its making on: a 1 ms timer's largest gap.
class ThreadGap : public QObject
{
    Q_OBJECT

public:
    explicit ThreadGap(QObject *parent = nullptr);
    // In milliseconds, the one under way included.
    double longest() const;

private:
    QTimer tick;
    double last;
    double gap = 0;
};

#endif
