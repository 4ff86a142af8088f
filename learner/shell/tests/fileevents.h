#ifndef FILEEVENTS_H
#define FILEEVENTS_H

#include <QString>

// The inotify events of the kinds in mask (IN_OPEN, IN_ACCESS...) on the
// file at path, from the watch's making on: what any process did to it.
class FileEvents
{
public:
    FileEvents(const QString &path, quint32 mask);
    ~FileEvents();
    FileEvents(const FileEvents &) = delete;
    FileEvents &operator=(const FileEvents &) = delete;

    bool watching() const { return descriptor >= 0; }
    // Whether any such event came since the making or the last call.
    bool any() const;

private:
    const quint32 kinds;
    int descriptor;
};

#endif
