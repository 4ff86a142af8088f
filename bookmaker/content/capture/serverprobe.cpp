/*
 * Tries a non-blocking connect on each PulseAudio socket path that sockets lists, and whynodevice
 * returns the first answer other than NoServer.
 */
#include "serverprobe.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QStringList sockets()
{
    const QByteArray named = qgetenv("PULSE_SERVER");
    // With PULSE_SERVER unset or empty, the socket under XDG_RUNTIME_DIR and the system one are
    // tried.
    if (named.isEmpty())
        return {qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native"),
                QStringLiteral("/run/pulse/native")};
    QStringList paths;
    for (const QByteArray &entry : named.simplified().split(' ')) {
        // A unix: prefix is dropped and only absolute paths are kept, so an entry such as tcp:host
        // is skipped.
        const QByteArray path = entry.startsWith("unix:") ? entry.mid(5) : entry;
        if (path.startsWith('/'))
            paths << QFile::decodeName(path);
    }
    return paths;
}

// A connect that does not wait: taken, refused for a full queue, or failed.
captureprotocol::Exit probe(const QString &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path and the zero after it must fit in sun_path; that zero comes from the zeroed
    // address.
    if (name.size() >= int(sizeof address.sun_path))
        return captureprotocol::NoServer;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return captureprotocol::NoServer;
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // Saved before close can change errno.
    const int error = errno;
    ::close(fd);
    if (result == 0)
        return captureprotocol::NoDevice;
    return error == EAGAIN ? captureprotocol::NotAnswering : captureprotocol::NoServer;
}
}

captureprotocol::Exit serverprobe::whynodevice()
{
    for (const QString &path : sockets()) {
        const captureprotocol::Exit found = probe(path);
        if (found != captureprotocol::NoServer)
            return found;
    }
    return captureprotocol::NoServer;
}
