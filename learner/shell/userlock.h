#ifndef USERLOCK_H
#define USERLOCK_H

#include <QByteArray>
#include <QString>

// Keeps a user to one running learner: an exclusive flock on a regular file
// at a name beside the user file, held through an open descriptor, so that
// it ends with its holder however the holder ends. Only a running holder
// keeps others out: who made the file, its age and its content tell nothing,
// and the content is never read. The file is made readable to every account,
// since any can hold the lock through a read-only descriptor. Anything else
// at the name, or a file that cannot be opened, is no lock: it is left alone
// and keeps nobody out.
// Earlier learners' QLockFile holds the same flock while it runs.
class UserLock
{
public:
    // Takes the lock at path unless a running process holds it; makes the
    // file when nothing lies there. A name that names another file each time
    // the lock is taken counts as held: learners are coming and going.
    explicit UserLock(const QString &path);
    // Lets the lock go, and the file with it when it is a lock's file.
    ~UserLock();
    UserLock(const UserLock &) = delete;
    UserLock &operator=(const UserLock &) = delete;

    // Whether a running process holds the lock, or learners kept it changing.
    bool heldelsewhere() const { return held; }

private:
    bool take();
    bool named() const;

    QByteArray name;
    int descriptor = -1;
    bool held = false;
};

#endif
