#ifndef OPENHOOK_H
#define OPENHOOK_H

#include <QByteArray>
#include <QString>
#include <functional>

// While it lives, every opening of path in this process (by open, open64,
// openat or openat64, with path as the call names it) runs before(flags)
// just before the file is looked up and after() once the opening returns:
// what lies at a name can be changed at the moment a reader opens it, with
// no other process and no timing. One hook at a time.
class OpenHook
{
public:
    OpenHook(const QString &path, std::function<void(int flags)> before, std::function<void()> after = {});
    ~OpenHook();
    OpenHook(const OpenHook &) = delete;
    OpenHook &operator=(const OpenHook &) = delete;

    // Runs the hook around an opening; open is the opening itself.
    static int around(const char *path, int flags, const std::function<int()> &open);

private:
    const QByteArray name;
    const std::function<void(int)> before;
    const std::function<void()> after;
};

#endif
