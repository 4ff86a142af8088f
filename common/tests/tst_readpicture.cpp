#include "jpegcost.h"
#include "ordinaryphotos.h"
#include "pipeonopen.h"
#include "readpicture.h"
#include "testpictures.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
QByteArray peakmemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return QByteArray::number(qint64(usage.ru_maxrss) / 1024) + " MB peak";
}

// JPEG pieces for the marker walk: a 16x16 frame of three components
// sampled 4:2:0 holds 4 + 1 + 1 blocks of 128 bytes. A scan's work is 16
// steps a block of the components it names and one for each coefficient
// of its band, and 48 an MCU: the frame's one MCU in a scan of every
// component, each block in a scan of one. Each byte of its data, up to the
// next marker with a segment, takes 24 steps more in a sequential picture,
// 40 in a progressive one.
const QByteArray soi = QByteArray::fromHex("ffd8");
const QByteArray eoi = QByteArray::fromHex("ffd9");
const QByteArray baseline = QByteArray::fromHex("ffc00011080010001003012200021101031101");
const QByteArray progressive = QByteArray::fromHex("ffc20011080010001003012200021101031101");
// The frame header of arithmetic coding whose marker is FF and then code.
QByteArray arithmeticframe(uchar code)
{
    QByteArray frame = progressive;
    frame[1] = char(code);
    return frame;
}
// Arithmetic-coding conditioning: DC bounds of table 0.
const QByteArray dac = QByteArray::fromHex("ffcc0004 0010");
const QByteArray allcomponents = QByteArray::fromHex("ffda000c03010002110311003f00");
const QByteArray onecomponent = QByteArray::fromHex("ffda000801010000 3f00");
const QByteArray dcscan = QByteArray::fromHex("ffda000c030100021103110000 00");
const QByteArray lumaband = QByteArray::fromHex("ffda000801010001 0500");
// The luma's AC coefficients refined a last bit, and its DC.
const QByteArray acrefinement = QByteArray::fromHex("ffda00080101000 13f10");
const QByteArray dcrefinement = QByteArray::fromHex("ffda00080101000000 10");
const QByteArray data = QByteArray::fromHex("1234567890");
const qint64 frameblocks = 6 * 128;
const qint64 mcu = 48;
const qint64 allwork = 6 * (16 + 64) + mcu;
const qint64 lumawork = 4 * (16 + 64 + mcu);
const qint64 sequentialbyte = 24;
const qint64 progressivebyte = 40;
// The work of the five bytes of data in a sequential or progressive picture.
const qint64 sequentialdata = 5 * sequentialbyte;
const qint64 progressivedata = 5 * progressivebyte;

// The walk of bytes on a device placed after two bytes of something else;
// back tells whether it put the device back there.
JpegCost walked(const QByteArray &bytes, qint64 maxbytes, bool *back)
{
    QBuffer buffer;
    buffer.setData(QByteArray("xy") + bytes);
    *back = buffer.open(QIODevice::ReadOnly) && buffer.seek(2);
    const JpegCost cost = jpegcost(&buffer, 100, maxbytes);
    *back = *back && buffer.pos() == 2;
    return cost;
}

// The JPEG with a stray byte after its start: the decoder warns of it as
// soon as it reads its header, to tell its size.
QByteArray strayed(const QByteArray &jpeg)
{
    return jpeg.left(2) + QByteArray(1, '\0') + jpeg.mid(2);
}

QStringList warnings;

void keepwarning(QtMsgType, const QMessageLogContext &, const QString &message)
{
    warnings.append(message);
}
} // namespace

Q_DECLARE_METATYPE(PictureLimits)

class tst_ReadPicture : public QObject
{
    Q_OBJECT
private slots:
    void bomb_data();
    void bomb();
    void specialfile();
    void swappedforpipe();
    void largephoto();
    void shownsize_data();
    void shownsize();
    void markerwalk_data();
    void markerwalk();
    void markerbytes_data();
    void markerbytes();
    void refineddata_data();
    void refineddata();
    void jpeglimits_data();
    void jpeglimits();
    void chosenphotos_data();
    void chosenphotos();
    void chosenwork_data();
    void chosenwork();
    void refusal_data();
    void refusal();
    void refusedunread_data();
    void refusedunread();

private:
    OrdinaryPhotos photos;
};

void tst_ReadPicture::bomb_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const auto &bomb : testpictures::bombs())
        QTest::newRow(bomb.first) << bomb.second;
    QTest::newRow("progressive JPEG stating 11585x11585") << testpictures::progressivebomb();
    QTest::newRow("JPEG of 20000 scans") << testpictures::manyscansjpeg();
    QTest::newRow("JPEG of 20000 scans within the coefficient budget") << testpictures::manyscansjpeg(20000, 1024);
    for (const auto &slow : testpictures::slowjpegs())
        QTest::newRow(slow.first) << slow.second;
    for (const auto &dense : testpictures::densejpegs())
        QTest::newRow(dense.first) << dense.second;
}

void tst_ReadPicture::bomb()
{
    QFETCH(QByteArray, bytes);
    QVERIFY2(readpicturebytes(bytes).isNull(), "a picture beyond the caps was decoded");
    QTemporaryDir dir;
    const QString path = dir.filePath("x.jpg");
    QVERIFY(testpictures::write(path, bytes));
    QVERIFY2(readpicture(path, StoredPictureLimits).isNull(), "a picture file beyond the caps was decoded");
    QVERIFY2(peakmemory().toLongLong() < 400, "decoding allocated far beyond the cap: " + peakmemory());
}

void tst_ReadPicture::specialfile()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("x.jpg");
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY2(readpicture(fifo, ChosenPictureLimits).isNull(), "a FIFO was read as a picture");
    QVERIFY2(readpicture("/dev/zero", ChosenPictureLimits).isNull(), "a device was read as a picture");
}

// A picture swapped for a pipe after its name was checked is refused as
// opened, never waited on.
void tst_ReadPicture::swappedforpipe()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.jpg");
    QVERIFY2(testpictures::photo(8, 8).save(path, "JPG"), "the picture was not written");
    const PipeOnOpen pipe(path);
    QVERIFY2(readpicture(path, ChosenPictureLimits).isNull(), "a pipe was read as a picture");
    QVERIFY2(pipe.openings() > 0, "the picture was not opened");
    QVERIFY2(pipe.waited() == 0, "the reading waited on the pipe for a writer");
}

void tst_ReadPicture::largephoto()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QVERIFY(testpictures::write(path, testpictures::encoded(6000, 4000, Qt::darkCyan, "JPG")));
    const QPixmap picture = readpicture(path, ChosenPictureLimits);
    QVERIFY2(!picture.isNull(), "a valid large photo was dropped");
    QVERIFY2(picture.width() <= 4096 && qAbs(picture.width() * 2 - picture.height() * 3) <= 3,
             "the photo was not scaled down keeping its shape");
}

void tst_ReadPicture::shownsize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("camera JPEG") << testpictures::encoded(6000, 4000, Qt::darkCyan, "JPG") << QSize(400, 300);
    QTest::newRow("PNG") << testpictures::encoded(640, 480, Qt::darkCyan, "PNG") << QSize(400, 300);
    QTest::newRow("small JPEG") << testpictures::encoded(100, 50, Qt::darkCyan, "JPG") << QSize(100, 50);
    QTest::newRow("wide JPEG") << testpictures::encoded(1000, 100, Qt::darkCyan, "JPG") << QSize(400, 100);
    QTest::newRow("progressive camera JPEG") << testpictures::progressivejpeg(4000, 3000, Qt::darkCyan)
                                             << QSize(400, 300);
    QTest::newRow("largest progressive camera JPEG") << testpictures::progressivejpeg(5760, 3840, Qt::darkCyan)
                                                     << QSize(400, 300);
}

// Each side is decoded no larger than it is shown.
void tst_ReadPicture::shownsize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.jpg");
    QVERIFY(testpictures::write(path, bytes));
    const QImage image = readpicture(path, ChosenPictureLimits, QSize(400, 300)).toImage();
    QVERIFY2(image.size() == decoded, qPrintable(QString("decoded at %1x%2").arg(image.width()).arg(image.height())));
    QVERIFY2(image.pixelColor(image.width() / 2, image.height() / 2).blue() > 100, "the decoded picture lost its colour");
}

void tst_ReadPicture::markerwalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scans");
    QTest::addColumn<qint64>("coefficients");
    QTest::addColumn<qint64>("work");
    const QSize sixteen(16, 16);
    const QByteArray scan = allcomponents + data;
    QTest::newRow("baseline") << soi + baseline + scan + eoi << sixteen << 1 << qint64(0) << allwork + sequentialdata;
    QTest::newRow("progressive") << soi + progressive + scan + onecomponent + data + eoi << sixteen << 2
                                 << frameblocks << allwork + lumawork + 2 * progressivedata;
    QTest::newRow("first scan without every component")
        << soi + baseline + onecomponent + data + onecomponent + data + eoi << sixteen << 2 << frameblocks
        << 2 * lumawork + 2 * sequentialdata;
    QTest::newRow("sides not whole blocks")
        << soi + QByteArray::fromHex("ffc20011080009001103012200021101031101") + scan + eoi << QSize(17, 9) << 1
        << qint64(12 * 128) << 12 * (16 + 64) + 2 * mcu + progressivedata;
    QTest::newRow("stuffed bytes and restart markers in the data")
        << soi + progressive + allcomponents + QByteArray::fromHex("12ff0034ffd056ffd7ffff0078") + scan + eoi
        << sixteen << 2 << frameblocks << 2 * allwork + 13 * progressivebyte + progressivedata;
    QTest::newRow("fill bytes before a marker")
        << soi + progressive + scan + QByteArray::fromHex("ffffff") + scan + eoi << sixteen << 2 << frameblocks
        << 2 * allwork + 2 * progressivedata;
    QTest::newRow("bytes between segments")
        << soi + QByteArray::fromHex("00ff0012") + progressive + QByteArray::fromHex("3456") + scan + eoi << sixteen
        << 1 << frameblocks << allwork + progressivedata;
    QTest::newRow("scan inside an application segment")
        << soi + progressive + QByteArray::fromHex("ffe10010") + allcomponents + scan + eoi << sixteen << 1
        << frameblocks << allwork + progressivedata;
    QTest::newRow("length too short is no segment")
        << soi + progressive + QByteArray::fromHex("ffe00000") + scan + eoi << sixteen << 1 << frameblocks
        << allwork + progressivedata;
    QTest::newRow("unknown marker has no length")
        << soi + progressive + scan + QByteArray::fromHex("ff020006") + scan + eoi << sixteen << 2 << frameblocks
        << 2 * allwork + 4 * progressivebyte + 2 * progressivedata;
    QTest::newRow("scans after the end of picture") << soi + progressive + scan + eoi + scan + scan << sixteen << 1
                                                    << frameblocks << allwork + progressivedata;
    QTest::newRow("no end of picture") << soi + progressive + scan + scan << sixteen << 2 << frameblocks
                                       << 2 * allwork + 2 * progressivedata;
    QTest::newRow("segment past the end") << soi + progressive + scan + QByteArray::fromHex("ffe1ffff") + scan
                                          << sixteen << 1 << frameblocks << allwork + progressivedata;
    QTest::newRow("second frame header") << soi + progressive + QByteArray::fromHex("ffc00011080020002003012200021101031101")
                                                + scan + eoi
                                         << sixteen << 1 << frameblocks << allwork + progressivedata;
    QTest::newRow("scan before the frame") << soi + scan + progressive + scan + eoi << QSize() << 0 << qint64(0)
                                           << qint64(0);
    QTest::newRow("sampling factor 0")
        << soi + QByteArray::fromHex("ffc20011080010001003010000021101031101") + scan + eoi << QSize() << 0
        << qint64(0) << qint64(0);
    QTest::newRow("frame header cut") << soi + progressive.left(9) << QSize() << 0 << qint64(0) << qint64(0);
    QTest::newRow("length cut") << soi + progressive.left(3) << QSize() << 0 << qint64(0) << qint64(0);
    QTest::newRow("not a JPEG") << QByteArray("GIF89a") + scan << QSize() << 0 << qint64(0) << qint64(0);
    QTest::newRow("empty") << QByteArray() << QSize() << 0 << qint64(0) << qint64(0);
    QTest::newRow("counted to one past the limit") << soi + progressive + scan.repeated(150) + eoi << sixteen << 101
                                                   << frameblocks << 101 * allwork + 100 * progressivedata;
    const qint64 bandswork = 6 * (16 + 1) + mcu + 4 * (16 + 5 + mcu);
    QTest::newRow("bands of progressive scans") << soi + progressive + dcscan + data + lumaband + data + eoi << sixteen
                                                << 2 << frameblocks << bandswork + 2 * progressivedata;
    // Arithmetic coding, whose work no count of blocks and bytes bounds, is refused.
    for (const uchar code : {0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF})
        QTest::addRow("arithmetic-coded frame FF%X", code)
            << soi + arithmeticframe(code) + dcscan + data + lumaband + data + eoi << QSize() << 0 << qint64(0)
            << qint64(0);
    QTest::newRow("arithmetic conditioning before the frame") << soi + dac + baseline + scan + eoi << QSize() << 0
                                                              << qint64(0) << qint64(0);
    QTest::newRow("arithmetic conditioning between scans") << soi + progressive + scan + dac + scan + eoi << QSize()
                                                           << 0 << qint64(0) << qint64(0);
    QTest::newRow("arithmetic conditioning after the end of picture")
        << soi + baseline + scan + eoi + dac << sixteen << 1 << qint64(0) << allwork + sequentialdata;
    QTest::newRow("sequential scan whatever its band") << soi + baseline + dcscan + data + eoi << sixteen << 1
                                                       << qint64(0) << allwork + sequentialdata;
    QTest::newRow("band past the block") << soi + progressive + QByteArray::fromHex("ffda00080101000140 00") + data + eoi
                                         << sixteen << 1 << frameblocks << lumawork + progressivedata;
    // At 4:4:4 each component holds 4 blocks, and a scan of all three takes
    // them in 4 MCUs: the DC refined in one scan costs less than the first
    // AC coefficient refined a component a scan.
    const QByteArray full = QByteArray::fromHex("ffc20011080010001003011100021101031101");
    QTest::newRow("refined in one scan of three components")
        << soi + full + QByteArray::fromHex("ffda000c0301000211031100 0010") + eoi << sixteen << 1 << qint64(12 * 128)
        << 12 * (16 + 1) + 4 * mcu;
    QByteArray refinements;
    for (const char *component : {"01", "02", "03"})
        refinements += QByteArray::fromHex(QByteArray("ffda000801") + component + "000101 10");
    QTest::newRow("refined a component a scan") << soi + full + refinements + eoi << sixteen << 3 << qint64(12 * 128)
                                                << 12 * (16 + 1 + mcu);
    const QByteArray chunks(100000, '\x55');
    QTest::newRow("data of a sequential scan") << soi + baseline + allcomponents + chunks + eoi << sixteen << 1
                                               << qint64(0) << allwork + 100000 * sequentialbyte;
    QTest::newRow("data of a progressive scan") << soi + progressive + allcomponents + chunks + eoi << sixteen << 1
                                                << frameblocks << allwork + 100000 * progressivebyte;
    QTest::newRow("data up to a table between scans")
        << soi + progressive + scan + QByteArray::fromHex("ffc400031f") + scan + eoi << sixteen << 2 << frameblocks
        << 2 * allwork + 2 * progressivedata;
    QTest::newRow("component the frame lacks")
        << soi + progressive + QByteArray::fromHex("ffda000801050000 0000") + dcscan + eoi << sixteen << 2
        << frameblocks << qint64(6 * 17) + mcu;
    // Ids 1, 1 and 2 sampled 1x1, 3x3 and 1x1 hold 1 + 9 + 1 blocks. A scan
    // naming id 1 twice is priced at the larger of the two each time,
    // whichever the decoder takes, in the frame's one MCU.
    QTest::newRow("component id repeated")
        << soi + QByteArray::fromHex("ffc20011080010001003011100013301021101") + QByteArray::fromHex("ffda000a02010001000000 00")
            + data + eoi
        << sixteen << 1 << qint64(11 * 128) << 2 * 9 * (16 + 1) + mcu + progressivedata;
}

// The walk finds the frame and the scans the decoder finds, whatever bytes
// surround them, and leaves the device where it was.
void tst_ReadPicture::markerwalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(int, scans);
    QFETCH(qint64, coefficients);
    QFETCH(qint64, work);
    bool back = false;
    const JpegCost cost = walked(bytes, std::numeric_limits<qint64>::max(), &back);
    QVERIFY2(cost.size == size, qPrintable(QString("frame of %1x%2").arg(cost.size.width()).arg(cost.size.height())));
    QVERIFY2(cost.scans == scans, qPrintable(QString("%1 scans counted").arg(cost.scans)));
    QVERIFY2(cost.coefficientbytes == coefficients,
             qPrintable(QString("%1 bytes of coefficients").arg(cost.coefficientbytes)));
    QVERIFY2(cost.work == work, qPrintable(QString("%1 steps of work").arg(cost.work)));
    QVERIFY2(back, "the walk moved the device");
}

void tst_ReadPicture::markerbytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxbytes");
    QTest::addColumn<qint64>("read");
    QTest::addColumn<int>("segments");
    QTest::addColumn<qint64>("comments");
    QTest::addColumn<qint64>("applications");
    QTest::addColumn<qint64>("outside");
    const qint64 any = std::numeric_limits<qint64>::max();
    const QByteArray scan = allcomponents + data;
    const QByteArray picture = soi + progressive + scan + eoi;
    const QByteArray comment = QByteArray::fromHex("fffe0004abcd");
    // Bytes outside the data of scans: all but the five of the scan's data.
    const qint64 tables = picture.size() - data.size();
    QTest::newRow("to the end of picture") << picture + "after" << any << qint64(picture.size()) << 0 << qint64(0) << qint64(0)
                                           << tables;
    QTest::newRow("to the end of the device") << picture.chopped(2) << any << qint64(picture.size() - 2) << 0 << qint64(0) << qint64(0)
                                              << tables - 2;
    const QByteArray kept = soi + QByteArray::fromHex("ffe00002") + comment + progressive
        + QByteArray::fromHex("ffef0003aa") + scan + comment + eoi;
    // Their bytes after their markers and lengths are counted apart.
    QTest::newRow("comments and application segments")
        << kept + comment << any << qint64(kept.size()) << 4 << qint64(4) << qint64(1) << qint64(kept.size() - data.size() - 5);
    QTest::newRow("tables are not kept")
        << soi + QByteArray::fromHex("ffc400031f") + progressive + QByteArray::fromHex("ffdd00040001") + scan + eoi
        << any << qint64(picture.size() + 11) << 0 << qint64(0) << qint64(0) << tables + 11;
    QTest::newRow("comment inside an application segment")
        << soi + QByteArray::fromHex("ffe10008") + comment + progressive + scan + eoi << any << qint64(picture.size() + 10)
        << 1 << qint64(0) << qint64(6) << tables + 4;
    QTest::newRow("length too short is no segment") << soi + QByteArray::fromHex("fffe0000") + progressive + scan + eoi
                                                    << any << qint64(picture.size() + 4) << 0 << qint64(0) << qint64(0) << tables + 4;
    QTest::newRow("segment past the end") << picture.chopped(2) + QByteArray::fromHex("fffe0010abcd") << any
                                          << qint64(picture.size() + 4) << 0 << qint64(0) << qint64(0) << tables + 4;
    // Restart and TEM markers, fill bytes and stray bytes between segments,
    // and the restart interval segments, as the decoder takes them one by one.
    QTest::newRow("markers, fill and stray bytes between segments")
        << soi + QByteArray::fromHex("ffdd00040000 ffd0 ff01 1234 ffffdd00040000") + progressive + scan + eoi << any
        << qint64(picture.size() + 19) << 0 << qint64(0) << qint64(0) << tables + 19;
    QTest::newRow("restart markers in the data are data")
        << soi + progressive + allcomponents + QByteArray::fromHex("12ffd034ff0056") + eoi << any
        << qint64(picture.size() + 2) << 0 << qint64(0) << qint64(0) << tables;
    const QByteArray chunks = soi + progressive + allcomponents + QByteArray(200000, '\x55') + eoi;
    QTest::newRow("as many bytes as asked") << chunks << qint64(chunks.size()) << qint64(chunks.size()) << 0 << qint64(0) << qint64(0)
                                            << qint64(chunks.size() - 200000);
    // It stops a chunk (64 KiB) past the most asked.
    QTest::newRow("more bytes than asked") << chunks << qint64(1000) << qint64(65536) << 0 << qint64(0) << qint64(0)
                                           << qint64(soi.size() + progressive.size() + allcomponents.size());
}

// The walk counts the bytes the decoder reads, from where it starts, those
// outside the data of scans it reads one by one, and the segments it may
// keep, with the bytes of their comments and application segments, up to
// the end of the picture.
void tst_ReadPicture::markerbytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, maxbytes);
    QFETCH(qint64, read);
    QFETCH(int, segments);
    QFETCH(qint64, comments);
    QFETCH(qint64, applications);
    QFETCH(qint64, outside);
    bool back = false;
    const JpegCost cost = walked(bytes, maxbytes, &back);
    QVERIFY2(cost.bytes == read, qPrintable(QString("%1 bytes read").arg(cost.bytes)));
    QVERIFY2(cost.segments == segments, qPrintable(QString("%1 segments counted").arg(cost.segments)));
    QVERIFY2(cost.commentbytes == comments, qPrintable(QString("%1 bytes of comments counted").arg(cost.commentbytes)));
    QVERIFY2(cost.applicationbytes == applications,
             qPrintable(QString("%1 bytes of application segments counted").arg(cost.applicationbytes)));
    QVERIFY2(cost.markerbytes == outside, qPrintable(QString("%1 bytes outside the data counted").arg(cost.markerbytes)));
    QVERIFY2(back, "the walk moved the device");
}

void tst_ReadPicture::refineddata_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("refined");
    QTest::newRow("AC refinement") << soi + progressive + acrefinement + data + eoi << qint64(5);
    QTest::newRow("first AC scan") << soi + progressive + lumaband + data + eoi << qint64(0);
    QTest::newRow("DC refinement") << soi + progressive + dcrefinement + data + eoi << qint64(0);
    QTest::newRow("sequential scan whatever its approximation")
        << soi + baseline + acrefinement + data + eoi << qint64(0);
    QTest::newRow("AC refinement among other scans")
        << soi + progressive + dcscan + data + acrefinement + data + data + lumaband + data + eoi << qint64(10);
}

// The walk counts the data of the scans that refine AC coefficients apart.
void tst_ReadPicture::refineddata()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, refined);
    bool back = false;
    const JpegCost cost = walked(bytes, std::numeric_limits<qint64>::max(), &back);
    QVERIFY2(cost.refinedbytes == refined, qPrintable(QString("%1 bytes of refinements counted").arg(cost.refinedbytes)));
}

void tst_ReadPicture::jpeglimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureLimits>("limits");
    QTest::addColumn<bool>("decoded");
    const PictureLimits stored = StoredPictureLimits;
    const PictureLimits chosen = ChosenPictureLimits;
    // A progressive JPEG may hold 64 MiB of coefficients, whatever size it
    // is decoded at: 768 bytes for each 16x16 pixels at 4:2:0.
    QTest::newRow("progressive at the budget") << testpictures::progressivebomb(295 * 16) << stored << true;
    QTest::newRow("progressive a row of blocks over") << testpictures::progressivebomb(296 * 16) << stored << false;
    QTest::newRow("100 scans") << testpictures::manyscansjpeg(100, 64) << stored << true;
    QTest::newRow("101 scans") << testpictures::manyscansjpeg(101, 64) << stored << false;
    QTest::newRow("baseline far over the budget") << testpictures::encoded(3000, 2000, Qt::darkCyan, "JPG") << stored
                                                  << true;
    // A JPEG may take 9 x 2^25 steps of work: a scan of the DC of a
    // 4096x4096 picture at 4:2:0 takes 393216 blocks of 17 steps, 65536
    // MCUs of 48 and its few bytes of data 40 steps each.
    QTest::newRow("work at the budget") << testpictures::manyscansjpeg(30, 4096) << stored << true;
    QTest::newRow("work a scan over") << testpictures::manyscansjpeg(31, 4096) << stored << false;
    // Arithmetic coding is refused however little work its markers tell.
    QTest::newRow("small progressive") << testpictures::manyscansjpeg(1, 64) << stored << true;
    QTest::newRow("small progressive arithmetic-coded")
        << testpictures::arithmetic(testpictures::manyscansjpeg(1, 64)) << stored << false;
    QTest::newRow("small baseline with arithmetic conditioning")
        << testpictures::encoded(64, 48, Qt::darkCyan, "JPG").insert(2, dac) << stored << false;
    QTest::newRow("largest progressive camera photo") << testpictures::progressivejpeg(5760, 3840, Qt::darkCyan)
                                                      << stored << true;
    // Each of its six scans takes a block of 5744x5744 gray at a time.
    QTest::newRow("largest progressive gray photo")
        << testpictures::progressivejpeg(5744, 5744, Qt::darkCyan, QImage::Format_Grayscale8) << stored << true;
    for (const auto &photo : testpictures::cameraphotos())
        QTest::newRow(photo.first) << photo.second << stored << true;
    // Application segments are passed over or copied whole, for a few steps
    // a byte: a photo shows on every route whatever metadata it holds, 4 MB
    // of extended XMP among it.
    const QByteArray phone = testpictures::metadatajpeg(testpictures::camerajpeg(4000, 3000, 85, true));
    const QByteArray xmp = testpictures::metadatajpeg(testpictures::camerajpeg(6000, 4000, 95, false), 4000000);
    const QList<QPair<const char *, PictureLimits>> routes{{"banner", BannerPictureLimits}, {"stored", stored}, {"chosen", chosen}};
    for (const auto &route : routes) {
        QTest::addRow("%s: phone photo with metadata", route.first) << phone << route.second << true;
        QTest::addRow("%s: camera photo with 4 MB of extended XMP", route.first) << xmp << route.second << true;
    }
    // Every route keeps at most 512 comments and application segments: the
    // JFIF segment and 511 comments, not one more.
    const QByteArray commented = testpictures::manyscansjpeg(1, 64);
    QTest::newRow("stored: 512 segments") << testpictures::commentedjpeg(commented, 511) << stored << true;
    QTest::newRow("stored: 513 segments") << testpictures::commentedjpeg(commented, 512) << stored << false;
    QTest::newRow("banner: 513 segments") << testpictures::commentedjpeg(commented, 512) << BannerPictureLimits << false;
    // Each byte outside the data of scans that the decoder reads one by one
    // takes 12 steps: empty restart interval segments to the 16 MiB of a
    // stored picture 201 M, the work of 20 scans of the DC (9.8 M steps
    // each), leaving room for 10; to the banner's 4 MiB 50 M, leaving room
    // for 25.
    const QByteArray restarts = testpictures::emptyrestarts();
    QTest::newRow("stored: restart segments to 16 MiB")
        << testpictures::markedjpeg(commented, 16 << 20, restarts) << stored << true;
    QTest::newRow("stored: 10 scans behind restart segments to 16 MiB")
        << testpictures::markedjpeg(testpictures::manyscansjpeg(10, 4096), 16 << 20, restarts) << stored << true;
    QTest::newRow("stored: 11 scans behind restart segments to 16 MiB")
        << testpictures::markedjpeg(testpictures::manyscansjpeg(11, 4096), 16 << 20, restarts) << stored << false;
    QTest::newRow("banner: 25 scans behind restart segments to 4 MiB")
        << testpictures::markedjpeg(testpictures::manyscansjpeg(25, 4096), 4 << 20, restarts) << BannerPictureLimits << true;
    QTest::newRow("banner: 26 scans behind restart segments to 4 MiB")
        << testpictures::markedjpeg(testpictures::manyscansjpeg(26, 4096), 4 << 20, restarts) << BannerPictureLimits << false;
    // The pictures the programs stored stay within tight bounds: not a
    // photo whose 4:4:4 coefficients take 72 MB.
    const QVector<OrdinaryPhotos::Photo> goals = OrdinaryPhotos::goals();
    const auto twelve = std::find_if(goals.begin(), goals.end(), [](const OrdinaryPhotos::Photo &photo) {
        return photo.size == QSize(4000, 3000) && photo.quality == 90;
    });
    QTest::newRow("stored: editor's export of 12 MP") << photos.bytes(*twelve) << stored << false;

    // A picture a user picks shows whenever it is an ordinary photo.
    QTest::newRow("chosen: progressive camera photo of 16 megapixels at quality 95")
        << testpictures::camerajpeg(4896, 3264, 95, true) << chosen << true;
    // Its coefficients may take 288 MiB, those of 8192x6144 pixels at 4:4:4:
    // 768 bytes for each 16x16 pixels at 4:2:0, up to 10032x10032. Its work
    // may take 305 x 2^25 steps: libjpeg's ten scans of a 8192x8192 picture
    // at 4:2:0 and 52 more of its last, each 1048576 luma blocks of 16 + 40
    // steps, 63 coefficients and an MCU of 48. Its decoder may read 160 MiB, markers and
    // all, and keep 512 comments and application segments. Pictures a row, a
    // scan, a byte or a segment over are refused, with those arithmetic-coded.
    QTest::newRow("chosen: progressive at the budget") << testpictures::progressivebomb(627 * 16) << chosen << true;
    QTest::newRow("chosen: work at the budget") << testpictures::widescansjpeg(62, 8192) << chosen << true;
    const QByteArray small = testpictures::manyscansjpeg(1, 64);
    QTest::newRow("chosen: bytes at the cap") << testpictures::markedjpeg(small, qint64(160) << 20) << chosen << true;
    // Its JFIF segment and 511 comments.
    QTest::newRow("chosen: 512 segments") << testpictures::commentedjpeg(small, 511) << chosen << true;
    for (const auto &slow : testpictures::costlyjpegs() + testpictures::arithmeticjpegs())
        QTest::addRow("chosen: %s", slow.first) << slow.second << chosen << false;
    QTest::newRow("chosen: 101 scans") << testpictures::manyscansjpeg(101, 64) << chosen << false;
    QTest::newRow("chosen: small progressive arithmetic-coded")
        << testpictures::arithmetic(testpictures::manyscansjpeg(1, 64)) << chosen << false;
}

void tst_ReadPicture::jpeglimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PictureLimits, limits);
    QFETCH(bool, decoded);
    QVERIFY2(!bytes.isEmpty(), "the picture could not be made");
    // Decoded small, at a fraction of the cost.
    limits.pixels = 1 << 20;
    const QPixmap picture = readpicturebytes(bytes, Qt::AutoColor, limits);
    QVERIFY2(picture.isNull() != decoded, decoded ? "a JPEG within the limits was refused" : "a JPEG beyond them was decoded");
}

void tst_ReadPicture::chosenphotos_data()
{
    QTest::addColumn<int>("goal");
    const QVector<OrdinaryPhotos::Photo> goals = OrdinaryPhotos::goals();
    for (int i = 0; i < goals.size(); ++i)
        QTest::newRow(goals.at(i).name) << i;
}

// A picture a user picks shows, read as the choosers read it, whenever it
// is a photo a camera, phone or editor writes.
void tst_ReadPicture::chosenphotos()
{
    QFETCH(int, goal);
    const QString path = photos.file(OrdinaryPhotos::goals().at(goal));
    QVERIFY2(!path.isEmpty(), "the photo could not be made");
    bool toolarge = false;
    QVERIFY2(!readpicture(path, ChosenPictureLimits, QSize(400, 300), &toolarge).isNull(),
             toolarge ? "the photo was refused as too large" : "the photo could not be read");
}

void tst_ReadPicture::chosenwork_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("affordable");
    // The costliest photo: pure noise of 50 megapixels, progressive 4:4:4 at
    // quality 100 (148 MB).
    QTest::newRow("pure noise of 50 MP") << photos.bytes(OrdinaryPhotos::goals().first()) << true;
    // Each scan refining the DC of 8192x6144 at 4:4:4 runs through its
    // 2359296 blocks at 16 + 40 steps and a coefficient each, and its 786432
    // MCUs at 48: 59 scans stay within 305 x 2^25 steps. 511 comments of 64
    // KiB (32 MiB) take 40 steps a byte, the work of 8 such scans.
    QTest::newRow("59 DC refinements") << testpictures::dcrefinementsjpeg(59) << true;
    QTest::newRow("60 DC refinements") << testpictures::dcrefinementsjpeg(60) << false;
    QTest::newRow("100 DC refinements") << testpictures::dcrefinementsjpeg(100) << false;
    QTest::newRow("51 DC refinements, 511 comments") << testpictures::dcrefinementsjpeg(51, 511) << true;
    QTest::newRow("52 DC refinements, 511 comments") << testpictures::dcrefinementsjpeg(52, 511) << false;
    // Each byte outside the data of scans takes 24 steps: markers to the
    // 160 MiB cap the work of 23 such scans.
    const qint64 cap = ChosenPictureLimits.bytes;
    QTest::newRow("36 DC refinements behind markers to the bytes cap")
        << testpictures::markedjpeg(testpictures::dcrefinementsjpeg(36), cap) << true;
    QTest::newRow("37 DC refinements behind markers to the bytes cap")
        << testpictures::markedjpeg(testpictures::dcrefinementsjpeg(37), cap) << false;
    QTest::newRow("37 DC refinements behind restart segments to the bytes cap")
        << testpictures::markedjpeg(testpictures::dcrefinementsjpeg(37), cap, testpictures::emptyrestarts()) << false;
    // A byte of data refining AC coefficients takes 128 steps, one of a
    // first scan 40.
    const QByteArray megabytes(80000000, '\x55');
    QTest::newRow("80 MB of a first AC scan") << soi + progressive + lumaband + megabytes + eoi << true;
    QTest::newRow("80 MB refining AC coefficients") << soi + progressive + acrefinement + megabytes + eoi << false;
}

// The work of a picture a user picks is priced by what each scan and each
// kept segment costs, within bounds the costliest photo meets; judged from
// its markers, undecoded.
void tst_ReadPicture::chosenwork()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, affordable);
    QVERIFY2(!bytes.isEmpty(), "the picture could not be made");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const JpegCost cost = jpegcost(&buffer, 100, ChosenPictureLimits.bytes);
    const QString priced = QString("%1 x 2^25 steps, %2 bytes").arg(double(pricedwork(cost, ChosenPictureLimits)) / (1 << 25)).arg(cost.bytes);
    QVERIFY2(jpegaffordable(cost, ChosenPictureLimits) == affordable,
             qPrintable((affordable ? "refused at " : "admitted at ") + priced));
}

void tst_ReadPicture::refusal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("toolarge");
    QTest::newRow("no picture") << QByteArray("not a picture") << false;
    QTest::newRow("cut JPEG") << testpictures::encoded(64, 48, Qt::darkCyan, "JPG").left(40) << false;
    QTest::newRow("arithmetic-coded JPEG") << testpictures::arithmetic(testpictures::manyscansjpeg(1, 64)) << false;
    QTest::newRow("PNG 20000 pixels wide") << testpictures::encoded(20000, 8, Qt::darkCyan, "PNG") << true;
    QTest::newRow("JPEG of 20000x20000") << testpictures::oversizedjpeg() << true;
    QTest::newRow("progressive JPEG stating 11585x11585") << testpictures::progressivebomb() << true;
    QTest::newRow("JPEG of 101 scans") << testpictures::manyscansjpeg(101, 64) << true;
    QTest::newRow("JPEG a scan over the work") << testpictures::widescansjpeg(63, 8192) << true;
    QTest::newRow("JPEG a byte over the bytes")
        << testpictures::markedjpeg(testpictures::manyscansjpeg(1, 64), (qint64(160) << 20) + 1) << true;
    QTest::newRow("JPEG of 513 segments") << testpictures::commentedjpeg(testpictures::manyscansjpeg(1, 64), 512) << true;
}

// A picture refused for its size or cost is told from one that cannot be
// read, and the user is told which.
void tst_ReadPicture::refusal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, toolarge);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.jpg");
    QVERIFY(testpictures::write(path, bytes));
    bool refused = !toolarge;
    QVERIFY2(readpicture(path, ChosenPictureLimits, QSize(400, 300), &refused).isNull(), "the picture was decoded");
    QVERIFY2(refused == toolarge, toolarge ? "a picture too large was taken for unreadable" : "an unreadable picture was taken for too large");
    const QString said = refusedpicture(path, refused);
    const QString expected = (toolarge ? QStringLiteral("图片文件过大，无法读取：") : QStringLiteral("图片文件无法读取：")) + path;
    QVERIFY2(said == expected, qPrintable("the user is told: " + said));
}

void tst_ReadPicture::refusedunread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureLimits>("limits");
    const QByteArray small = testpictures::manyscansjpeg(1, 64);
    const QByteArray segments = testpictures::commentedjpeg(small, 512);
    QTest::newRow("banner: 513 segments") << segments << BannerPictureLimits;
    QTest::newRow("stored: 513 segments") << segments << StoredPictureLimits;
    QTest::newRow("chosen: 513 segments") << segments << ChosenPictureLimits;
    QTest::newRow("chosen: 20000 empty comments") << testpictures::commentedjpeg(small, 20000) << ChosenPictureLimits;
    QTest::newRow("stored: 101 scans") << testpictures::manyscansjpeg(101, 64) << StoredPictureLimits;
    QTest::newRow("stored: work a scan over") << testpictures::manyscansjpeg(31, 4096) << StoredPictureLimits;
    QTest::newRow("stored: coefficients a row over") << testpictures::progressivebomb(296 * 16) << StoredPictureLimits;
    QTest::newRow("chosen: a byte over the bytes")
        << testpictures::markedjpeg(small, (qint64(160) << 20) + 1) << ChosenPictureLimits;
}

// A JPEG past a bound of its route is refused from the marker walk alone,
// before the decoder reads its header: the decoder would warn of the stray
// byte there.
void tst_ReadPicture::refusedunread()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PictureLimits, limits);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.jpg");
    QVERIFY(testpictures::write(path, strayed(bytes)));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepwarning);
    bool toolarge = false;
    const bool decoded = !readpicture(path, limits, QSize(400, 300), &toolarge).isNull();
    qInstallMessageHandler(previous);
    QVERIFY2(!decoded && toolarge, "the picture was not refused as too large");
    QVERIFY2(warnings.isEmpty(), qPrintable("the decoder read the picture: " + warnings.join("; ")));
}

QTEST_MAIN(tst_ReadPicture)
#include "tst_readpicture.moc"
