/*
 * Tests the ad banner against a local test server. Each test serves a list file and pictures under
 * /show/ad/ and builds a banner on a temporary folder. It then waits until exactly the expected
 * requests have come in and every download has ended, and checks what getone, gettwo, getnext and
 * getlink hand out. Served pictures are told apart by their width; defaults are recognised by
 * comparing them with the built-in resources. init and cleanup give each test a fresh folder and
 * server, and fail a test that leaves an unexpected file behind.
 */
#include "ad.h"
#include "checkreturn.h"
#include "testpictures.h"
#include "testserver.h"

#include <QDir>
#include <QImage>
#include <QMetaMethod>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Served pictures are told apart by their width.
const int onewidth = 30;
// Place k is served at width placewidth + k (40 to 49). Each place can then be told from the
// others and from pictures one and two.
const int twowidth = 31;
const int placewidth = 40;

// The height is fixed; only the width identifies a picture.
QByteArray picture(int width)
{
    return testpictures::encoded(width, 10, Qt::darkGreen, "PNG");
}

// Makes request order irrelevant. Repeated requests are caught separately, by waitfor's count
// check.
template<typename T>
QSet<T> asset(const QList<T> &list)
{
    return QSet<T>(list.begin(), list.end());
}

// These are the names the banner may leave in its folder: the list, plus each served .htm picture
// stored as .jpg (rotation checks c2.jpg).
QStringList fetchable()
{
    QStringList names{"info.txt", "one.jpg", "two.jpg"};
    for (int k = 0; k < 10; ++k)
        names << QString("c%1.jpg").arg(k);
    return names;
}

} // namespace

class tst_Ad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rotation();
    void singleplace();
    void countclamped();
    void listignored_data();
    void listignored();
    void picturefailures_data();
    void picturefailures();
    void links_data();
    void links();
    void undecodable_data();
    void undecodable();
    void boundedpictures_data();
    void boundedpictures();
    void placeslots();
    void noserver();
    void decodedaway();
    void onedecodeaturn();
    void askedbeforeturn();
    void closedwithpictureswaiting();
    void shownsize_data();
    void shownsize();
    void startsfromeventloop();

private:
    void serveall(const QByteArray &list);
    // Waits until the server has had these requests, each once, and the
    // banner's downloads have all ended.
    bool waitfor(const ad &banner, const QStringList &paths);
    static bool downloading(const ad &banner);
    QString home() const;
    bool isdefault(QPixmap *shown, const char *resource) const;
    // A banner without a server whose list and twelve pictures have all
    // just arrived, none of them decoded yet.
    ad *arrivedtogether();

    QTemporaryDir *dir = nullptr;
    TestServer *server = nullptr;
};

void tst_Ad::init()
{
    dir = new QTemporaryDir;
    server = new TestServer;
    // A failure here fails the test function before it runs.
    QVERIFY2(server->isListening(), "the test server is not listening on 127.0.0.1");
    QVERIFY2(!QPixmap(":/one.jpg").isNull() && !QPixmap(":/two.jpg").isNull(),
             "the default pictures are not built in");
}

void tst_Ad::cleanup()
{
    // Checks the folder before the server and folder are deleted: any name outside fetchable()
    // fails the test.
    const QStringList left = QDir(dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList allowed = fetchable();
    for (const QString &name : left)
        QVERIFY2(allowed.contains(name), qPrintable("a stray file was left in the folder: " + name));
    delete server;
    delete dir;
}

void tst_Ad::serveall(const QByteArray &list)
{
    // Every picture is served, even when the list names fewer places. A test that expects fewer
    // requests therefore shows that the banner asked for no more.
    server->setbody("/show/ad/info.txt", list);
    server->setbody("/show/ad/one.htm", picture(onewidth));
    server->setbody("/show/ad/two.htm", picture(twowidth));
    for (int k = 0; k < 10; ++k)
        server->setbody(QString("/show/ad/c%1.htm").arg(k), picture(placewidth + k));
}

bool tst_Ad::waitfor(const ad &banner, const QStringList &paths)
{
    QStringList expected;
    for (const QString &path : paths)
        expected << "/show/ad/" + path;
    // Both conditions are needed: the last request can arrive while its download is still running.
    // The wait gives up after 30 s.
    const bool settled = QTest::qWaitFor(
        [&] { return asset(server->requests()) == asset(expected) && !downloading(banner); }, 30000);
    QVERIFY_RETURN(settled, qPrintable("the downloads did not end after the requests "
                                       + expected.join(' ') + "; the server had " + server->requests().join(' ')));
    // The set comparison above hides repeats; the size comparison catches a file fetched twice.
    QVERIFY_RETURN(server->requests().size() == expected.size(),
                   qPrintable("a file was fetched more than once: " + server->requests().join(' ')));
    return true;
}

bool tst_Ad::downloading(const ad &banner)
{
    // Only downloads that are QObject descendants of the banner are seen here.
    const QList<iHttpDownload *> downloads = banner.findChildren<iHttpDownload *>();
    return std::any_of(downloads.begin(), downloads.end(), [](iHttpDownload *d) { return d->running(); });
}

QString tst_Ad::home() const
{
    return server->url() + "/";
}

bool tst_Ad::isdefault(QPixmap *shown, const char *resource) const
{
    // Compares decoded images, so a copy of the default counts as the default. A null picture
    // gives false.
    return shown && shown->toImage() == QPixmap(QLatin1String(resource)).toImage();
}

void tst_Ad::rotation()
{
    // As the checks below require, the first line is the place count and the second is picture
    // one's link. The empty line is passed over: place 0 links a.example, place 1 the trimmed
    // b.example/x, and place 2, left without a line, links home. A count of 3 means only c0 to c2
    // are fetched.
    serveall("3\nhttp://one.example/\n\nhttp://a.example/\n  https://b.example/x  \n");
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm", "c1.htm", "c2.htm"}));

    QPixmap *one = banner.getone();
    QVERIFY2(one && one->width() == onewidth, "picture one did not arrive");
    QVERIFY2(banner.getlink() == "http://one.example/", "picture one does not link the list's second line");
    QPixmap *two = banner.gettwo();
    QVERIFY2(two && two->width() == twowidth, "picture two did not arrive");
    QVERIFY2(banner.getlink() == home(), "picture two does not link the home page");

    // The first getnext gives the default before any place. Later tests skip it with one bare
    // getnext() call.
    QVERIFY2(isdefault(banner.getnext(), ":/one.jpg") && banner.getlink() == home(),
             "the first rotating request did not give the default picture");
    const QHash<int, QString> linkof{{placewidth, "http://a.example/"},
                                     {placewidth + 1, "https://b.example/x"},
                                     {placewidth + 2, home()}};
    QList<int> cycle;
    for (int i = 0; i < 3; ++i) {
        QPixmap *shown = banner.getnext();
        QVERIFY2(shown, "a null picture was handed out");
        cycle << shown->width();
        QVERIFY2(banner.getlink() == linkof.value(shown->width(), "?"),
                 qPrintable(QString("the place of width %1 has the wrong link %2")
                                .arg(shown->width())
                                .arg(banner.getlink())));
    }
    // A round shows each place exactly once, in any order. The next request then repeats the
    // round's first place.
    QVERIFY2(asset(cycle) == QSet<int>({placewidth, placewidth + 1, placewidth + 2}),
             "a round did not show each place once");
    QVERIFY2(banner.getnext()->width() == cycle.first(), "the rotation did not start over");
    QVERIFY2(QFile::exists(dir->filePath("c2.jpg")) && QFile::exists(dir->filePath("info.txt")),
             "the files were not stored in the folder");
}

void tst_Ad::singleplace()
{
    serveall("1\nhttp://one.example/\nhttp://a.example/\n");
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
    QVERIFY2(isdefault(banner.getnext(), ":/one.jpg"), "the first rotating request did not give the default");
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(banner.getnext()->width() == placewidth, "a later request did not give place 0");
        QVERIFY2(banner.getlink() == "http://a.example/", "place 0 lost its link");
    }
}

void tst_Ad::countclamped()
{
    // A count of 15 is held to ten places: exactly c0 to c9 are fetched and ten distinct widths
    // come back. Since there are no link lines, each place links home.
    serveall("15\nhttp://one.example/\n");
    ad banner(nullptr, server->url(), dir->path());
    QStringList all{"info.txt", "one.htm", "two.htm"};
    for (int k = 0; k < 10; ++k)
        all << QString("c%1.htm").arg(k);
    QVERIFY(waitfor(banner, all));
    banner.getnext();
    QSet<int> seen;
    for (int i = 0; i < 10; ++i) {
        seen << banner.getnext()->width();
        QVERIFY2(banner.getlink() == home(), "a place without a link line does not link the home page");
    }
    QVERIFY2(seen.size() == 10, "the rotation does not hold ten places");
}

void tst_Ad::listignored_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("zero") << QByteArray("0\nhttp://one.example/\n");
    QTest::newRow("negative") << QByteArray("-3\nhttp://one.example/\n");
    QTest::newRow("no number") << QByteArray("abc\nhttp://one.example/\n");
    QTest::newRow("empty first line") << QByteArray("\n2\nhttp://one.example/\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x00\xFF\xFE\x01\n\x80", 6);
    // A list that starts well but passes 100000 bytes is ignored as a whole.
    QTest::newRow("over the size cap") << QByteArray("1\nhttp://one.example/\n") + QByteArray(100000, '\n');
}

void tst_Ad::listignored()
{
    QFETCH(QByteArray, list);
    serveall(list);
    ad banner(nullptr, server->url(), dir->path());
    // Only info.txt is fetched: an ignored list leads to no picture request.
    QVERIFY(waitfor(banner, {"info.txt"}));
    QVERIFY2(isdefault(banner.getone(), ":/one.jpg") && banner.getlink() == home(),
             "an ignored list did not leave default picture one linking the home page");
    QVERIFY2(isdefault(banner.gettwo(), ":/two.jpg") && banner.getlink() == home(),
             "an ignored list did not leave default picture two linking the home page");
    for (int i = 0; i < 3; ++i)
        QVERIFY2(isdefault(banner.getnext(), ":/one.jpg") && banner.getlink() == home(),
                 "the rotation did not give the default picture");
}

void tst_Ad::picturefailures_data()
{
    QTest::addColumn<QByteArray>("raw");
    // Each row replaces the answer for one.htm only. The 404 carries a valid picture, so the
    // status alone must refuse it.
    QTest::newRow("404") << TestServer::answer("404 Not Found", picture(onewidth));
    // The redirect is not followed. waitfor expects two.htm exactly once, so following it would
    // fetch two.htm a second time.
    QTest::newRow("301") << QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: /show/ad/two.htm\r\n"
                                       "Content-Length: 0\r\nConnection: close\r\n\r\n");
    // A valid PNG padded with 5 MiB of zeros: its size alone gets it refused.
    QTest::newRow("huge file") << TestServer::answer("200 OK", picture(onewidth) + QByteArray(5 << 20, '\0'));
    QTest::newRow("oversized picture") << TestServer::answer("200 OK", testpictures::oversizedjpeg());
    for (const auto &bomb : testpictures::bombs())
        QTest::newRow(bomb.first) << TestServer::answer("200 OK", bomb.second);
    // The header promises 5000 bytes, but only 20 arrive.
    QTest::newRow("truncated answer") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n")
                                             + picture(onewidth).left(20);
}

void tst_Ad::picturefailures()
{
    QFETCH(QByteArray, raw);
    serveall("1\nhttp://one.example/\nhttp://a.example/\n");
    server->setraw("/show/ad/one.htm", raw);
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
    QVERIFY2(isdefault(banner.getone(), ":/one.jpg"), "picture one did not fall back to the default");
    QVERIFY2(banner.getlink() == home(), "the default does not link the home page");
    QVERIFY2(banner.gettwo()->width() == twowidth, "picture two did not arrive beside a failed picture one");
}

void tst_Ad::links_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("http") << QByteArray("http://one.example/page") << "http://one.example/page";
    QTest::newRow("https, trimmed") << QByteArray("  https://one.example/  ") << "https://one.example/";
    // Only http and https links with a host are kept; any other link falls back to the home page.
    QTest::newRow("file link") << QByteArray("file:///etc/passwd") << "<home>";
    QTest::newRow("script") << QByteArray("javascript:alert(1)") << "<home>";
    QTest::newRow("no host") << QByteArray("http://") << "<home>";
    QTest::newRow("plain word") << QByteArray("hello") << "<home>";
    QTest::newRow("empty") << QByteArray("") << "<home>";
}

void tst_Ad::links()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    expected.replace("<home>", home());
    serveall("1\n" + line + "\n" + line + "\n");
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
    QVERIFY2(banner.getone()->width() == onewidth, "picture one did not arrive");
    QVERIFY2(banner.getlink() == expected, qPrintable("picture one has the wrong link: " + banner.getlink()));
    // An empty line leaves place 0 with no link line to check.
    if (!line.isEmpty()) {
        // Skips the default that comes first.
        banner.getnext();
        QVERIFY2(banner.getnext()->width() == placewidth, "place 0 did not arrive");
        QVERIFY2(banner.getlink() == expected, qPrintable("place 0 has the wrong link: " + banner.getlink()));
    }
}

void tst_Ad::undecodable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("ten bytes of text") << QByteArray("not a pic\n");
    QTest::newRow("markup") << QByteArray("<html>not a picture</html>");
    QTest::newRow("JPEG header of 30000x30000") << testpictures::headeronlyjpeg(30000, 30000);
    QTest::newRow("JPEG header of 100x100") << testpictures::headeronlyjpeg(100, 100);
    QTest::newRow("cut PNG") << picture(onewidth).left(60);
    // Headers, scan counts and slow scans that exceed the decoder's limits count as failed
    // downloads, like text or a cut file. So every request below gives a default.
    QTest::newRow("progressive JPEG stating 11585x11585") << testpictures::progressivebomb();
    QTest::newRow("JPEG of 20000 scans") << testpictures::manyscansjpeg();
    QTest::newRow("JPEG of 20000 scans within the coefficient budget") << testpictures::manyscansjpeg(20000, 1024);
    for (const auto &slow : testpictures::slowjpegs())
        QTest::newRow(slow.first) << slow.second;
}

// What cannot be decoded counts as not arrived: the defaults show.
void tst_Ad::undecodable()
{
    QFETCH(QByteArray, body);
    serveall("1\nhttp://one.example/\nhttp://a.example/\n");
    // The same body is served for picture one, picture two and place 0.
    for (const char *name : {"one", "two", "c0"})
        server->setbody(QStringLiteral("/show/ad/") + name + ".htm", body);
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
    QVERIFY2(isdefault(banner.getone(), ":/one.jpg"), "getone did not give default picture one");
    QVERIFY2(banner.getlink() == home(), "the default does not link the home page");
    QVERIFY2(isdefault(banner.gettwo(), ":/two.jpg"), "gettwo did not give default picture two");
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(isdefault(banner.getnext(), ":/one.jpg"), "getnext did not give default picture one");
        QVERIFY2(banner.getlink() == home(), "the default does not link the home page");
    }
}

void tst_Ad::boundedpictures_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("taken");
    // At 4 bytes a pixel, 4096x4096 is 64 MiB each and 2000x2000 is 15.3 MiB, so twelve come to
    // 183 MiB. At 1448x1448 each is 8.0 MiB and twelve come to 96 MiB, under the 100 MiB cap, so
    // all twelve are taken. Over the cap, none is handed out.
    QTest::newRow("twelve of 4096x4096") << 4096 << false;
    QTest::newRow("twelve of 2000x2000") << 2000 << false;
    QTest::newRow("twelve of 1448x1448") << 1448 << true;
}

// Twelve large pictures that compress to little: the banner never holds
// more than about 100 MiB of decoded pictures.
void tst_Ad::boundedpictures()
{
    QFETCH(int, side);
    QFETCH(bool, taken);
    const QByteArray large = testpictures::encoded(side, side, Qt::darkGreen, "PNG");
    QVERIFY2(large.size() < 200 * 1024, "the served pictures are not small");
    serveall("10\nhttp://one.example/\n");
    for (const char *name : {"one", "two", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"})
        server->setbody(QStringLiteral("/show/ad/") + name + ".htm", large);
    ad banner(nullptr, server->url(), dir->path());
    QStringList all{"info.txt", "one.htm", "two.htm"};
    for (int k = 0; k < 10; ++k)
        all << QString("c%1.htm").arg(k);
    QVERIFY(waitfor(banner, all));

    QSet<qint64> held;
    qint64 bytes = 0;
    int largeshown = 0;
    // Two fixed pictures plus eleven rotating requests: the leading default and ten places.
    QList<QPixmap *> shown{banner.getone(), banner.gettwo()};
    for (int i = 0; i < 11; ++i)
        shown << banner.getnext();
    for (QPixmap *picture : shown) {
        QVERIFY2(picture && !picture->isNull(), "a null picture was handed out");
        if (picture->width() == side)
            ++largeshown;
        // The cache key counts a pixmap shared by several requests once, such as the default
        // handed out again and again.
        if (!held.contains(picture->cacheKey())) {
            held << picture->cacheKey();
            bytes += qint64(picture->width()) * picture->height() * picture->depth() / 8;
        }
    }
    QVERIFY2(bytes <= 100 * 1024 * 1024,
             qPrintable(QString("the banner holds too many pictures: %1 MiB").arg(bytes >> 20)));
    QVERIFY2(largeshown == (taken ? 12 : 0),
             qPrintable(QString("the wrong number of large pictures was handed out: %1 of 12").arg(largeshown)));
}

// Rotating picture k arrives through the private slot setok<k>().
void tst_Ad::placeslots()
{
    const QMetaObject &meta = ad::staticMetaObject;
    for (int k = 0; k < 10; ++k) {
        // Each slot is looked up in the meta-object by its normalised signature, setok0() to
        // setok9(), and must be private.
        const QByteArray signature = QString("setok%1()").arg(k).toLatin1();
        const int index = meta.indexOfSlot(signature);
        QVERIFY2(index >= 0, qPrintable("there is no slot " + QString(signature)));
        QVERIFY2(meta.method(index).access() == QMetaMethod::Private,
                 qPrintable("this slot is not private: " + QString(signature)));
    }
    serveall("10\nhttp://one.example/\n");
    // Place 7's download fails. The test then writes c7.jpg itself and invokes setok7, so only
    // that slot can have loaded place 7. cleanup allows c7.jpg.
    server->setraw("/show/ad/c7.htm", TestServer::answer("404 Not Found", "gone"));
    ad banner(nullptr, server->url(), dir->path());
    QStringList all{"info.txt", "one.htm", "two.htm"};
    for (int k = 0; k < 10; ++k)
        all << QString("c%1.htm").arg(k);
    QVERIFY(waitfor(banner, all));
    QFile stored(dir->filePath("c7.jpg"));
    QVERIFY2(stored.open(QIODevice::WriteOnly) && stored.write(picture(placewidth + 7)) > 0,
             "place 7's file could not be written");
    stored.close();
    QVERIFY2(QMetaObject::invokeMethod(&banner, "setok7"), "setok7() could not be invoked");
    banner.getnext();
    QSet<int> seen;
    for (int i = 0; i < 10; ++i)
        seen << banner.getnext()->width();
    QVERIFY2(seen.contains(placewidth + 7), "setok7() did not load place 7");
}

void tst_Ad::noserver()
{
    // The server is made and destroyed only to get an address where nothing listens.
    QString url;
    {
        TestServer closed;
        url = closed.url();
    }
    ad banner(nullptr, url, dir->path());
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(isdefault(banner.getnext(), ":/one.jpg"), "a request before the list did not give the default");
        // Even without a list, the home link is the server address plus a slash.
        QVERIFY2(banner.getlink() == url + "/", "the default does not link the home page");
    }
    // Once the failed list download has ended, the defaults must still be the ones shown.
    QTRY_VERIFY2_WITH_TIMEOUT(!downloading(banner), "the list's download did not end without a server", 30000);
    QVERIFY2(isdefault(banner.getone(), ":/one.jpg") && isdefault(banner.gettwo(), ":/two.jpg"),
             "without a server the defaults did not stay");
}

// Every picture that arrives is decoded while the event loop runs, before
// any is asked for: once none waits, the files are no longer needed.
void tst_Ad::decodedaway()
{
    serveall("10\nhttp://one.example/\n");
    ad banner(nullptr, server->url(), dir->path());
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm", "c1.htm", "c2.htm", "c3.htm", "c4.htm",
                             "c5.htm", "c6.htm", "c7.htm", "c8.htm", "c9.htm"}));
    // The banner's direct child timer named decoding stays active while any picture waits to be
    // decoded.
    const auto *decoding = banner.findChild<QTimer *>("decoding", Qt::FindDirectChildrenOnly);
    QVERIFY2(decoding, "the banner has no timer that decodes the pictures");
    QTRY_VERIFY2_WITH_TIMEOUT(!decoding->isActive(), "pictures still wait to be decoded", 15000);
    // Every stored picture is removed (info.txt is kept), so all that is handed out afterwards
    // must already be decoded.
    for (const QString &name : fetchable())
        QVERIFY2(name == "info.txt" || QFile::remove(dir->filePath(name)), qPrintable(name + " could not be removed"));
    QVERIFY2(banner.getone()->width() == onewidth && banner.gettwo()->width() == twowidth,
             "picture one or two was not decoded before it was asked for");
    banner.getnext();
    QSet<int> seen;
    for (int i = 0; i < 10; ++i)
        seen << banner.getnext()->width();
    // Ten distinct widths with no default width among them means every place was decoded.
    QVERIFY2(seen.size() == 10 && !seen.contains(QPixmap(":/one.jpg").width()),
             "a place was not decoded before it was asked for");
}

ad *tst_Ad::arrivedtogether()
{
    // Addresses that are not http are never fetched: the files stay as written.
    auto *banner = new ad(nullptr, "none://", dir->path());
    QHash<QString, int> widths{{"one.jpg", onewidth}, {"two.jpg", twowidth}};
    for (int k = 0; k < 10; ++k)
        widths.insert(QString("c%1.jpg").arg(k), placewidth + k);
    for (const QString &name : fetchable()) {
        QFile file(dir->filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(name == "info.txt" ? QByteArray("10\nhttp://one.example/\n") : picture(widths.value(name)));
    }
    // Invokes the arrival slots directly, so all thirteen files count as arrived in one go, before
    // any decode runs. The caller owns the returned banner.
    for (const char *slot : {"setok", "setokone", "setoktwo", "setok0", "setok1", "setok2", "setok3", "setok4",
                             "setok5", "setok6", "setok7", "setok8", "setok9"})
        QMetaObject::invokeMethod(banner, slot);
    return banner;
}

// Pictures that arrive together are decoded one a turn of the event loop,
// so that whatever else waits runs between them.
void tst_Ad::onedecodeaturn()
{
    std::unique_ptr<ad> banner(arrivedtogether());
    const auto *decoding = banner->findChild<QTimer *>("decoding", Qt::FindDirectChildrenOnly);
    QVERIFY2(decoding && decoding->isActive(), "the pictures that arrived do not wait to be decoded");
    int turns = 0;
    QTimer other;
    connect(&other, &QTimer::timeout, [&turns] { ++turns; });
    // A zero-interval timer fires once a turn of the event loop, counting the turns while decoding
    // goes on.
    other.start(0);
    QVERIFY2(QTest::qWaitFor([&] { return !decoding->isActive(); }, 15000), "the pictures were not all decoded");
    // Twelve decodes done one a turn need at least eleven turns between them.
    QVERIFY2(turns >= 11, qPrintable(QString("twelve pictures were decoded in %1 turns of the event loop").arg(turns)));
    QVERIFY2(banner->getone()->width() == onewidth && banner->gettwo()->width() == twowidth,
             "picture one or two was not decoded");
}

// A picture asked for before its turn is decoded at once.
void tst_Ad::askedbeforeturn()
{
    std::unique_ptr<ad> banner(arrivedtogether());
    // Asking for a picture decodes it at once, ahead of the decoding timer.
    QVERIFY2(banner->getone()->width() == onewidth, "picture one was not decoded when it was asked for");
    QVERIFY2(banner->gettwo()->width() == twowidth, "picture two was not decoded when it was asked for");
    banner->getnext();
    const int width = banner->getnext()->width();
    QVERIFY2(width >= placewidth && width < placewidth + 10, "a place was not decoded when it was asked for");
}

// A banner closed before the pictures that arrived are decoded ends with
// them, and leaves its folder free.
void tst_Ad::closedwithpictureswaiting()
{
    std::unique_ptr<ad> banner(arrivedtogether());
    // The banner is destroyed while its decoding timer is still active. qWait(0) lets deferred
    // deletions run before the folder must be removable.
    banner.reset();
    QTest::qWait(0);
    QVERIFY2(QDir(dir->path()).removeRecursively(), "the banner's folder could not be removed after it closed");
}

void tst_Ad::shownsize_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<QSize>("handed");
    // The frame is 712x150 and each side is capped on its own, stretching the picture. So 1000x300
    // becomes 712x150, 1000x100 becomes 712x100, and 100x50 stays as it is.
    QTest::newRow("larger both ways") << testpictures::encoded(1000, 300, Qt::darkGreen, "JPG") << QSize(712, 150);
    QTest::newRow("wider only") << testpictures::encoded(1000, 100, Qt::darkGreen, "JPG") << QSize(712, 100);
    QTest::newRow("smaller") << testpictures::encoded(100, 50, Qt::darkGreen, "JPG") << QSize(100, 50);
    QTest::newRow("progressive camera photo") << testpictures::progressivejpeg(4000, 3000, Qt::darkGreen)
                                              << QSize(712, 150);
    QTest::newRow("largest progressive camera photo") << testpictures::progressivejpeg(5760, 3840, Qt::darkGreen)
                                                      << QSize(712, 150);
    QTest::newRow("baseline camera photo") << testpictures::encoded(6000, 4000, Qt::darkGreen, "JPG")
                                           << QSize(712, 150);
    QTest::newRow("camera photo within the download cap") << testpictures::camerajpeg(4000, 3000, 92, true)
                                                           << QSize(712, 150);
}

// Pictures are decoded no larger than the frame they are shown on, stretched.
void tst_Ad::shownsize()
{
    QFETCH(QByteArray, served);
    QFETCH(QSize, handed);
    serveall("1\nhttp://one.example/\n");
    server->setbody("/show/ad/one.htm", served);
    ad banner(nullptr, server->url(), dir->path());
    // This is set before the event loop runs, and so before anything arrives, because the banner
    // starts no download until then.
    banner.setshown(QSize(712, 150));
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
    const QSize size = banner.getone()->size();
    QVERIFY2(size == handed, qPrintable(QString("picture one was handed out at %1x%2").arg(size.width()).arg(size.height())));
}

// A window that owns a banner shows before the network starts.
void tst_Ad::startsfromeventloop()
{
    serveall("1\nhttp://one.example/\nhttp://a.example/\n");
    ad banner(nullptr, server->url(), dir->path());
    // Right after construction, nothing is downloading yet.
    QVERIFY2(!downloading(banner), "the banner started a download before the event loop ran");
    QVERIFY(waitfor(banner, {"info.txt", "one.htm", "two.htm", "c0.htm"}));
}

// Provides main, with the application object the pixmaps need.
QTEST_MAIN(tst_Ad)
#include "tst_ad.moc"
