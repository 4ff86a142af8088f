// Its open functions stand in for the C library's in the whole process.
#undef _FORTIFY_SOURCE

#include "openhook.h"

#include <QFile>

#include <atomic>
#include <cstdarg>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The live hook, read by every opening on any thread; the constructor sets it and the destructor
// clears it.
std::atomic<OpenHook *> current{nullptr};
// The hook's own openings are not hooked.
thread_local bool running = false;

int openfile(int folder, const char *path, int flags, mode_t mode)
{
    // The opening is made by the system call itself, so the exported openat below is not entered
    // again.
    return OpenHook::around(path, flags, [=] { return int(syscall(SYS_openat, folder, path, flags, mode)); });
}

// The mode argument is there only when a file may be made.
mode_t modeof(int flags, va_list arguments)
{
    // O_TMPFILE is compared whole, since it shares bits with another flag and a single-bit test
    // would match that flag too.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}
} // namespace

OpenHook::OpenHook(const QString &path, std::function<void(int)> before, std::function<void()> after)
    : name(QFile::encodeName(path))
    , before(std::move(before))
    , after(std::move(after))
{
    current = this;
}

OpenHook::~OpenHook()
{
    current = nullptr;
}

int OpenHook::around(const char *path, int flags, const std::function<int()> &open)
{
    OpenHook *hook = current;
    // Paths are compared byte for byte with name. Openings with no hook, of other paths, or made
    // from inside before or after go straight through.
    if (!hook || running || hook->name != path)
        return open();
    // running marks this thread, so that openings made by before or after skip the hook.
    running = true;
    hook->before(flags);
    const int descriptor = open();
    if (hook->after)
        hook->after();
    running = false;
    return descriptor;
}

extern "C" {
int openat(int folder, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    return openfile(folder, path, flags, mode);
}

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeof(flags, arguments);
    va_end(arguments);
    // open forwards to openat at AT_FDCWD, so both names pass through the same hook.
    return openat(AT_FDCWD, path, flags, mode);
}

// The 64-bit names are the same functions under other symbols.
int open64(const char *path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char *path, int flags, ...) __attribute__((alias("openat")));
}
