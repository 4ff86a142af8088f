/*
 * Writes a file whole through a temporary: write() fills the temporary and syncs it to disk, and
 * commit() or commitnew() renames it onto the target with renameat2. Readers therefore see either
 * the old file or the new one. The made flag records whether a temporary exists, so that drop(),
 * the destructor and place() know whether there is one to remove or rename.
 */
#include "writefile.h"

#include "saveleftovers.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

SaveFile::SaveFile(const QString &path)
    : target(savetarget(path))
    , temp(savetemporary(target))
{
}

SaveFile::~SaveFile()
{
    drop();
}

void SaveFile::drop()
{
    if (made)
        QFile::remove(temp);
    made = false;
}

bool SaveFile::write(const std::function<void(QDataStream &)> &write)
{
    // A temporary from an earlier write() on this object goes first, since the NewOnly open below
    // refuses a name that is already taken.
    drop();
    removesaveleftovers(target, kept);
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    made = true;
    // The new file keeps the permissions of the one it replaces.
    const QFileInfo old(target);
    if (old.exists())
        file.setPermissions(old.permissions());
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_4_8);
    write(out);
    // Each check runs only if the one before it passed, so the bytes are flushed and synced to the
    // disk before any rename can expose them.
    const bool written = out.status() == QDataStream::Ok && file.flush() && fsync(file.handle()) == 0;
    file.close();
    // The file's own error is checked after close(), because the close can fail after the stream
    // reported no error.
    if (!written || file.error() != QFileDevice::NoError) {
        drop();
        return false;
    }
    return true;
}

QString SaveFile::temporary() const
{
    return temp;
}

bool SaveFile::commit()
{
    return place(0);
}

bool SaveFile::commitnew()
{
    return place(RENAME_NOREPLACE);
}

void SaveFile::keepuntilcommit(const QString &leftover)
{
    kept = leftover;
}

bool SaveFile::place(unsigned int flags)
{
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(target);
    // A second commit after a success finds made false and returns false. Flags 0 replace the
    // target, while RENAME_NOREPLACE fails when anything lies at the name.
    if (!made || renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags) != 0)
        return false;
    made = false;
    // The kept leftover is removed only after the rename has succeeded, so until then it is still
    // on disk.
    if (!kept.isEmpty())
        QFile::remove(kept);
    return true;
}

bool writefile(const QString &path, const std::function<void(QDataStream &)> &write)
{
    SaveFile file(path);
    return file.write(write) && file.commit();
}
