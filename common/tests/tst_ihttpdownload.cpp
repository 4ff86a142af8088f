/*
 * Tests iHttpDownload against a local TestServer, and tests the HttpAnswer reader directly. Before
 * each test function and data row, init makes a fresh temporary directory and server, and fills
 * the target file with "previous start" so tests can tell whether the old file was removed. Most
 * tests set up paths on the server (setbody, setraw, setsilent, settrickle) and start one
 * download. They then judge the result from the finished() signal, running(), the server's request
 * list and the bytes left at the path. The endless tests read memory figures from /proc, and the
 * answer tests feed raw bytes to HttpAnswer in pieces.
 */
#include "checkreturn.h"
#include "endlessserver.h"
#include "filesizelimit.h"
#include "httpanswer.h"
#include "ihttpdownload.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// Turns a list into a set, so that repeats and order do not matter; refused uses it to check that
// only "/x" was ever asked for.
QSet<QString> asset(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// The banner's limits for a picture.
const qint64 picturecap = 4 * 1024 * 1024;
// Also added to a 10000 ms wait in endless, so it counts milliseconds, like the second argument of
// setlimits.
const int picturedeadline = 30000;

// A figure of this process's memory from /proc/self/status, in KiB (-1 when unknown).
qint64 memorykib(const QByteArray &field)
{
    // Gives -1 when the file cannot be opened, which is the case where /proc is absent.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For a line such as "VmRSS:    12345 kB", the text after "VmRSS:" is trimmed to "12345
        // kB" and its first word, 12345, is returned; a field that is not found also gives -1.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak (VmHWM) afresh at the memory now resident.
bool resetpeak()
{
    QFile refs("/proc/self/clear_refs");
    // Writing "5" to clear_refs is the Linux interface for resetting the peak resident size; true
    // only if the file opened and the one byte was written.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QString memorygrowth(qint64 beforekib)
{
    const qint64 peak = memorykib("VmHWM");
    // Shifting by 10 turns KiB into whole MiB, rounding down: 5000 KiB shows as 4 MiB.
    return QString("peak memory %1 MiB, grown by %2 MiB").arg(peak >> 10).arg((peak - beforekib) >> 10);
}

// The most a loopback connection's kernel buffers can hold, sender's and
// receiver's, by the system's limits, plus what the endless server and the
// downloader queue: what a server can send beyond what the client has read.
qint64 connectionbuffers()
{
    // The 2 MiB start covers what the endless server and the downloader queue; then the third
    // figure (the maximum) of each buffer limit is added, or 32 MiB when the file is unreadable or
    // has fewer than three figures.
    qint64 most = 2 << 20;
    for (const char *name : {"/proc/sys/net/ipv4/tcp_rmem", "/proc/sys/net/ipv4/tcp_wmem"}) {
        QFile limits(name);
        const QList<QByteArray> values
            = limits.open(QIODevice::ReadOnly) ? limits.readAll().simplified().split(' ') : QList<QByteArray>();
        most += values.value(2, "33554432").toLongLong();
    }
    return most;
}

QByteArray endlessheader()
{
    // Only a status line, with no blank line after it, so the head stays open while headerlines()
    // keeps following.
    return "HTTP/1.1 200 OK\r\n";
}

QByteArray headerlines()
{
    // Each line is 10 + 1000 + 2 = 1012 bytes, so one unit is 64 × 1012 = 64768 bytes of header
    // fields.
    return QByteArray("X-Filler: " + QByteArray(1000, 'x') + "\r\n").repeated(64);
}

// Waits for the download to end, successful or not.
bool ended(const iHttpDownload &downloader)
{
    // qWaitFor keeps processing events while it polls, so the downloader can make progress; false
    // if it still runs after 10 s.
    return QTest::qWaitFor([&] { return !downloader.running(); }, 10000);
}

QByteArray content(const QString &path)
{
    QFile file(path);
    // "<missing>" lets a test tell a path with no file from a file that exists but is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An answer whose head, blank line included, takes exactly headbytes, with
// the line end given; its body is "abc".
QByteArray answerwithhead(int headbytes, const QByteArray &lineend)
{
    // With "\r\n" and headbytes 100: the start is 17 + 19 + 10 = 46 bytes, the filler is 100 − 46
    // − 4 = 50, and the head ends at exactly 46 + 50 + 2 + 2 = 100 bytes.
    const QByteArray start = "HTTP/1.1 200 OK" + lineend + "Content-Length: 3" + lineend + "X-Filler: ";
    const int filler = headbytes - start.size() - 2 * lineend.size();
    return start + QByteArray(filler, 'x') + lineend + lineend + "abc";
}

// What the reader makes of raw, taken in pieces that begin at cuts.
QString reading(const QByteArray &raw, const QList<int> &cuts)
{
    HttpAnswer answer;
    QByteArray body;
    int from = 0;
    // Cuts are start offsets of pieces, and the raw size is added as the last end: for 10 bytes
    // and cuts {4}, the pieces are [0,4) and [4,10), and no cuts means one piece.
    for (const int cut : cuts + QList<int>{raw.size()}) {
        // take() returns the body bytes found in each piece; they are gathered so the verdict
        // shows the whole body however it was split.
        body += answer.take(raw.mid(from, cut - from));
        from = cut;
    }
    // Failure is checked before headedness, so a refused answer never reports a status or length.
    if (answer.failed())
        return "refused";
    if (!answer.headed())
        return "no head";
    // Gives verdicts such as "success length 3 body 'abc' ended"; answer_data expects length −1
    // when the body runs to the close.
    return QString("%1 length %2 body '%3'%4")
        .arg(answer.success() ? "success" : "no success")
        .arg(answer.length())
        .arg(QString::fromLatin1(body))
        .arg(answer.bodyended() ? " ended" : "");
}

QString cutsnamed(const QList<int> &cuts)
{
    QStringList names;
    for (const int cut : cuts)
        names.append(QString::number(cut));
    // Used only to name the split in a failure message; answer passes at most the first three
    // cuts.
    return names.isEmpty() ? "whole" : "cut at " + names.join(' ');
}

// CPU time the calling thread has used, in ms.
double threadcpums()
{
    timespec used{};
    // Thread CPU time leaves out waiting and other threads, so headcost compares only the work of
    // the reader.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // Seconds times 1000 plus nanoseconds divided by 10^6 gives milliseconds, e.g. 1 s and 500000
    // ns is 1000.5 ms.
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}
} // namespace

class tst_iHttpDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void success_data();
    void success();
    void rawsuccess_data();
    void rawsuccess();
    void refused_data();
    void refused();
    void nothingsent_data();
    void nothingsent();
    void secondrequest();
    void replacedrequest();
    void timeout();
    void deadline();
    void refusedserver();
    void plainserverforhttps();
    void endless_data();
    void endless();
    void closedduringheader();
    void answer_data();
    void answer();
    void headcost();
    void writefailure();

private:
    QString target() const;
    bool dropswithin(int ms, const char *message);

    // Both are created in init and deleted in cleanup, so each test function and data row gets its
    // own directory and server.
    QTemporaryDir *dir = nullptr;
    TestServer *server = nullptr;
};

void tst_iHttpDownload::init()
{
    dir = new QTemporaryDir;
    server = new TestServer;
    QVERIFY2(server->isListening(), "the test server is not listening on 127.0.0.1");
    // The old content "previous start" lets refused check that the file was replaced, and lets
    // nothingsent check that it was kept.
    QFile old(target());
    QVERIFY2(old.open(QIODevice::WriteOnly), "the old file could not be written");
    old.write("previous start");
}

void tst_iHttpDownload::cleanup()
{
    delete server;
    delete dir;
}

QString tst_iHttpDownload::target() const
{
    // Valid only between init and cleanup, since it uses dir.
    return dir->filePath("info.txt");
}

// The one request arrives, then the downloader drops the connection within ms.
bool tst_iHttpDownload::dropswithin(int ms, const char *message)
{
    // Returns true only after all three checks pass; callers wrap it in QVERIFY so that a false
    // result fails the test.
    QVERIFY_RETURN(QTest::qWaitFor([this] { return server->requests().size() == 1; }, 10000),
                   "the request did not arrive");
    // The accepted socket is looked up as a child of the server; only one request is expected, so
    // the first one found is used.
    QTcpSocket *accepted = server->findChild<QTcpSocket *>();
    QVERIFY_RETURN(accepted, "the connection is not open");
    QSignalSpy closed(accepted, &QTcpSocket::disconnected);
    QVERIFY_RETURN(closed.wait(ms), message);
    return true;
}

void tst_iHttpDownload::success_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("text") << QByteArray("3\nhttp://a.example/\n");
    QTest::newRow("empty body") << QByteArray();
    // Exactly 1000 bytes against success's cap of 1000: a body at the cap must still succeed,
    // while refused's 5000-byte row goes over it.
    QTest::newRow("binary at the cap") << QByteArray(1000, char(0xFF));
}

void tst_iHttpDownload::rawsuccess_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("body to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc") << QByteArray("abc");
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 3\n\nabc") << QByteArray("abc");
    QTest::newRow("bytes past the length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nabc")
                                           << QByteArray("ab");
    // The leading space folds " Content-Length: 2" into X-Note, so no length is known and the body
    // runs to the close as "abc".
    QTest::newRow("length folded into another field")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Length: 2\r\n\r\nabc") << QByteArray("abc");
    // The tab continues the Content-Length line, so its value is 3 and the fourth byte of "abcd"
    // is dropped.
    QTest::newRow("folded length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length:\r\n\t3\r\n\r\nabcd")
                                   << QByteArray("abc");
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.1 200\r\nContent-Length: 3\r\n\r\nabc")
                                      << QByteArray("abc");
}

void tst_iHttpDownload::rawsuccess()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, body);
    server->setraw("/x", raw);
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    // No limits are set here, so these answers must pass under the downloader's defaults.
    QVERIFY2(finished.wait(10000), "a whole 200 answer did not end with finished()");
    QVERIFY2(content(target()) == body, qPrintable("the file holds other bytes than the body: " + content(target())));
}

void tst_iHttpDownload::success()
{
    QFETCH(QByteArray, body);
    server->setbody("/x", body);
    iHttpDownload downloader;
    // A cap of 1000 bytes and a deadline of 30000 ms.
    downloader.setlimits(1000, 30000);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    QVERIFY2(finished.wait(10000), "a 200 answer did not end with finished()");
    QVERIFY2(content(target()) == body, "the file does not hold the body byte for byte");
    // finished() must come only once, and running() must be false after it.
    QVERIFY2(ended(downloader), "the download still runs after finished()");
    QVERIFY2(finished.count() == 1, qPrintable(QString("finished() came %1 times").arg(finished.count())));
}

void tst_iHttpDownload::refused_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("404") << TestServer::answer("404 Not Found", "gone") << QByteArray();
    QTest::newRow("500") << TestServer::answer("500 Internal Server Error", "oops") << QByteArray();
    // The redirect must not be followed: "/y" is served with a body, so a followed redirect would
    // show up in the request list.
    QTest::newRow("301") << QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: /y\r\n"
                                       "Content-Length: 0\r\nConnection: close\r\n\r\n") << QByteArray();
    QTest::newRow("over the cap") << TestServer::answer("200 OK", QByteArray(5000, 'x')) << QByteArray();
    // The only row that expects bytes kept: the body that arrived before the refusal stays in the
    // file.
    QTest::newRow("truncated body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc")
                                    << QByteArray("abc");
    QTest::newRow("huge content length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999\r\n\r\nabc") << QByteArray();
    QTest::newRow("chunked body")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n") << QByteArray();
    QTest::newRow("two lengths")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd") << QByteArray();
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\nabc") << QByteArray();
    QTest::newRow("garbage status line") << QByteArray("NONSENSE\r\n\r\n") << QByteArray();
    QTest::newRow("no answer at all") << QByteArray() << QByteArray();
    QTest::newRow("204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << QByteArray();
    QTest::newRow("204 and bytes after it") << QByteArray("HTTP/1.1 204 No Content\r\n\r\nabc") << QByteArray();
    QTest::newRow("304") << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 3\r\n\r\nabc") << QByteArray();
    QTest::newRow("HTTP/1.9") << QByteArray("HTTP/1.9 200 OK\r\n\r\nabc") << QByteArray();
    QTest::newRow("HTTP/1.10") << QByteArray("HTTP/1.10 200 OK\r\n\r\nabc") << QByteArray();
    QTest::newRow("fold before any field")
        << QByteArray("HTTP/1.1 200 OK\r\n Content-Length: 3\r\n\r\nabc") << QByteArray();
}

void tst_iHttpDownload::refused()
{
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, kept);
    server->setraw("/x", raw);
    server->setbody("/y", "redirected");
    iHttpDownload downloader;
    downloader.setlimits(1000, 30000);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    QVERIFY2(ended(downloader), "a refused answer did not end the download");
    QVERIFY2(finished.isEmpty(), "a refused answer was reported as finished");
    // Requires at least one request and that every request was for "/x".
    QVERIFY2(!server->requests().isEmpty() && asset(server->requests()) == QSet<QString>{"/x"},
             qPrintable("other paths than the one asked for were fetched: " + server->requests().join(' ')));
    const QByteArray left = content(target());
    // Even a refused answer must replace the old file, not leave "previous start".
    QVERIFY2(!left.startsWith("previous"), "the old file was not removed");
    QVERIFY2(left == kept, qPrintable("the file holds other bytes than the body that arrived before the refusal: "
                                      + left.left(40)));
}

void tst_iHttpDownload::nothingsent_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("file link") << "file:///etc/hostname" << "info.txt" << QByteArray("previous start");
    QTest::newRow("ftp link") << "ftp://127.0.0.1/x" << "info.txt" << QByteArray("previous start");
    QTest::newRow("no scheme") << "127.0.0.1/x" << "info.txt" << QByteArray("previous start");
    // "<server>" is replaced with the server's address at run time; the missing directory makes
    // the path unwritable, so no file must exist afterwards.
    QTest::newRow("unwritable path") << "<server>/x" << "missing/info.txt" << QByteArray("<missing>");
}

// A refused address leaves what was at the path.
void tst_iHttpDownload::nothingsent()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    QFETCH(QByteArray, left);
    server->setbody("/x", "body");
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(url.replace("<server>", server->url()), dir->filePath(path));
    // Checked at once, without waiting, so the refusal must happen inside download() itself.
    QVERIFY2(!downloader.running(), "a download was started for a refused address");
    QVERIFY2(finished.isEmpty(), "a refused address was reported as finished");
    QVERIFY2(server->requests().isEmpty(), "a request was sent for a refused address");
    QVERIFY2(content(dir->filePath(path)) == left,
             qPrintable("the path holds something else than before: " + content(dir->filePath(path))));
}

void tst_iHttpDownload::secondrequest()
{
    server->setbody("/a", "first");
    server->setbody("/b", "second");
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/a", dir->filePath("a.txt"));
    QVERIFY2(finished.wait(10000), "the first download did not end");
    downloader.download(server->url() + "/b", dir->filePath("b.txt"));
    QVERIFY2(finished.wait(10000), "the second download did not end");
    QVERIFY2(ended(downloader), "the second download still runs after finished()");
    QVERIFY2(finished.count() == 2, qPrintable(QString("two downloads gave %1 finished()").arg(finished.count())));
    QVERIFY2(content(dir->filePath("a.txt")) == "first" && content(dir->filePath("b.txt")) == "second",
             "a file does not hold its body");
}

void tst_iHttpDownload::replacedrequest()
{
    // A silent server takes the request but never answers, so the first download stays pending
    // until it is replaced.
    server->setsilent(true);
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/a", dir->filePath("a.txt"));
    QTRY_VERIFY2_WITH_TIMEOUT(server->requests().size() == 1, "the first request did not arrive", 10000);
    server->setsilent(false);
    server->setbody("/b", "second");
    // A second download() on the same object replaces the pending one; only the replacing one may
    // report finished().
    downloader.download(server->url() + "/b", dir->filePath("b.txt"));
    QVERIFY2(finished.wait(10000), "the replacing download did not end");
    QVERIFY2(ended(downloader), "the replacing download still runs after finished()");
    QVERIFY2(finished.count() == 1, "the dropped download reported a finish");
    QVERIFY2(content(dir->filePath("b.txt")) == "second", "the second file does not hold its body");
}

void tst_iHttpDownload::timeout()
{
    server->setsilent(true);
    iHttpDownload downloader;
    // A 300 ms deadline against a server that never answers; the 20 s wait in dropswithin leaves a
    // wide margin.
    downloader.setlimits(1000, 300);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    QVERIFY(dropswithin(20000, "the downloader did not give up on a silent server"));
    QVERIFY2(finished.isEmpty(), "a timed-out download was reported as finished");
}

// A server that keeps sending one byte at a time is cut off at the deadline
// counted from the start, though no pause is longer than the deadline.
void tst_iHttpDownload::deadline()
{
    // With 100 body bytes, the answer takes the 10 s that the message names, far past the 500 ms
    // deadline.
    server->settrickle(100);
    server->setbody("/x", QByteArray(100, 'x'));
    iHttpDownload downloader;
    downloader.setlimits(1000, 500);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    QVERIFY(dropswithin(8000, "the downloader did not give up long before the 10 s the answer takes"));
    QVERIFY2(finished.isEmpty(), "a download past its deadline was reported as finished");
    // Fewer than 100 bytes shows that the cut came while the body was still arriving.
    QVERIFY2(content(target()).size() < 100, "the whole body arrived though the deadline had passed");
}

void tst_iHttpDownload::refusedserver()
{
    QString url;
    {
        // The server exists only in this scope, so its address refuses connections once the scope
        // ends.
        TestServer closed;
        url = closed.url() + "/x";
    }
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(url, target());
    QVERIFY2(ended(downloader), "a refused connection did not end the download");
    QVERIFY2(finished.isEmpty(), "a refused connection was reported as finished");
    // An empty file, not "<missing>": the target is emptied even though the connection fails.
    QVERIFY2(content(target()).isEmpty(), "no empty file was left");
}

// An https address whose server does not speak TLS ends in failure.
void tst_iHttpDownload::plainserverforhttps()
{
    server->setbody("/x", "body");
    iHttpDownload downloader;
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    // The copy of the address gets "https:" in place of "http:", so the same plain server is
    // reached by TLS.
    downloader.download(QString(server->url()).replace("http:", "https:") + "/x", target());
    QVERIFY2(ended(downloader), "a failed TLS handshake did not end the download");
    QVERIFY2(finished.isEmpty(), "a failed TLS handshake was reported as finished");
    QVERIFY2(content(target()).isEmpty(), "the plain answer was written to the file");
}

void tst_iHttpDownload::endless_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    // Two rows: a complete head followed by 64 KiB units of body without end, and a head that
    // never ends.
    QTest::newRow("endless body") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")
                                  << QByteArray(64 * 1024, 'x');
    QTest::newRow("endless header") << endlessheader() << headerlines();
}

// However fast the bytes come, the download is given up while they arrive:
// no more than the cap is written, the connection is closed before the
// server could send much more than the cap, and memory does not grow.
void tst_iHttpDownload::endless()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    EndlessServer endless(head, unit);
    // The peak is reset and the resident size read just before the download, so VmHWM minus before
    // measures growth during it.
    QVERIFY2(resetpeak(), "the peak memory figure could not be reset");
    const qint64 before = memorykib("VmRSS");
    iHttpDownload downloader;
    downloader.setlimits(picturecap, picturedeadline);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(endless.url() + "/x", target());
    // The most the server can have sent once the downloader stops reading at the cap, e.g. 4 MiB +
    // 2 MiB + two 6 MiB maxima = 18 MiB.
    const qint64 soon = picturecap + connectionbuffers();
    // Stops at whichever comes first, a close or sending past soon, within deadline + 10 s; the
    // checks after it tell which one happened.
    QTRY_VERIFY2_WITH_TIMEOUT(endless.closed() == 1 || endless.sent() > soon,
                              "the endless answer neither ended nor went on", picturedeadline + 10000);
    QVERIFY2(endless.closed() == 1, qPrintable(QString("the connection was still open after %1 MiB; ")
                                                   .arg(endless.sent() >> 20) + memorygrowth(before)));
    QVERIFY2(endless.sent() <= soon,
             qPrintable(QString("the connection was closed only after %1 MiB").arg(endless.sent() >> 20)));
    QVERIFY2(QFileInfo(target()).size() <= picturecap,
             qPrintable(QString("%1 bytes were written, over the cap").arg(QFileInfo(target()).size())));
    // 8 × 1024 KiB allows 8 MiB of growth, far less than an endless stream would use if it were
    // held in memory.
    QVERIFY2(memorykib("VmHWM") - before < 8 * 1024,
             qPrintable("memory grew with the bytes; " + memorygrowth(before)));
    QVERIFY2(finished.isEmpty(), "an endless answer was reported as a finished download");
    QVERIFY2(!downloader.running(), "the given-up download still runs");
}

// A program closed while a header keeps coming lets go of the connection at once.
void tst_iHttpDownload::closedduringheader()
{
    EndlessServer endless(endlessheader(), headerlines());
    QElapsedTimer clock;
    {
        iHttpDownload downloader;
        downloader.setlimits(picturecap, picturedeadline);
        downloader.download(endless.url() + "/x", target());
        QTRY_VERIFY2_WITH_TIMEOUT(endless.sent() > 0, "the endless header never started", 10000);
        // The clock starts once bytes flow, so closing measures only the time spent destroying the
        // downloader.
        clock.start();
    }
    const qint64 closing = clock.elapsed();
    const QString outlived = "the connection outlived the downloader (closing took %1 ms, %2 MiB sent)";
    // The server must see the close within 5 s of the downloader being destroyed.
    QTRY_VERIFY2_WITH_TIMEOUT(endless.closed() == 1, qPrintable(outlived.arg(closing).arg(endless.sent() >> 20)),
                              5000);
}

void tst_iHttpDownload::answer_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("with length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcd")
                                 << "success length 3 body 'abc' ended";
    QTest::newRow("to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc") << "success length -1 body 'abc'";
    QTest::newRow("mixed line ends") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\n\r\nabc")
                                     << "success length 3 body 'abc' ended";
    QTest::newRow("length folded into another field")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Length: 2\r\n\r\nabc")
        << "success length -1 body 'abc'";
    QTest::newRow("folded length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length:\r\n\t 3\r\n\r\nabcd")
                                   << "success length 3 body 'abc' ended";
    QTest::newRow("fold before any field") << QByteArray("HTTP/1.1 200 OK\r\n\tX: y\r\n\r\nabc") << "refused";
    QTest::newRow("204") << QByteArray("HTTP/1.1 204 No Content\r\n\r\nabc") << "no success length 0 body '' ended";
    QTest::newRow("304") << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 5\r\n\r\nabc")
                         << "no success length 0 body '' ended";
    QTest::newRow("HTTP/1.9") << QByteArray("HTTP/1.9 200 OK\r\n\r\nabc") << "refused";
    QTest::newRow("HTTP/1.10") << QByteArray("HTTP/1.10 200 OK\r\n\r\nabc") << "refused";
    QTest::newRow("four-digit status") << QByteArray("HTTP/1.1 2000 OK\r\n\r\nabc") << "refused";
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.1 200\r\n\r\nabc") << "success length -1 body 'abc'";
    // Heads from cap−1 to cap+3 bytes, blank line included, with both line ends: those up to
    // headercap succeed and longer ones are refused.
    const int cap = HttpAnswer::headercap;
    for (const int headbytes : {cap - 1, cap, cap + 1, cap + 2, cap + 3}) {
        const QString verdict = headbytes <= cap ? "success length 3 body 'abc' ended" : "refused";
        // %+d names the rows "cap-1", "cap+0", "cap+1" and so on.
        QTest::addRow("head of cap%+d, CR LF", headbytes - cap) << answerwithhead(headbytes, "\r\n") << verdict;
        QTest::addRow("head of cap%+d, LF", headbytes - cap) << answerwithhead(headbytes, "\n") << verdict;
    }
}

// The verdict does not depend on how the bytes are split: each answer is
// read whole, cut in two at every place (long ones near their end), and
// short ones also byte by byte.
void tst_iHttpDownload::answer()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, verdict);
    QList<QList<int>> ways{{}};
    // qMax keeps the first piece non-empty; short answers are cut at every offset from 1, and long
    // ones only at their last 16, e.g. 284 to 299 for 300 bytes.
    for (int cut = qMax(1, raw.size() < 200 ? 1 : raw.size() - 16); cut < raw.size(); ++cut)
        ways.append({cut});
    // Answers under 200 bytes are also split into one-byte pieces, as a single list of cuts from 1
    // to size−1.
    if (raw.size() < 200) {
        QList<int> bytes;
        for (int cut = 1; cut < raw.size(); ++cut)
            bytes.append(cut);
        ways.append(bytes);
    }
    for (const QList<int> &cuts : ways) {
        const QString read = reading(raw, cuts);
        QVERIFY2(read == verdict, qPrintable(cutsnamed(cuts.mid(0, 3)) + ": " + read + ", not " + verdict));
    }
}

// Each byte of a head is looked at once: a head as long as the cap taken
// byte by byte costs about what the same bytes cost as a body.
void tst_iHttpDownload::headcost()
{
    // The line is headercap + 10 bytes, so as a header field it must push the head past the cap,
    // while as a body it is allowed.
    const QByteArray line = "X-Filler: " + QByteArray(HttpAnswer::headercap, 'x');
    // start is given outside the timed span; the timed loop feeds one byte at a time and stops at
    // the first failure.
    const auto cost = [&line](const QByteArray &start, bool *refused) {
        HttpAnswer answer;
        answer.take(start);
        const double begun = threadcpums();
        for (int k = 0; k < line.size() && !answer.failed(); ++k)
            answer.take(line.mid(k, 1));
        *refused = answer.failed();
        return threadcpums() - begun;
    };
    bool bodyrefused = true;
    bool headrefused = false;
    // The blank line in this start ends the head, so the line that follows is read as body; the
    // second start leaves it as a header field.
    const double bodyms = cost("HTTP/1.1 200 OK\r\n\r\n", &bodyrefused);
    const double headms = cost("HTTP/1.1 200 OK\r\n", &headrefused);
    QVERIFY2(!bodyrefused && headrefused, "the body was refused or the head over the cap was not");
    // Four times the body cost plus 50 ms of slack; a per-byte cost that grew with the head's
    // length would exceed this.
    QVERIFY2(headms < 4 * bodyms + 50,
             qPrintable(QString("a head cost %1 ms of CPU, its bytes as a body %2 ms").arg(headms).arg(bodyms)));
}

// A piece that cannot be written ends the download, and no partial file is left.
void tst_iHttpDownload::writefailure()
{
    server->setbody("/x", QByteArray(3000, 'x'));
    // The 3000-byte body is larger than the 1000 given to the size limit, so writing it must fail
    // partway.
    const FileSizeLimit small(1000);
    QVERIFY2(small.set(), "the file size limit could not be set");
    iHttpDownload downloader;
    // The picture cap is far above 3000 bytes, so only the failing write can stop this download.
    downloader.setlimits(picturecap, picturedeadline);
    QSignalSpy finished(&downloader, &iHttpDownload::finished);
    downloader.download(server->url() + "/x", target());
    QVERIFY2(ended(downloader), "a file that could not be written did not end the download");
    QVERIFY2(finished.isEmpty(), "a file that could not be written whole was reported as finished");
    // Unlike refused, which leaves an empty or partial file, a failed write must leave no file at
    // all.
    QVERIFY2(!QFile::exists(target()),
             qPrintable(QString("a partial file of %1 bytes was left").arg(QFileInfo(target()).size())));
}

// QTEST_MAIN supplies main(); the .moc include is needed because a Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(tst_iHttpDownload)
#include "tst_ihttpdownload.moc"
