/*
 * Tests openregular(), which opens a path into a QFile and keeps it open only when what it opened
 * is a regular file. Each row of opened() plants a file, a link to it, a folder, a fifo with data
 * waiting and a link to /dev/zero, then opens one name with the row's flags. swappedforpipe()
 * swaps the file for a pipe at the moment of opening.
 */
#include "openregular.h"
#include "pipeonopen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_openregular : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void opened_data();
    void opened();
    void swappedforpipe();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    // Recreated by init() before every test, so planted names never collide.
    QScopedPointer<QTemporaryDir> dir;
};

void tst_openregular::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY2(dir->isValid(), "no temporary folder");
}

void tst_openregular::opened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("regular");
    QTest::newRow("file") << "file" << 0 << true;
    QTest::newRow("link to the file") << "link" << 0 << true;
    QTest::newRow("link to the file, links refused") << "link" << int(O_NOFOLLOW) << false;
    QTest::newRow("folder") << "folder" << 0 << false;
    QTest::newRow("pipe a writer holds open") << "pipe" << 0 << false;
    QTest::newRow("link to a device") << "device" << 0 << false;
    QTest::newRow("nothing") << "none" << 0 << false;
}

// Only a regular file is kept open, and read from what was opened.
void tst_openregular::opened()
{
    QFETCH(QString, name);
    QFETCH(int, flags);
    QFETCH(bool, regular);
    QFile file(path("file"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("words") == 5);
    file.close();
    const QByteArray pipe = QFile::encodeName(path("pipe"));
    QVERIFY2(QFile::link(path("file"), path("link")) && QDir().mkdir(path("folder"))
                 && QFile::link(QStringLiteral("/dev/zero"), path("device")) && mkfifo(pipe.constData(), 0600) == 0,
             "could not plant the files");
    // Opened read-write and non-blocking so this call returns at once; a writer holding data in
    // the pipe means the pipe row is refused for what it is, not because it would block or is
    // empty.
    const int writer = open(pipe.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY2(writer >= 0 && write(writer, "words", 5) == 5, "could not write into the pipe");
    QFile opened;
    const bool kept = openregular(opened, path(name), flags);
    close(writer);
    QCOMPARE(kept, regular);
    QCOMPARE(opened.isOpen(), regular);
    // Reading back "words" shows the descriptor kept is the checked file, reached through the link
    // in the link row.
    QVERIFY2(!regular || opened.readAll() == "words", "the file opened was not the file read");
}

// A file swapped for a pipe just before the opening is refused at once,
// never waited on.
void tst_openregular::swappedforpipe()
{
    QFile file(path("file"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("words") == 5);
    file.close();
    const PipeOnOpen pipe(path("file"));
    QFile opened;
    QVERIFY2(!openregular(opened, path("file")), "a pipe was opened as a regular file");
    // A single opening: the path is not opened again after the check.
    QCOMPARE(pipe.openings(), 1);
    QVERIFY2(pipe.waited() == 0, "the opening waited on the pipe for a writer");
}

QTEST_GUILESS_MAIN(tst_openregular)
#include "tst_openregular.moc"
