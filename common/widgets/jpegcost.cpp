#include "jpegcost.h"

#include <QIODevice>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
const uchar SOF0 = 0xC0;
const uchar SOF1 = 0xC1;
const uchar SOF2 = 0xC2;
const uchar DHT = 0xC4;
const uchar SOF9 = 0xC9;
const uchar SOF15 = 0xCF;
const uchar SOI = 0xD8;
const uchar EOI = 0xD9;
const uchar SOS = 0xDA;
const uchar DQT = 0xDB;
const uchar DNL = 0xDC;
const uchar DRI = 0xDD;
const uchar APP0 = 0xE0;
const uchar APP15 = 0xEF;
const uchar COM = 0xFE;

// The decoder's limits on a frame and on a scan.
const int maxcomponents = 10;
const int maxsampling = 4;
const int maxscancomponents = 4;
// An 8x8 block of 16-bit coefficients.
const int blockcoefficients = 64;
const qint64 blockbytes = blockcoefficients * 2;
// What the decoder spends on each block of a scan besides its band, and on
// each MCU (the blocks of a scan it takes together: one alone in a scan of
// one component) besides its blocks.
const qint64 blocksteps = 16;
const qint64 mcusteps = 48;
// What a byte of entropy-coded data costs at most, in a sequential picture
// and a progressive one, as measured on the densest data: every coefficient
// 1 or -1 (four to a byte), noise at quality 100, and refinements of noise.
const qint64 sequentialbytesteps = 24;
const qint64 progressivebytesteps = 40;
const qint64 chunkbytes = 64 * 1024;

// A device read forward a chunk at a time, none once past limit.
struct Reader
{
    QIODevice *device;
    qint64 limit;
    QByteArray chunk;
    int at = 0;
    // The bytes of the chunks before this one.
    qint64 before = 0;

    // Whether a byte is waiting, reading the next chunk when needed.
    bool fill()
    {
        if (at == chunk.size()) {
            before += chunk.size();
            chunk = before > limit ? QByteArray() : device->read(chunkbytes);
            at = 0;
        }
        return at < chunk.size();
    }

    qint64 position() const { return before + at; }

    bool take(uchar &byte)
    {
        if (!fill())
            return false;
        byte = uchar(chunk.at(at++));
        return true;
    }

    // Passes over the next count bytes; false when the device ends first.
    bool skip(int count)
    {
        while (count > 0 && fill()) {
            const int part = qMin(count, chunk.size() - at);
            at += part;
            count -= part;
        }
        return count == 0;
    }

    // The next count bytes; fewer when the device ends first.
    QByteArray take(int count)
    {
        QByteArray bytes;
        while (bytes.size() < count && fill()) {
            const int part = qMin(count - bytes.size(), chunk.size() - at);
            bytes += chunk.mid(at, part);
            at += part;
        }
        return bytes;
    }

    // Reads on to just after the next FF byte; false when there is none.
    bool pastff()
    {
        while (fill()) {
            const char *from = chunk.constData() + at;
            const void *ff = std::memchr(from, 0xFF, size_t(chunk.size() - at));
            if (ff) {
                at += int(static_cast<const char *>(ff) - from) + 1;
                return true;
            }
            at = chunk.size();
        }
        return false;
    }
};

struct Component
{
    uchar id = 0;
    // In whole units of its sampling factors, and its MCUs in a scan of it alone.
    qint64 blocks = 0;
    qint64 mcus = 0;
};

// A frame header as the decoder takes it: an invalid size when it refuses it.
struct Frame
{
    QSize size;
    QVector<Component> components;
    // The MCUs of a scan of more components.
    qint64 mcus = 0;
    bool progressive = false;
    qint64 coefficientbytes = 0;
};

// Comments and application segments, which the reader may keep.
bool keepable(uchar marker)
{
    return marker == COM || (marker >= APP0 && marker <= APP15);
}

// The segments the decoder reads whole by their length. It takes every
// other marker on its own, or fails on it, and looks on for the next.
bool hassegment(uchar marker)
{
    switch (marker) {
    case SOF0:
    case SOF1:
    case SOF2:
    case DHT:
    case SOS:
    case DQT:
    case DNL:
    case DRI:
        return true;
    default:
        return keepable(marker);
    }
}

bool isframe(uchar marker)
{
    return marker == SOF0 || marker == SOF1 || marker == SOF2;
}

// The frames of arithmetic coding, SOF9 to SOF15, and its tables, DAC
// among them. An arithmetic decoder's work follows its decisions, which
// repeated cost almost no bytes: no count of markers and bytes bounds it.
bool isarithmetic(uchar marker)
{
    return marker >= SOF9 && marker <= SOF15;
}

qint64 roundup(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

// Each component holds its blocks, in whole units of its sampling factors.
Frame readframe(uchar marker, const QByteArray &segment)
{
    Frame frame;
    const auto *bytes = reinterpret_cast<const uchar *>(segment.constData());
    if (segment.size() < 6)
        return frame;
    const int height = qFromBigEndian<quint16>(bytes + 1);
    const int width = qFromBigEndian<quint16>(bytes + 3);
    const int components = bytes[5];
    if (width == 0 || height == 0 || components == 0 || components > maxcomponents
        || segment.size() != 6 + 3 * components)
        return frame;
    int hmax = 1;
    int vmax = 1;
    for (int c = 0; c < components; ++c) {
        const int h = bytes[7 + 3 * c] >> 4;
        const int v = bytes[7 + 3 * c] & 0x0F;
        if (h < 1 || h > maxsampling || v < 1 || v > maxsampling)
            return frame;
        hmax = qMax(hmax, h);
        vmax = qMax(vmax, v);
    }
    for (int c = 0; c < components; ++c) {
        const int h = bytes[7 + 3 * c] >> 4;
        const int v = bytes[7 + 3 * c] & 0x0F;
        const qint64 across = roundup(qint64(width) * h, 8 * hmax) / (8 * hmax);
        const qint64 down = roundup(qint64(height) * v, 8 * vmax) / (8 * vmax);
        frame.components.append({bytes[6 + 3 * c], roundup(across, h) * roundup(down, v), across * down});
        frame.coefficientbytes += frame.components.last().blocks * blockbytes;
    }
    frame.mcus = roundup(width, 8 * hmax) / (8 * hmax) * (roundup(height, 8 * vmax) / (8 * vmax));
    frame.size = QSize(width, height);
    frame.progressive = marker == SOF2;
    return frame;
}

// The component of that id; the largest where the frame repeats it,
// whichever of them the decoder takes.
Component componentof(const Frame &frame, uchar id)
{
    Component found;
    for (const Component &component : frame.components) {
        if (component.id == id && component.blocks > found.blocks)
            found = component;
    }
    return found;
}

// The components the scan whose header is segment names, as the decoder
// takes them.
int named(const QByteArray &segment)
{
    return segment.isEmpty() ? 0 : std::min({int(uchar(segment.at(0))), maxscancomponents, (segment.size() - 1) / 2});
}

// The blocks of the components the scan names.
qint64 scanblocks(const Frame &frame, const QByteArray &segment)
{
    qint64 blocks = 0;
    for (int i = 0; i < named(segment); ++i)
        blocks += componentof(frame, uchar(segment.at(1 + 2 * i))).blocks;
    return blocks;
}

// The MCUs of the scan: a block each when it names one component.
qint64 scanmcus(const Frame &frame, const QByteArray &segment)
{
    const int count = named(segment);
    return count == 1 ? componentof(frame, uchar(segment.at(1))).mcus : count > 1 ? frame.mcus : 0;
}

// The coefficients of each block the scan decodes: its band.
int scanband(const Frame &frame, const QByteArray &segment)
{
    const int count = named(segment);
    if (frame.progressive && segment.size() >= 3 + 2 * count)
        return qBound(1, uchar(segment.at(2 + 2 * count)) - uchar(segment.at(1 + 2 * count)) + 1, blockcoefficients);
    return blockcoefficients;
}

// Whether the scan refines AC coefficients a bit (progressive): each byte
// of its data corrects eight coefficients already decoded, and the decoder
// runs through the band of every block to find them.
bool refinesac(const Frame &frame, const QByteArray &segment)
{
    const int count = named(segment);
    return frame.progressive && segment.size() >= 4 + 2 * count && segment.at(1 + 2 * count) != 0
        && uchar(segment.at(3 + 2 * count)) >> 4 != 0;
}

qint64 bytesteps(const Frame &frame)
{
    return frame.progressive ? progressivebytesteps : sequentialbytesteps;
}

// The next marker as the decoder finds it: an FF, any fill FFs, then a
// byte other than 0 (FF 00 is a data byte); 0 when the device ends first.
// start becomes the position of the marker's first FF, or of the end.
uchar nextmarker(Reader &reader, qint64 &start)
{
    uchar byte = 0;
    while (reader.pastff()) {
        start = reader.position() - 1;
        do {
            if (!reader.take(byte))
                return 0;
        } while (byte == 0xFF);
        if (byte != 0)
            return byte;
    }
    start = reader.position();
    return 0;
}

JpegCost walk(Reader &reader, int maxscans)
{
    JpegCost cost;
    uchar first = 0;
    uchar second = 0;
    if (!reader.take(first) || !reader.take(second) || first != 0xFF || second != SOI)
        return cost;
    Frame frame;
    bool framed = false;
    bool buffered = false;
    // Where the data of the scan last counted begins, -1 when none is open:
    // it runs on, restart markers and all, to the next marker with a
    // segment, the end of the picture or the end of the device.
    qint64 data = -1;
    bool refining = false;
    qint64 start = 0;
    // The bytes of that data in all.
    qint64 databytes = 0;
    const auto enddata = [&]() {
        if (data >= 0) {
            cost.work += (start - data) * bytesteps(frame);
            cost.refinedbytes += refining ? start - data : 0;
            databytes += start - data;
        }
        data = -1;
    };
    for (uchar marker = nextmarker(reader, start); marker != 0 && marker != EOI; marker = nextmarker(reader, start)) {
        if (isarithmetic(marker))
            return JpegCost();
        if (!hassegment(marker))
            continue;
        enddata();
        uchar high = 0;
        uchar low = 0;
        if (!reader.take(high) || !reader.take(low))
            break;
        // A length too short to hold itself is read as no segment at all.
        const int length = high << 8 | low;
        if (length < 2)
            continue;
        // Only the first frame header and the scan headers are read; the
        // other segments are passed over.
        const bool read = marker == SOS || (isframe(marker) && !framed);
        const QByteArray segment = read ? reader.take(length - 2) : QByteArray();
        if (read ? segment.size() < length - 2 : !reader.skip(length - 2))
            break;
        if (keepable(marker)) {
            ++cost.segments;
            (marker == COM ? cost.commentbytes : cost.applicationbytes) += length - 2;
        }
        if (isframe(marker) && !framed) {
            framed = true;
            frame = readframe(marker, segment);
        } else if (marker == SOS) {
            if (!frame.size.isValid())
                return JpegCost();
            if (++cost.scans == 1)
                buffered = frame.progressive
                    || (!segment.isEmpty() && uchar(segment.at(0)) < frame.components.size());
            // Its blocks, each with the coefficients of its band, and its MCUs.
            const qint64 blocks = scanblocks(frame, segment);
            cost.blocks += blocks;
            cost.work += blocks * (blocksteps + scanband(frame, segment)) + scanmcus(frame, segment) * mcusteps;
            refining = refinesac(frame, segment);
            if (cost.scans > maxscans)
                break;
            data = reader.position();
        }
    }
    enddata();
    cost.bytes = reader.position();
    cost.markerbytes = cost.bytes - databytes - cost.commentbytes - cost.applicationbytes;
    cost.size = frame.size;
    cost.coefficientbytes = buffered ? frame.coefficientbytes : 0;
    return cost;
}
} // namespace

JpegCost jpegcost(QIODevice *device, int maxscans, qint64 maxbytes)
{
    const qint64 start = device->pos();
    Reader reader{device, maxbytes, QByteArray()};
    const JpegCost cost = walk(reader, maxscans);
    device->seek(start);
    return cost;
}
