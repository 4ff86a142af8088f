#ifndef WRITEFILE_H
#define WRITEFILE_H

#include <QDataStream>
#include <QString>
#include <functional>

// A file replaced whole. What is written goes into a temporary of this
// process's own beside the file (savetemporary), flushed to the disk;
// commit() renames it over the file, which until then is left as it was.
// A temporary not committed goes with the object; one a kill left goes at a
// later save, once its writer has ended (removesaveleftovers).
class SaveFile
{
public:
    explicit SaveFile(const QString &path);
    ~SaveFile();
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    // Writes the temporary at stream version 12; false, with no temporary
    // left, when anything fails.
    bool write(const std::function<void(QDataStream &)> &write);
    // The temporary write() made, for a writer that rewrites it by name.
    QString temporary() const;
    // Puts the temporary in place of the file; false when nothing was written
    // or the rename failed.
    bool commit();
    // The same, only where nothing lies at the file's name, not even a link
    // that leads nowhere.
    bool commitnew();
    // Keeps an ended save's temporary, which write() would remove, until a
    // commit has put the file in place; it goes then.
    void keepuntilcommit(const QString &leftover);

private:
    void drop();
    bool place(unsigned int flags);

    QString target;
    QString temp;
    QString kept;
    bool made = false;
};

// Replaces the file at path with what write puts in, through a SaveFile.
bool writefile(const QString &path, const std::function<void(QDataStream &)> &write);

#endif
