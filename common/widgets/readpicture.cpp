#include "readpicture.h"

#include "jpegcost.h"
#include "openregular.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace {
const int maxside = 4096;
// Far above any camera's photo; a larger JPEG is refused, not scaled.
const qint64 maxscaledpixels = qint64(1) << 27;
// Far above the scans of any real JPEG; the decoder runs through the whole
// picture once a scan.
const int maxjpegscans = 100;

bool oversized(const QSize &size, qint64 maxpixels)
{
    return size.width() > maxside || size.height() > maxside
        || qint64(size.width()) * size.height() > maxpixels;
}

// A GIF decodes to its logical screen (bytes 6 to 9), not its first frame.
QSize gifscreen(QIODevice *device)
{
    const QByteArray head = device->peek(10);
    if (head.size() < 10)
        return QSize();
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    return QSize(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8));
}

// The size the decoder will really allocate; invalid for formats whose
// header does not tell it (ICO, SVG and the like), which are not read.
QSize decodedsize(QImageReader &reader)
{
    const QByteArray format = reader.format();
    if (format == "gif")
        return gifscreen(reader.device()).expandedTo(reader.size());
    static const QList<QByteArray> truthful = {"jpeg", "png", "bmp", "ppm", "pgm", "pbm"};
    return truthful.contains(format) ? reader.size() : QSize();
}

// A JPEG decodes scaled cheaply: down to fit the cap when too large, and
// down to the shown size.
bool scalejpeg(QImageReader &reader, const QSize &size, const QSize &shown, qint64 maxpixels)
{
    if (qint64(size.width()) * size.height() > maxscaledpixels)
        return false;
    QSize fitted = size;
    if (oversized(fitted, maxpixels))
        fitted = size.scaled(maxside, maxside, Qt::KeepAspectRatio);
    while (oversized(fitted, maxpixels) && fitted.width() > 1 && fitted.height() > 1)
        fitted /= 2;
    if (shown.isValid())
        fitted = fitted.boundedTo(shown);
    if (fitted.isEmpty() || oversized(fitted, maxpixels))
        return false;
    if (fitted != size)
        reader.setScaledSize(fitted);
    return true;
}

QImage boundedto(const QImage &image, const QSize &shown)
{
    if (!shown.isValid() || image.size().boundedTo(shown) == image.size())
        return image;
    return image.scaled(image.size().boundedTo(shown), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture refused for its size or cost sets toolarge.
QImage readfrom(QImageReader &reader, const PictureLimits &limits, const QSize &shown, bool &toolarge)
{
    reader.setDecideFormatFromContent(true);
    const bool jpeg = reader.format() == "jpeg";
    // Walked and judged before the decoder reads anything: asking it the
    // size reads every segment up to the first scan, at a cost past their
    // bytes.
    const JpegCost cost = jpeg ? jpegcost(reader.device(), maxjpegscans, limits.bytes) : JpegCost();
    toolarge = jpeg && !jpegaffordable(cost, limits);
    // The walk must find the frame the decoder reads; it finds none in an
    // arithmetic-coded JPEG.
    if (toolarge || (jpeg && !cost.size.isValid()))
        return QImage();
    const QSize size = decodedsize(reader);
    if (!size.isValid() || (jpeg && cost.size != size))
        return QImage();
    toolarge = jpeg ? !scalejpeg(reader, size, shown, limits.pixels) : oversized(size, limits.pixels);
    if (toolarge)
        return QImage();
    const QImage image = reader.read();
    // What was decoded must be what the header promised.
    if (image.isNull() || oversized(image.size(), limits.pixels))
        return QImage();
    return boundedto(image, shown);
}

// The program's own pictures lie in its resources; from outside only a
// regular file is read: devices, FIFOs and folders may block or not end.
bool openpicture(QFile &file, const QString &path)
{
    if (!path.startsWith(QLatin1String(":/")))
        return openregular(file, path);
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}
} // namespace

qint64 pricedwork(const JpegCost &cost, const PictureLimits &limits)
{
    return cost.work + cost.blocks * limits.blocksteps + cost.refinedbytes * limits.refinedbytesteps
        + cost.markerbytes * limits.markerbytesteps + cost.commentbytes * limits.commentbytesteps
        + cost.applicationbytes * limits.applicationbytesteps;
}

// A JPEG decoded scan by scan holds all its coefficients, whatever size it
// is decoded at; its scans are decoded whole, however small it is shown.
bool jpegaffordable(const JpegCost &cost, const PictureLimits &limits)
{
    return cost.scans <= maxjpegscans && cost.coefficientbytes <= limits.coefficientbytes
        && pricedwork(cost, limits) <= limits.work && cost.bytes <= limits.bytes && cost.segments <= limits.segments;
}

QPixmap readpicture(const QString &path, const PictureLimits &limits, const QSize &shown, bool *toolarge)
{
    bool refused = false;
    QPixmap picture;
    QFile file;
    if (openpicture(file, path)) {
        QImageReader reader(&file);
        picture = QPixmap::fromImage(readfrom(reader, limits, shown, refused));
    }
    if (toolarge)
        *toolarge = refused;
    return picture;
}

QPixmap readpicturebytes(const QByteArray &bytes, Qt::ImageConversionFlags flags, const PictureLimits &limits)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    bool toolarge = false;
    return QPixmap::fromImage(readfrom(reader, limits, QSize(), toolarge), flags);
}

QString refusedpicture(const QString &path, bool toolarge)
{
    return (toolarge ? QStringLiteral("图片文件过大，无法读取：") : QStringLiteral("图片文件无法读取：")) + path;
}
