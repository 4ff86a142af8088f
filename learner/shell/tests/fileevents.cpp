#include "fileevents.h"

#include <QFile>

#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

FileEvents::FileEvents(const QString &path, quint32 mask)
    : kinds(mask)
    , descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (watching() && inotify_add_watch(descriptor, QFile::encodeName(path).constData(), mask) < 0) {
        close(descriptor);
        descriptor = -1;
    }
}

FileEvents::~FileEvents()
{
    if (watching())
        close(descriptor);
}

// The kernel queues an event as the call that makes it returns. The end of
// the watch, when the file goes, comes whatever the mask.
bool FileEvents::any() const
{
    alignas(inotify_event) char events[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool came = false;
    ssize_t size;
    while ((size = read(descriptor, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            came = came || (event->mask & kinds);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return came;
}
