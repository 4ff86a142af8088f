#ifndef OPENPIPE_H
#define OPENPIPE_H

#include <QString>

// While it lives, holds the pipe at path open at both ends, so that opening
// it at either end returns at once: a step that should never open the pipe
// and does is seen doing so rather than hanging. Anything at path that is
// not a pipe is left alone.
class OpenPipe
{
public:
    explicit OpenPipe(const QString &path);
    ~OpenPipe();
    OpenPipe(const OpenPipe &) = delete;
    OpenPipe &operator=(const OpenPipe &) = delete;

private:
    int ends = -1;
};

#endif
