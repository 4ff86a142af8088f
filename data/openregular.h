#ifndef OPENREGULAR_H
#define OPENREGULAR_H

#include <QFile>
#include <QString>

// Opens the file at path for reading into file, never waiting on what lies
// at the name, and keeps it open only when what was opened is a regular
// file: a reader judges the file it reads, not a name it checked before,
// which may name a pipe or a device by then. Links are followed unless
// flags holds O_NOFOLLOW.
bool openregular(QFile &file, const QString &path, int flags = 0);

#endif
