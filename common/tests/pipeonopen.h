#ifndef PIPEONOPEN_H
#define PIPEONOPEN_H

#include "openhook.h"

#include <QList>

// While it lives, each opening of path finds a pipe there, put in place of
// what lay there just before the opening: a name a reader checked, swapped
// for a pipe before the reader opens it. No process writes the pipe. An
// opening that would wait for one for ever is counted, and let through by a
// writer held open until the opening returns, so that the test goes on.
class PipeOnOpen
{
public:
    explicit PipeOnOpen(const QString &path);
    ~PipeOnOpen();
    PipeOnOpen(const PipeOnOpen &) = delete;
    PipeOnOpen &operator=(const PipeOnOpen &) = delete;

    int openings() const { return opened; }
    int waited() const { return waits; }

private:
    void swap(int flags);
    void release();

    const QByteArray name;
    OpenHook hook;
    QList<int> writers;
    int opened = 0;
    int waits = 0;
};

#endif
