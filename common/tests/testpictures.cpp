/*
 * Builds picture bytes for tests of image decoding: small encoded pictures, files whose headers
 * state far larger sizes than their data hold, JPEGs with repeated scans, comments or metadata
 * segments, arithmetic-marked and noise JPEGs, and a photo-like picture. Most builders edit the
 * bytes of a Qt-encoded JPEG. restated rewrites the frame size, and scanend finds where a scan
 * ends so that scans can be cut out and repeated. commentedjpeg and markedjpeg insert segments
 * just after the first two bytes, the start marker. The named lists are function statics, built
 * once on the first call.
 */
#include "testpictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>

namespace testpictures {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encoded(int width, int height, const QColor &color, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

namespace {
// The JPEG with its frame header (marker sof) stating width x height.
QByteArray restated(QByteArray bytes, char sof, int width, int height)
{
    // Past the two marker bytes, the two length bytes and the one precision byte lie the height
    // and then the width, each two bytes with the high byte first.
    const int at = bytes.indexOf(QByteArray("\xFF", 1) + sof) + 5;
    const uchar sides[4] = {uchar(height >> 8), uchar(height), uchar(width >> 8), uchar(width)};
    bytes.replace(at, 4, reinterpret_cast<const char *>(sides), 4);
    return bytes;
}

QByteArray gifbomb()
{
    return QByteArray::fromHex("474946383961ff3fff3f800000000000ffffff2c00000000010001000002024401003b");
}

QByteArray icobomb()
{
    // The picture is one colour throughout, so its PNG stays small however large the picture is.
    QImage image(8000, 8000, QImage::Format_Mono);
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray ico = QByteArray::fromHex("000001000100" "1010000000000100" "2000");
    uchar place[8];
    qToLittleEndian<quint32>(quint32(png.size()), place);
    qToLittleEndian<quint32>(22, place + 4);
    return ico + QByteArray(reinterpret_cast<const char *>(place), 8) + png;
}

// The picture as JPEG; quality -1 is the writer's own.
QByteArray jpeg(const QImage &image, bool progressive, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// Noise of fixed seed at quality 100.
QByteArray noisejpeg(int side, bool progressive)
{
    QImage image(side, side, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        random.fillRange(reinterpret_cast<quint32 *>(image.scanLine(y)), image.bytesPerLine() / 4);
    return jpeg(image, progressive, 100);
}

// Where the JPEG's scan that starts at start ends: after its header and
// its data, at the next marker.
int scanend(const QByteArray &bytes, int start)
{
    // start + 2 skips the marker, and the header's length includes its own two bytes. From there,
    // an 0xFF followed by 0 is stuffed data, so the scan ends at the first 0xFF followed by
    // anything else.
    int end = start + 2 + qFromBigEndian<quint16>(bytes.constData() + start + 2);
    while (end + 1 < bytes.size() && !(uchar(bytes[end]) == 0xFF && bytes[end + 1] != 0))
        ++end;
    return end;
}

QByteArray svgbomb()
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
           "<image width='100' height='100' href='data:image/gif;base64,"
        + gifbomb().toBase64() + "'/></svg>";
}
} // namespace

QByteArray oversizedjpeg()
{
    // A 16x8 baseline JPEG (marker 0xC0) whose header then states 20000x20000.
    return restated(encoded(16, 8, Qt::red, "JPG"), char(0xC0), 20000, 20000);
}

QList<QPair<const char *, QByteArray>> bombs()
{
    return {{"GIF logical screen", gifbomb()}, {"ICO embedded PNG", icobomb()}, {"SVG embedded picture", svgbomb()}};
}

QByteArray headeronlyjpeg(int width, int height)
{
    QByteArray bytes = QByteArray::fromHex("ffd8ffc0001108");
    // Height goes before width, each as two bytes with the high byte first, as the frame header
    // orders them.
    for (int side : {height, width}) {
        bytes.append(char(side >> 8));
        bytes.append(char(side & 0xFF));
    }
    bytes += QByteArray::fromHex("03011100021101031101");
    bytes += QByteArray::fromHex("ffda000c03010002110311003f00ffd9");
    return bytes;
}

QByteArray progressivejpeg(int width, int height, const QColor &color, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(color);
    return jpeg(image, true);
}

QByteArray progressivebomb(int side, QImage::Format format)
{
    // A 64x64 progressive JPEG (0xC2) restated to side x side, so its data cover far less than its
    // header states.
    return restated(progressivejpeg(64, 64, Qt::darkCyan, format), char(0xC2), side, side);
}

QByteArray manyscansjpeg(int scans, int side, QImage::Format format)
{
    const QByteArray bytes = progressivebomb(side, format);
    const int first = bytes.indexOf(QByteArray("\xFF\xDA", 2));
    // The first scan, header and data, is repeated scans times after everything before it and
    // closed by the end marker; the later scans are dropped.
    const QByteArray scan = bytes.mid(first, scanend(bytes, first) - first);
    return bytes.left(first) + scan.repeated(scans) + QByteArray("\xFF\xD9", 2);
}

QByteArray widescansjpeg(int scans, int side)
{
    const QByteArray bytes = progressivebomb(side);
    const int last = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const int end = scanend(bytes, last);
    // The last scan is kept and repeated scans - 10 more times after itself, before the rest of
    // the file: 63 adds 53 copies.
    return bytes.left(end) + bytes.mid(last, end - last).repeated(scans - 10) + bytes.mid(end);
}

QByteArray dcrefinementsjpeg(int scans, int comments)
{
    QByteArray bytes = restated(progressivejpeg(64, 64, Qt::darkCyan), char(0xC2), 8192, 6144);
    // Luma sampled as the chroma.
    bytes[bytes.indexOf(QByteArray("\xFF\xC2", 2)) + 11] = 0x11;
    const int first = bytes.indexOf(QByteArray("\xFF\xDA", 2));
    int refinement = first;
    // The scan of the DC (spectral start 0) refining its last bit.
    const auto isrefinement = [&bytes](int at) {
        const int named = bytes.at(at + 4);
        // at + 4 holds the scan's component count, followed by two bytes per component. After
        // them, the spectral start must be 0 and the approximation byte 0x10, high bit 1 and low
        // bit 0.
        return bytes.at(at + 5 + 2 * named) == 0 && bytes.at(at + 7 + 2 * named) == 0x10;
    };
    while (!isrefinement(refinement))
        refinement = bytes.indexOf(QByteArray("\xFF\xDA", 2), refinement + 2);
    const QByteArray refined = bytes.mid(refinement, scanend(bytes, refinement) - refinement);
    // The first scan, then scans - 1 copies of the refinement, then the end marker; 65533-byte
    // comments are put in front.
    const QByteArray picture = bytes.left(scanend(bytes, first)) + refined.repeated(scans - 1) + QByteArray("\xFF\xD9", 2);
    return commentedjpeg(picture, comments, 65533);
}

QByteArray emptyrestarts()
{
    return QByteArray::fromHex("ffdd00040000");
}

QByteArray markedjpeg(const QByteArray &jpeg, qint64 bytes, const QByteArray &marker)
{
    const qint64 marks = bytes - jpeg.size();
    // Fills bytes - jpeg.size() bytes after the start marker: the remainder with 0xFF fill bytes,
    // the rest with whole markers. With a 1000-byte JPEG, a goal of 1010 and a 4-byte marker, that
    // gives 2 fill bytes and 2 markers.
    return jpeg.left(2) + QByteArray(int(marks % marker.size()), '\xFF') + marker.repeated(int(marks / marker.size()))
        + jpeg.mid(2);
}

QByteArray commentedjpeg(const QByteArray &jpeg, int comments, int length)
{
    // The length field counts its own two bytes, so a length of 65533 writes 65535, the largest
    // value it can hold.
    const uchar header[4] = {0xFF, 0xFE, uchar((length + 2) >> 8), uchar(length + 2)};
    const QByteArray comment = QByteArray(reinterpret_cast<const char *>(header), 4) + QByteArray(length, 'c');
    return jpeg.left(2) + comment.repeated(comments) + jpeg.mid(2);
}

namespace {
// An application segment of that marker: its name, then bytes.
QByteArray application(uchar marker, const QByteArray &name, const QByteArray &bytes)
{
    const QByteArray body = name + bytes;
    // As for comments, the length field covers the body and its own two bytes, so the body must
    // stay under 65534 bytes.
    const uchar header[4] = {0xFF, marker, uchar((body.size() + 2) >> 8), uchar(body.size() + 2)};
    return QByteArray(reinterpret_cast<const char *>(header), 4) + body;
}
} // namespace

QByteArray metadatajpeg(const QByteArray &jpeg, int xmp)
{
    const uchar app1 = 0xE1;
    const uchar app2 = 0xE2;
    // A little-endian TIFF header and an empty directory.
    QByteArray segments = application(app1, QByteArray("Exif\0\0", 6), QByteArray::fromHex("49492a000800000000000000"));
    segments += application(app1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29),
                            "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    segments += application(app2, QByteArray("ICC_PROFILE\0\1\1", 14), icc);
    segments += application(app2, QByteArray("MPF\0", 4), QByteArray::fromHex("4d4d002a00000008000000000000"));
    // Parts of 65400 bytes, as editors write them, each after the name, the
    // digest of the whole, its length and the part's offset.
    const QByteArray extension = QByteArray("http://ns.adobe.com/xmp/extension/\0", 35) + QByteArray(32, 'F');
    // An xmp of 100000 gives parts of 65400 and 34600 bytes; each segment has 35 + 32 + 8 bytes
    // before its part.
    for (int offset = 0; offset < xmp; offset += 65400) {
        uchar place[8];
        qToBigEndian<quint32>(quint32(xmp), place);
        qToBigEndian<quint32>(quint32(offset), place + 4);
        segments += application(app1, extension + QByteArray(reinterpret_cast<const char *>(place), 8),
                                QByteArray(qMin(65400, xmp - offset), 'x'));
    }
    // A whole second JPEG follows the input's last byte.
    return jpeg.left(2) + segments + jpeg.mid(2) + encoded(160, 120, Qt::darkCyan, "JPG");
}

QByteArray arithmetic(const QByteArray &progressive)
{
    QByteArray bytes = progressive;
    // Only the marker changes, to 0xCA, the arithmetic-coded progressive frame; the scan data stay
    // as written.
    bytes[bytes.indexOf(QByteArray("\xFF\xC2", 2)) + 1] = char(0xCA);
    return bytes;
}

QList<QPair<const char *, QByteArray>> arithmeticjpegs()
{
    // As a function static, this list's costly encodings run once per process, on the first call.
    static const QList<QPair<const char *, QByteArray>> arithmeticcoded = {
        {"arithmetic JPEG of 4720x4720 and 100 scans", arithmetic(manyscansjpeg(100, 4720))},
        {"arithmetic-coded noise JPEG of 1600x1600", arithmetic(noisejpeg(1600, true))}};
    return arithmeticcoded;
}

QList<QPair<const char *, QByteArray>> slowjpegs()
{
    static const QList<QPair<const char *, QByteArray>> slow = arithmeticjpegs() + QList<QPair<const char *, QByteArray>>{
        {"gray JPEG of 5792x5792 and 100 scans", manyscansjpeg(100, 5792, QImage::Format_Grayscale8)}};
    return slow;
}

QList<QPair<const char *, QByteArray>> costlyjpegs()
{
    static const QList<QPair<const char *, QByteArray>> costly = {
        {"JPEG of 8192x8192 and 63 wide scans", widescansjpeg(63, 8192)},
        {"JPEG of 513 comments and application segments", commentedjpeg(manyscansjpeg(1, 64), 512)},
        {"progressive JPEG stating 10048x10048", progressivebomb(10048)}};
    return costly;
}

QList<QPair<const char *, QByteArray>> densejpegs()
{
    static const QList<QPair<const char *, QByteArray>> dense = {
        {"noise JPEG of 3200x3200", noisejpeg(3200, false)},
        {"progressive noise JPEG of 3000x3000", noisejpeg(3000, true)}};
    return dense;
}

QImage photo(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // Grayscale takes one byte per pixel; any other format takes three.
    const int components = format == QImage::Format_Grayscale8 ? 1 : 3;
    QRandomGenerator noise(7);
    for (int y = 0; y < height; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double shape = 60 * std::sin(x / 310.0 + std::sin(y / 270.0) * 2) + 40 * std::cos(y / 190.0 - x / 520.0);
            const double texture = 14 * std::sin(x / 3.1 + y / 7.3) * std::sin(y / 2.7 - x / 11.0);
            for (int c = 0; c < components; ++c) {
                // Roughly 128, plus a wave of at most ±100 weakened by 0.3 per component, a
                // texture of at most ±14 and noise of -9 to 9, clamped to 0..255.
                const double value = 128 + shape * (1 - 0.3 * c) + texture + noise.bounded(-9, 10);
                row[x * components + c] = uchar(qBound(0, int(value), 255));
            }
        }
    }
    return image;
}

QByteArray camerajpeg(int width, int height, int quality, bool progressive)
{
    return jpeg(photo(width, height), progressive, quality);
}

QList<QPair<const char *, QByteArray>> cameraphotos()
{
    static const QList<QPair<const char *, QByteArray>> photos = {
        {"progressive camera photo of 12 megapixels at quality 95", camerajpeg(4000, 3000, 95, true)},
        {"baseline camera photo at quality 95", camerajpeg(6000, 4000, 95, false)}};
    return photos;
}

}
