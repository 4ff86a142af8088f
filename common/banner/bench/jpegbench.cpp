// jpegbench [rounds] [folder] [pattern]: how long one JPEG takes to show on
// each route: the banner's (as the banner takes picture one, at its frame on
// the largest window), that of the pictures the programs stored (read whole)
// and that of a picture a user picks (read as the bookmaker's choosers read
// it, no larger than 400x300). It times camera photos, the ordinary photos a
// picture a user picks must show, pictures made to cost the most each
// route's bounds let through (the blocks of their scans, refined a
// component a scan or all in one, the bytes of their entropy-coded data,
// repeated component ids, markers, comments and application segments to its
// bytes cap), photos with metadata, pictures past the chosen bounds and
// small ones of many empty comments. The pictures are written here with
// libjpeg (the ordinary photos with ImageMagick and cjpeg), and into folder when given and not
// empty; only those whose names match pattern when given, with the first.
// Each is timed on every route in turn, round after round, and the median
// printed with its ratio to the first picture's on the same route: a
// 12-megapixel progressive phone photo at quality 85. Then the peak memory
// of a process showing it on the chosen route, by route the costliest
// ordinary photo shown and the costliest other picture shown, as a multiple
// of that photo, and the same by peak memory on the chosen route. (The
// banner downloads no picture over 4 MiB, and its route refuses larger ones
// as soon as their markers tell it.)

#include "ad.h"
#include "dialogframe.h"
#include "jpegcost.h"
#include "mreader.h"
#include "readpicture.h"
#include "ordinaryphotos.h"
#include "screenfit.h"
#include "testpictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <jpeglib.h>
#include <sys/resource.h>

namespace {

// Colour pictures are sampled 4:2:0 unless Full (4:4:4) or SharedId (the
// first two components of one id, sampled 1x1 and 3x3, the third 1x1); Cmyk
// ones, of four components (with Adobe's segment), 4:4:4.
enum Coding { Baseline = 0, Progressive = 1, Arithmetic = 2, Gray = 4, Full = 8, Cmyk = 16, SharedId = 32 };

struct Scan
{
    QVector<int> components;
    int ss;
    int se;
    int ah;
    int al;
};

// A compressor writing into memory.
struct Writer
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    unsigned char *out = nullptr;
    unsigned long size = 0;

    Writer(int width, int height, int coding)
    {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = coding & Gray ? 1 : coding & Cmyk ? 4 : 3;
        info.in_color_space = coding & Gray ? JCS_GRAYSCALE : coding & Cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&info);
        info.arith_code = coding & Arithmetic ? TRUE : FALSE;
        info.optimize_coding = coding & Arithmetic ? FALSE : TRUE;
        sampling(coding);
    }
    // Sets the sampling and ids coding asks for, after the colour space.
    void sampling(int coding)
    {
        if (coding & (Full | SharedId)) {
            info.comp_info[0].h_samp_factor = 1;
            info.comp_info[0].v_samp_factor = 1;
        }
        if (coding & SharedId) {
            info.comp_info[1].h_samp_factor = 3;
            info.comp_info[1].v_samp_factor = 3;
            info.comp_info[1].component_id = info.comp_info[0].component_id;
        }
    }
    ~Writer()
    {
        jpeg_destroy_compress(&info);
        free(out);
    }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char *>(out), int(size)); }
};

// A camera-like photo (testpictures' photo).
QByteArray photo(int width, int height, int coding, int quality = 92)
{
    const QImage image =
        testpictures::photo(width, height, coding & Gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    Writer writer(width, height, coding);
    jpeg_set_quality(&writer.info, quality, TRUE);
    if (coding & Progressive)
        jpeg_simple_progression(&writer.info);
    jpeg_start_compress(&writer.info, TRUE);
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[1] = {const_cast<JSAMPLE *>(image.constScanLine(y))};
        jpeg_write_scanlines(&writer.info, rows, 1);
    }
    jpeg_finish_compress(&writer.info);
    return writer.bytes();
}

void setscript(jpeg_compress_struct &info, const QVector<Scan> &script, std::vector<jpeg_scan_info> &scans)
{
    for (const Scan &scan : script) {
        jpeg_scan_info one{};
        one.comps_in_scan = scan.components.size();
        for (int i = 0; i < scan.components.size(); ++i)
            one.component_index[i] = scan.components.at(i);
        one.Ss = scan.ss;
        one.Se = scan.se;
        one.Ah = scan.ah;
        one.Al = scan.al;
        scans.push_back(one);
    }
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
}

// What each block holds: nothing, only its last coefficient, every
// coefficient 1 or -1 (the most coefficients a byte of data can hold),
// every coefficient 1000 or -1000, or every coefficient -2 to 2 (its last
// bits at random).
enum Fill { Empty, LastSet, Dense, Large, Small };

// A picture written coefficient by coefficient, in the scans of script
// (one sequential scan when empty), every block filled as fill says; its
// scans decode the coefficients set one by one.
QByteArray coefficients(int width, int height, int coding, const QVector<Scan> &script, Fill fill)
{
    Writer writer(width, height, coding);
    if (!(coding & (Gray | Cmyk))) {
        jpeg_set_colorspace(&writer.info, JCS_YCbCr);
        writer.sampling(coding);
    }
    std::vector<jpeg_scan_info> scans;
    setscript(writer.info, script, scans);
    const auto common = reinterpret_cast<j_common_ptr>(&writer.info);
    int hmax = 1;
    int vmax = 1;
    for (int c = 0; c < writer.info.num_components; ++c) {
        hmax = std::max(hmax, writer.info.comp_info[c].h_samp_factor);
        vmax = std::max(vmax, writer.info.comp_info[c].v_samp_factor);
    }
    jvirt_barray_ptr arrays[MAX_COMPONENTS] = {};
    QVector<QSize> blocks;
    for (int c = 0; c < writer.info.num_components; ++c) {
        const int h = writer.info.comp_info[c].h_samp_factor;
        const int v = writer.info.comp_info[c].v_samp_factor;
        const int across = (width * h + 8 * hmax - 1) / (8 * hmax);
        const int down = (height * v + 8 * vmax - 1) / (8 * vmax);
        blocks.append(QSize((across + h - 1) / h * h, (down + v - 1) / v * v));
        arrays[c] = writer.info.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, JDIMENSION(blocks.last().width()),
                                                         JDIMENSION(blocks.last().height()), JDIMENSION(v));
    }
    jpeg_write_coefficients(&writer.info, arrays);
    QRandomGenerator signs(7);
    for (int c = 0; c < writer.info.num_components; ++c) {
        for (int y = 0; y < blocks.at(c).height(); ++y) {
            JBLOCKARRAY row = writer.info.mem->access_virt_barray(common, arrays[c], JDIMENSION(y), 1, TRUE);
            for (int x = 0; x < blocks.at(c).width(); ++x) {
                std::fill(std::begin(row[0][x]), std::end(row[0][x]), JCOEF(0));
                row[0][x][DCTSIZE2 - 1] = fill == LastSet ? 1 : 0;
                if (fill == Small) {
                    for (JCOEF &coefficient : row[0][x])
                        coefficient = JCOEF(signs.bounded(5) - 2);
                }
                if (fill == Dense || fill == Large) {
                    const JCOEF magnitude = fill == Dense ? 1 : 1000;
                    for (JCOEF &coefficient : row[0][x])
                        coefficient = signs.bounded(2) ? magnitude : JCOEF(-magnitude);
                }
            }
        }
    }
    jpeg_finish_compress(&writer.info);
    return writer.bytes();
}

// The JPEG with its scans from index to the last repeated in turn, each
// with the tables before the next, until it has scans scans, as no encoder
// writes them and the decoder takes them.
QByteArray repeated(const QByteArray &bytes, int index, int scans)
{
    QVector<int> starts;
    for (int at = bytes.indexOf("\xFF\xDA"); at >= 0; at = bytes.indexOf("\xFF\xDA", at + 2))
        starts.append(at);
    int end = starts.last() + 2;
    while (end + 1 < bytes.size()
           && !(uchar(bytes[end]) == 0xFF && bytes[end + 1] != 0 && (uchar(bytes[end + 1]) & 0xF8) != 0xD0))
        ++end;
    QByteArray more;
    for (int scan = index; starts.size() + (scan - index) < scans; ++scan) {
        const int at = index + (scan - index) % (starts.size() - index);
        more += bytes.mid(starts.at(at), (at + 1 < starts.size() ? starts.at(at + 1) : end) - starts.at(at));
    }
    return bytes.left(end) + more + bytes.mid(end);
}

// The DC of every component, in one scan.
Scan dcscan(int components)
{
    QVector<int> all;
    for (int c = 0; c < components; ++c)
        all.append(c);
    return {all, 0, 0, 0, 0};
}

// The DC of every component in one scan, then scans - 1 luma coefficients
// one by one.
QVector<Scan> narrowscans(int components, int scans)
{
    QVector<Scan> script{dcscan(components)};
    for (int k = 1; script.size() < scans; ++k) {
        // Two steps for the first coefficients where 63 are too few.
        if (script.size() + (DCTSIZE2 - k) < scans) {
            script.append({{0}, k, k, 0, 1});
            script.append({{0}, k, k, 1, 0});
        } else {
            script.append({{0}, k, k, 0, 0});
        }
    }
    return script;
}

// The DC of every component to its last bit but one, then refined.
QVector<Scan> dcrefined(int components)
{
    Scan first = dcscan(components);
    first.al = 1;
    Scan refinement = dcscan(components);
    refinement.ah = 1;
    return {first, refinement};
}

// A picture of width x height whose DC is refined until it has scans
// scans: each runs through every block for a bit of data a block.
QByteArray dcrefinements(int width, int height, int coding, int scans)
{
    const int components = coding & Gray ? 1 : coding & Cmyk ? 4 : 3;
    return repeated(coefficients(width, height, coding, dcrefined(components), Small), 1, scans);
}

// A picture of side x side whose first two components share an id (SharedId):
// the DC of those two in one scan and of the third, then the first refined
// until it has scans scans, ten blocks an MCU.
QByteArray sharedids(int side, int scans)
{
    const QVector<Scan> script{{{0, 1}, 0, 0, 0, 1}, {{2}, 0, 0, 0, 0}, {{0, 1}, 0, 0, 1, 0}};
    return repeated(coefficients(side, side, Progressive | SharedId, script, Small), 2, scans);
}

// The DC of every component, then the first AC coefficient of each
// component to its last bit but one, then refined: the refinements repeat
// from index 1 + 2 * components.
QVector<Scan> firstacrefined(int components)
{
    QVector<Scan> script{dcscan(components)};
    for (int c = 0; c < components; ++c)
        script.append({{c}, 1, 1, 0, 1});
    for (int c = 0; c < components; ++c)
        script.append({{c}, 1, 1, 1, 0});
    return script;
}

// A picture of side x side of components (gray or 4:4:4) whose first AC
// coefficient is refined a component a scan, in turn, until it has scans
// scans: each runs through the blocks of one component for almost no data.
QByteArray acrefinements(int side, int components, int scans)
{
    const int coding = Progressive | (components == 1 ? Gray : Full);
    return repeated(coefficients(side, side, coding, firstacrefined(components), Empty), 1 + components, scans);
}

// The DC, then every luma AC coefficient in one scan.
const QVector<Scan> fullband{{{0}, 0, 0, 0, 0}, {{0}, 1, 63, 0, 0}};
// The same with AC in two steps.
const QVector<Scan> refined{{{0}, 0, 0, 0, 0}, {{0}, 1, 63, 0, 1}, {{0}, 1, 63, 1, 0}};

// The DC of every component, then each component's AC coefficients down
// to bit bits, and refined a bit a scan.
QVector<Scan> approximations(int components, int bits)
{
    QVector<Scan> script{dcscan(components)};
    for (int c = 0; c < components; ++c) {
        script.append({{c}, 1, 63, 0, bits});
        for (int bit = bits; bit > 0; --bit)
            script.append({{c}, 1, 63, bit, bit - 1});
    }
    return script;
}

// Noise at quality 100, in the scans of script (libjpeg's own when
// empty): the densest data an encoder writes from pixels.
QByteArray noise(int width, int height, int coding, const QVector<Scan> &script = {})
{
    Writer writer(width, height, coding);
    jpeg_set_quality(&writer.info, 100, TRUE);
    if (script.isEmpty() && coding & Progressive)
        jpeg_simple_progression(&writer.info);
    std::vector<jpeg_scan_info> scans;
    setscript(writer.info, script, scans);
    jpeg_start_compress(&writer.info, TRUE);
    QRandomGenerator random(7);
    std::vector<quint32> row((size_t(width) * size_t(writer.info.input_components) + 3) / 4);
    for (int y = 0; y < height; ++y) {
        random.fillRange(row.data(), qsizetype(row.size()));
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE *>(row.data())};
        jpeg_write_scanlines(&writer.info, rows, 1);
    }
    jpeg_finish_compress(&writer.info);
    return writer.bytes();
}

// The largest square picture read, not refused: 2^27 pixels.
const int maxside = 11584;
// The most scans a picture read may have.
const int maxscans = 100;

JpegCost cost(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return jpegcost(&buffer, maxscans);
}

// The picture make draws for the largest n up to most, a multiple of step,
// of which used says no more than 1: how much of a limit its bytes take.
// What it takes grows about as a line in n to the power given: the first
// guess comes from a small picture, the second from the line through both.
QByteArray largest(const std::function<QByteArray(int)> &make, int step, double power, int most,
                   const std::function<double(const QByteArray &)> &used)
{
    const auto within = [step, most](double n) { return qBound(step, int(n) / step * step, most); };
    const int probe = 16 * step;
    const double probed = used(make(probe));
    int n = within(probe * std::pow(1 / probed, 1 / power));
    QByteArray bytes = make(n);
    double taken = used(bytes);
    const double x0 = std::pow(probe, power);
    const double x1 = std::pow(n, power);
    if (n != probe && taken != probed) {
        const int second = within(std::pow(std::max(x0, x1 + (1 - taken) * (x1 - x0) / (taken - probed)), 1 / power));
        if (second != n) {
            n = second;
            bytes = make(n);
            taken = used(bytes);
        }
    }
    // Down to the least, which may take more than the limit all the same.
    for (; taken > 1 && n > step; taken = used(bytes)) {
        n -= step;
        bytes = make(n);
    }
    return bytes;
}

// The banner downloads no picture of more bytes.
const int bannerbytes = 4 * 1024 * 1024;

// The largest square picture of side a multiple of 16 that make draws in
// no more than bannerbytes.
QByteArray banneronly(const std::function<QByteArray(int)> &make)
{
    return largest(make, 16, 2, maxside, [](const QByteArray &bytes) { return double(bytes.size()) / bannerbytes; });
}

// The picture make draws for the largest n up to most, a multiple of step,
// whose work stays within the budget of limits and whose coefficients and
// bytes within their caps; its work grows as n to the power given.
QByteArray atbudget(const std::function<QByteArray(int)> &make, int step, double power, int most,
                    const PictureLimits &limits)
{
    return largest(make, step, power, most, [&limits](const QByteArray &bytes) {
        const JpegCost walked = cost(bytes);
        const double coefficients = double(walked.coefficientbytes) / limits.coefficientbytes;
        const double taken = std::max(double(pricedwork(walked, limits)) / limits.work, double(walked.bytes) / limits.bytes);
        // Coefficients at their cap take none of the rest.
        return coefficients > 1 ? std::max(coefficients, taken) : taken;
    });
}

// The largest square picture of side a multiple of 16 within the bounds of
// limits.
QByteArray sideatbudget(const std::function<QByteArray(int)> &make, const PictureLimits &limits)
{
    return atbudget(make, 16, 2, maxside, limits);
}

// The picture of the most scans make draws within the bounds of limits.
QByteArray scansatbudget(const std::function<QByteArray(int)> &make, const PictureLimits &limits)
{
    return atbudget(make, 1, 1, maxscans, limits);
}

// The phone photo all are measured against, the photos a picture a user
// picks must show, other camera-like photos, and pictures made to cost.
enum Kind { Phone, Goal, Photo, Crafted };

struct Picture
{
    QByteArray name;
    Kind kind;
    std::function<QByteArray()> make;
};

// The largest side, a multiple of 16, of a square picture of samples a
// pixel (1 gray, 1.5 at 4:2:0, 3 at 4:4:4) whose coefficients fit the cap
// of limits.
int sidewithin(const PictureLimits &limits, double samples)
{
    return qMin(maxside, int(std::sqrt(double(limits.coefficientbytes) / (2 * samples))) / 16 * 16);
}

// A gray picture of side x side, its DC and full band, then that band
// refined until it has scans scans.
QByteArray grayrefinements(int side, int scans)
{
    return repeated(coefficients(side, side, Progressive | Gray, refined, Empty), 2, scans);
}

// A gray picture of side x side in scans narrow scans.
QByteArray grayscans(int side, int scans)
{
    return coefficients(side, side, Progressive | Gray, narrowscans(1, scans), Empty);
}

// The pictures made to cost the most within the bounds of limits on route:
// dense data as large as its work budget takes, scans of every coefficient,
// and narrow scans of the most coefficients it holds, gray and 4:4:4.
QVector<Picture> atbudget(const char *route, const PictureLimits &limits)
{
    const QByteArray at = QByteArray(", at the ") + route + " budget";
    const int grayside = sidewithin(limits, 1);
    const int fullside = sidewithin(limits, 3);
    // A luma sample a pixel, and a ninth for each of the other two.
    const int sharedside = sidewithin(limits, 11.0 / 9);
    const auto sides = [limits](Coding coding, Fill fill, const QVector<Scan> &script) {
        return sideatbudget([=](int side) { return coefficients(side, side, coding, script, fill); }, limits);
    };
    const auto noises = [limits](int coding, const QVector<Scan> &script) {
        return sideatbudget([=](int side) { return noise(side, side, coding, script); }, limits);
    };
    const auto scans = [limits](const std::function<QByteArray(int)> &make) { return scansatbudget(make, limits); };
    const QString side = QStringLiteral(" %1x%1");
    return {
        {"+-1 baseline" + at, Crafted, [=] { return sides(Baseline, Dense, {}); }},
        {"+-1, 4 scans" + at, Crafted, [=] { return sides(Progressive, Dense, approximations(3, 0)); }},
        {"noise 4:2:0 baseline" + at, Crafted, [=] { return noises(Baseline, {}); }},
        {"noise 4:4:4 baseline" + at, Crafted, [=] { return noises(Full, {}); }},
        {"noise 4:4:4 progressive" + at, Crafted, [=] { return noises(Progressive | Full, {}); }},
        {"noise 4:2:0 progressive" + at, Crafted, [=] { return noises(Progressive, {}); }},
        {"noise, 19 approximations" + at, Crafted, [=] { return noises(Progressive, approximations(3, 5)); }},
        {"gray 4096x4096, full refinements" + at, Crafted,
         [=] { return scans([](int n) { return grayrefinements(4096, n); }); }},
        {"gray" + side.arg(grayside).toLatin1() + ", full refinements" + at, Crafted,
         [=] { return scans([=](int n) { return grayrefinements(grayside, n); }); }},
        {"gray" + side.arg(grayside).toLatin1() + ", scans" + at, Crafted,
         [=] { return scans([=](int n) { return grayscans(grayside, n); }); }},
        {"4:4:4" + side.arg(fullside).toLatin1() + ", scans" + at, Crafted, [=] {
             return scans([=](int n) { return coefficients(fullside, fullside, Progressive | Full, narrowscans(3, n), Empty); });
         }},
        {"repeated ids" + side.arg(sharedside).toLatin1() + ", DC refinements" + at, Crafted,
         [=] { return scans([=](int n) { return sharedids(sharedside, n); }); }},
        {"gray" + side.arg(grayside).toLatin1() + ", DC refinements" + at, Crafted,
         [=] { return scans([=](int n) { return dcrefinements(grayside, grayside, Progressive | Gray, n); }); }},
        {"4:4:4" + side.arg(fullside).toLatin1() + ", DC refinements" + at, Crafted,
         [=] { return scans([=](int n) { return dcrefinements(fullside, fullside, Progressive | Full, n); }); }},
        {"gray" + side.arg(grayside).toLatin1() + ", first AC refinements" + at, Crafted,
         [=] { return scans([=](int n) { return acrefinements(grayside, 1, n); }); }},
        {"4:4:4" + side.arg(fullside).toLatin1() + ", first AC refinements in turn" + at, Crafted,
         [=] { return scans([=](int n) { return acrefinements(fullside, 3, n); }); }},
    };
}

// The pictures made to cost the most within the bounds of limits on route
// and its bytes (the banner's download, a stored picture, the bytes a chosen
// one's decoder may read): DC refinements at its coefficient cap, and those
// of repeated ids, behind empty restart interval segments or markers of no
// segment to those bytes, within its work budget.
QVector<Picture> padded(const char *route, const PictureLimits &limits, qint64 bytes)
{
    const QByteArray to = QByteArray(" to the ") + route + " bytes cap, at its budget";
    const int fullside = sidewithin(limits, 3);
    const int sharedside = sidewithin(limits, 11.0 / 9);
    // 4:4:4 of the most coefficients limits let through: 8192x6144, as a
    // camera's, where they may.
    const bool camera = qint64(8192) * 6144 * 6 <= limits.coefficientbytes;
    const int width = camera ? 8192 : fullside;
    const int height = camera ? 6144 : fullside;
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    // Padded to the bytes whatever its scans, a picture's work decides, unless
    // they are too few for its scans.
    const auto used = [=](const QByteArray &picture) {
        return picture.size() > bytes ? 2 : double(pricedwork(cost(picture), limits)) / limits.work;
    };
    // Behind markers to the bytes, or behind as many segments of marker as
    // are kept, beside the picture's own.
    const auto behind = [=](const QByteArray &marker, const std::function<QByteArray(int)> &make) {
        const qint64 to = marker.size() > 6 ? qMin(bytes, qint64(limits.segments - 2) * marker.size()) : bytes;
        return [=] {
            return largest([=](int n) { return testpictures::markedjpeg(make(n), to, marker); }, 1, 1, maxscans, used);
        };
    };
    const int grayside = sidewithin(limits, 1);
    const auto refinements = [=](int n) { return dcrefinements(width, height, Progressive | Full, n); };
    const auto shared = [=](int n) { return sharedids(sharedside, n); };
    const QByteArray restarts = testpictures::emptyrestarts();
    const QByteArray tem("\xFF\x01", 2);
    const QByteArray gray = "gray " + QByteArray::number(grayside);
    // An application segment the reader keeps, and one it passes over, of 64 KiB.
    const QByteArray kept = QByteArray::fromHex("ffe1ffff") + QByteArray(65533, 'x');
    const QByteArray passed = QByteArray::fromHex("ffefffff") + QByteArray(65533, 'x');
    const QByteArray comment = QByteArray::fromHex("fffeffff") + QByteArray(65533, 'c');
    return {
        {"4:4:4 " + size.toLatin1() + ", DC refinements behind 64 KiB APP1 segments" + to, Crafted, behind(kept, refinements)},
        {"4:4:4 " + size.toLatin1() + ", DC refinements behind 64 KiB APP15 segments" + to, Crafted, behind(passed, refinements)},
        {"4:4:4 " + size.toLatin1() + ", DC refinements behind 64 KiB comments" + to, Crafted, behind(comment, refinements)},
        {"4:4:4 " + size.toLatin1() + ", DC refinements behind empty DRI segments" + to, Crafted, behind(restarts, refinements)},
        {"4:4:4 " + size.toLatin1() + ", DC refinements behind TEM markers" + to, Crafted, behind(tem, refinements)},
        {"repeated ids " + QByteArray::number(sharedside) + ", DC refinements behind empty DRI segments" + to, Crafted,
         behind(restarts, shared)},
        {gray + ", full refinements behind TEM markers" + to, Crafted,
         behind(tem, [=](int n) { return grayrefinements(grayside, n); })},
        {gray + ", scans behind TEM markers" + to, Crafted, behind(tem, [=](int n) { return grayscans(grayside, n); })},
    };
}

// The pictures made to cost the most within the bounds a picture a user
// picks has beyond those of the other routes: markers of no segment to its
// bytes cap, and 64 KiB comments to its cap on DC refinements at its budget
// and beside its coefficient cap.
QVector<Picture> chosenonly()
{
    const PictureLimits limits = ChosenPictureLimits;
    const auto scans = [limits](const std::function<QByteArray(int)> &make) { return scansatbudget(make, limits); };
    // Comments of 64 KiB beside the JFIF or Adobe segment, to the cap.
    const auto commented = [limits](const QByteArray &bytes) {
        return testpictures::commentedjpeg(bytes, limits.segments - 1, 65533);
    };
    return {
        {"4:4:4 8192x6144, DC refinements at the chosen budget", Crafted,
         [=] { return scans([=](int n) { return dcrefinements(8192, 6144, Progressive | Full, n); }); }},
        {"4:4:4 8192x6144, DC refinements and 64 KiB comments at the chosen budget", Crafted,
         [=] { return scans([=](int n) { return commented(dcrefinements(8192, 6144, Progressive | Full, n)); }); }},
        {"CMYK 6144x6144, DC refinements and 64 KiB comments at the chosen budget", Crafted,
         [=] { return scans([=](int n) { return commented(dcrefinements(6144, 6144, Progressive | Cmyk, n)); }); }},
        {"markers to the chosen bytes cap", Crafted,
         [=] { return testpictures::markedjpeg(testpictures::manyscansjpeg(1, 64), limits.bytes); }},
        // Comments beside its JFIF segment.
        {"64 KiB comments to the chosen cap, coefficients to theirs", Crafted, [=] {
             return testpictures::commentedjpeg(testpictures::progressivebomb(sidewithin(limits, 1.5)),
                                                limits.segments - 1, 65533);
         }},
    };
}

// Pictures that cost past the chosen budget: of DC refinements to 100 scans,
// with 64 KiB comments to the cap, and of 11 DC scans with those comments.
QVector<Picture> pastchosen()
{
    const auto commented = [](int width, int height, int coding, int scans, int comments) {
        return testpictures::commentedjpeg(dcrefinements(width, height, coding, scans), comments, 65533);
    };
    return {
        {"4:4:4 8192x6144, DC refinements to 100 scans", Crafted,
         [=] { return dcrefinements(8192, 6144, Progressive | Full, 100); }},
        {"4:4:4 8192x6144, DC refinements to 100 scans, 511 64 KiB comments", Crafted,
         [=] { return commented(8192, 6144, Progressive | Full, 100, 511); }},
        {"CMYK 6144x6144, DC refinements to 100 scans", Crafted,
         [=] { return dcrefinements(6144, 6144, Progressive | Cmyk, 100); }},
        {"4:4:4 8192x6144, DC refinements to 11 scans, 511 64 KiB comments", Crafted,
         [=] { return commented(8192, 6144, Progressive | Full, 11, 511); }},
    };
}

// Small pictures of many empty comments, which every route refuses.
QVector<Picture> emptycomments()
{
    QVector<Picture> all;
    for (const int comments : {5000, 20000, 100000}) {
        all.append({"400x300, " + QByteArray::number(comments) + " empty comments", Crafted,
                    [comments] { return testpictures::commentedjpeg(photo(400, 300, Baseline), comments); }});
    }
    return all;
}

// A 12-megapixel progressive phone photo at quality 85 first: the others
// are measured against it. Then camera photos, pictures the work budget
// refuses, pictures near it, pictures of the densest data within the
// banner's bytes and at the largest sizes the caps took before data
// counted, arithmetic-coded pictures, the photos a picture a user picks
// must show, and pictures made to cost the most within the bounds of the
// pictures stored and of those a user picks, its own among them.
QVector<Picture> pictures(OrdinaryPhotos &photos)
{
    QVector<Picture> all{
        {"phone 4000x3000 progressive, quality 85", Phone, [] { return photo(4000, 3000, Progressive, 85); }},
        {"camera 4000x3000 progressive", Photo, [] { return photo(4000, 3000, Progressive); }},
        {"camera 4000x3000 baseline", Photo, [] { return photo(4000, 3000, Baseline); }},
        {"camera 4000x3000 progressive, quality 95", Photo, [] { return photo(4000, 3000, Progressive, 95); }},
        {"camera 4000x3000 baseline, quality 95", Photo, [] { return photo(4000, 3000, Baseline, 95); }},
        {"camera 5760x3840 progressive", Photo, [] { return photo(5760, 3840, Progressive); }},
        {"camera 5760x3840 progressive, quality 95", Photo, [] { return photo(5760, 3840, Progressive, 95); }},
        {"camera 6000x4000 baseline", Photo, [] { return photo(6000, 4000, Baseline); }},
        {"camera 6000x4000 baseline, quality 95", Photo, [] { return photo(6000, 4000, Baseline, 95); }},
        {"camera 11584x11584 baseline", Photo, [] { return photo(11584, 11584, Baseline); }},
        {"camera 4000x3000 arithmetic", Photo, [] { return photo(4000, 3000, Arithmetic); }},
        {"camera 4000x3000 progressive arithmetic", Photo, [] { return photo(4000, 3000, Progressive | Arithmetic); }},
        {"gray 5792x5792 progressive", Photo, [] { return photo(5792, 5792, Progressive | Gray); }},
        {"phone 4000x3000 progressive, quality 85, with metadata", Photo,
         [] { return testpictures::metadatajpeg(photo(4000, 3000, Progressive, 85)); }},
        {"camera 6000x4000 baseline, quality 95, with 4 MB of extended XMP", Photo,
         [] { return testpictures::metadatajpeg(photo(6000, 4000, Baseline, 95), 4000000); }},
        {"camera 6000x4000 progressive, quality 92, with 4 MB of extended XMP", Photo,
         [] { return testpictures::metadatajpeg(photo(6000, 4000, Progressive), 4000000); }},
        {"400x300 with 4 MB of extended XMP", Photo,
         [] { return testpictures::metadatajpeg(photo(400, 300, Baseline), 4000000); }},
        {"arithmetic 4720x4720, 100 scans", Crafted,
         [] { return coefficients(4720, 4720, Progressive | Arithmetic, narrowscans(3, 100), Empty); }},
        {"gray 5792x5792, 100 scans", Crafted,
         [] { return coefficients(5792, 5792, Progressive | Gray, narrowscans(1, 100), Empty); }},
        {"arithmetic gray 5792x5792, 99 full scans", Crafted,
         [] { return repeated(coefficients(5792, 5792, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 100); }},
        {"gray 5792x5792, 98 full refinements", Crafted,
         [] { return repeated(coefficients(5792, 5792, Progressive | Gray, refined, Empty), 2, 100); }},
        {"arithmetic baseline gray 11584x11584", Crafted, [] { return coefficients(11584, 11584, Arithmetic | Gray, {}, LastSet); }},
        {"gray 5792x5792, 30 scans", Crafted,
         [] { return coefficients(5792, 5792, Progressive | Gray, narrowscans(1, 30), Empty); }},
        {"arithmetic gray 5792x5792, 10 scans", Crafted,
         [] { return coefficients(5792, 5792, Progressive | Arithmetic | Gray, narrowscans(1, 10), Empty); }},
        {"arithmetic gray 4096x4096, 4 full scans", Crafted,
         [] { return repeated(coefficients(4096, 4096, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 5); }},
        {"gray 4096x4096, 11 full refinements", Crafted,
         [] { return repeated(coefficients(4096, 4096, Progressive | Gray, refined, Empty), 2, 13); }},
        {"arithmetic baseline gray 8192x8192", Crafted, [] { return coefficients(8192, 8192, Arithmetic | Gray, {}, LastSet); }},
        {"banner noise 4:4:4 baseline", Crafted, [] { return banneronly([](int side) { return noise(side, side, Full); }); }},
        {"banner noise 4:2:0 baseline", Crafted, [] { return banneronly([](int side) { return noise(side, side, Baseline); }); }},
        {"banner noise 4:4:4 progressive", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Full); }); }},
        {"banner noise 4:2:0 progressive", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Progressive); }); }},
        {"banner noise, 19 approximations", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Progressive, approximations(3, 5)); }); }},
        {"banner noise 4:4:4 arithmetic", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Arithmetic | Full); }); }},
        {"banner noise 4:2:0 arithmetic", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Arithmetic); }); }},
        {"banner noise 4:4:4 arithmetic progressive", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Arithmetic | Full); }); }},
        {"banner noise 4:2:0 arithmetic progressive", Crafted,
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Arithmetic); }); }},
        {"banner +-1 baseline", Crafted,
         [] { return banneronly([](int side) { return coefficients(side, side, Baseline, {}, Dense); }); }},
        {"banner +-1, 4 scans", Crafted,
         [] { return banneronly([](int side) { return coefficients(side, side, Progressive, approximations(3, 0), Dense); }); }},
        {"banner +-1 arithmetic", Crafted,
         [] { return banneronly([](int side) { return coefficients(side, side, Arithmetic, {}, Dense); }); }},
        {"banner +-1000 arithmetic gray progressive", Crafted,
         [] {
             return banneronly([](int side) { return coefficients(side, side, Progressive | Arithmetic | Gray, {}, Large); });
         }},
        {"+-1000 arithmetic gray progressive 1600x1600", Crafted,
         [] { return coefficients(1600, 1600, Progressive | Arithmetic | Gray, {}, Large); }},
        {"+-1000 gray progressive 1600x1600", Crafted, [] { return coefficients(1600, 1600, Progressive | Gray, {}, Large); }},
        {"banner +-1000 gray progressive", Crafted,
         [] { return banneronly([](int side) { return coefficients(side, side, Progressive | Gray, {}, Large); }); }},
        {"noise 4:4:4 baseline 8456x8456", Crafted, [] { return noise(8456, 8456, Full); }},
        {"noise 4:2:0 baseline 11584x11584", Crafted, [] { return noise(11584, 11584, Baseline); }},
        {"noise 4:4:4 progressive 3344x3344", Crafted, [] { return noise(3344, 3344, Progressive | Full); }},
        {"noise 4:2:0 progressive 4720x4720", Crafted, [] { return noise(4720, 4720, Progressive); }},
        {"noise 4720x4720, 19 approximations", Crafted, [] { return noise(4720, 4720, Progressive, approximations(3, 5)); }},
        {"noise 4:4:4 arithmetic 4880x4880", Crafted, [] { return noise(4880, 4880, Arithmetic | Full); }},
        {"noise 4:2:0 arithmetic 6896x6896", Crafted, [] { return noise(6896, 6896, Arithmetic); }},
        {"noise 4:4:4 arithmetic progressive 2920x2920", Crafted, [] { return noise(2920, 2920, Progressive | Arithmetic | Full); }},
        {"noise 4:2:0 arithmetic progressive 3856x3856", Crafted, [] { return noise(3856, 3856, Progressive | Arithmetic); }},
        {"+-1 baseline 11584x11584", Crafted, [] { return coefficients(11584, 11584, Baseline, {}, Dense); }},
        {"+-1 arithmetic 6896x6896", Crafted, [] { return coefficients(6896, 6896, Arithmetic, {}, Dense); }},
        {"+-1 arithmetic 3760x3760", Crafted, [] { return coefficients(3760, 3760, Arithmetic, {}, Dense); }},
        {"+-1 arithmetic 3696x3696, 4 scans", Crafted,
         [] { return coefficients(3696, 3696, Progressive | Arithmetic, approximations(3, 0), Dense); }},
        {"noise 4:2:0 arithmetic 1472x1472", Crafted, [] { return noise(1472, 1472, Arithmetic); }},
        {"arithmetic gray 4096x4096, 7 full scans", Crafted,
         [] { return repeated(coefficients(4096, 4096, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 8); }},
        {"arithmetic baseline gray 11184x11184", Crafted, [] { return coefficients(11184, 11184, Arithmetic | Gray, {}, LastSet); }},
    };
    for (const OrdinaryPhotos::Photo &photo : OrdinaryPhotos::goals())
        all.append({photo.name, Goal, [&photos, photo] { return photos.bytes(photo); }});
    return all + atbudget("stored", StoredPictureLimits) + atbudget("chosen", ChosenPictureLimits)
        + padded("banner", BannerPictureLimits, bannerbytes) + padded("stored", StoredPictureLimits, MReader::byteslimit)
        + padded("chosen", ChosenPictureLimits, ChosenPictureLimits.bytes) + chosenonly() + pastchosen() + emptycomments();
}

// The banner's frame on the largest window.
QSize bannerframe()
{
    const float scale = ScreenFit::choose(QSize(1920, 1080), 570).scale;
    return QSize(DialogFrame::scaled(scale, 712), DialogFrame::scaled(scale, 150));
}

// Whether the banner hands out picture one from its folder; no network is reached.
bool banner(const QString &folder)
{
    ad shown(nullptr, QStringLiteral("http://127.0.0.1:9"), folder);
    shown.setshown(bannerframe());
    QMetaObject::invokeMethod(&shown, "setokone");
    shown.getone();
    // Picture one has no link of its own; the default comes with the maker's.
    return shown.getlink().isEmpty();
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A way a picture file is shown: whether it is.
struct Route
{
    const char *name;
    std::function<bool(const QString &)> shows;
};

// The banner takes picture one; the pictures the programs stored are read
// whole (from their bytes, as readpicture reads them); a picture a user
// picks is read as the bookmaker's choosers and generation read it, no
// larger than the 400x300 it stores.
const QVector<Route> routes{
    {"banner", [](const QString &path) { return banner(QFileInfo(path).path()); }},
    {"stored", [](const QString &path) { return !readpicture(path, StoredPictureLimits).isNull(); }},
    {"chosen", [](const QString &path) { return !readpicture(path, ChosenPictureLimits, QSize(400, 300)).isNull(); }},
};
const int chosen = 2;

// jpegbench --peak route path: the peak resident megabytes of a process that
// shows the picture file on that route once.
int peak(int route, const QString &path)
{
    routes.at(route).shows(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss / 1024);
    return 0;
}

// The peak of another process of this program showing the picture file.
int peakof(int route, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--peak", QString::number(route), path});
    return child.waitForFinished(-1) ? child.readAllStandardOutput().trimmed().toInt() : -1;
}

// The phone photo, and the pictures whose names only matches.
QVector<Picture> matching(const QVector<Picture> &all, const QRegularExpression &only)
{
    QVector<Picture> found{all.first()};
    std::copy_if(all.begin() + 1, all.end(), std::back_inserter(found),
                 [&only](const Picture &picture) { return only.match(picture.name).hasMatch(); });
    return found;
}

// The costliest other picture shown, as a multiple of the photo's cost.
void printother(const QVector<Picture> &all, const QVector<double> &costs, int photo, int other, const char *unit)
{
    if (other >= 0)
        std::printf("       %s: %.1f %s (%.2fx)\n", all.at(other).name.constData(), costs[other], unit,
                    costs[other] / costs[photo]);
}

// The picture of kinds shown on route that costs the most, in time or
// memory: its index, or -1.
int costliest(const QVector<Picture> &all, const QVector<QVector<bool>> &shown, const QVector<double> &costs,
              int route, const QVector<Kind> &kinds)
{
    int found = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (shown[i][route] && kinds.contains(all.at(i).kind) && (found < 0 || costs[i] > costs[found]))
            found = i;
    }
    return found;
}
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--peak"))
        return peak(app.arguments().value(2).toInt(), app.arguments().value(3));
    const QStringList arguments = app.arguments();
    const int rounds = qMax(1, arguments.value(1, QStringLiteral("3")).toInt());
    const QString kept = arguments.value(2);
    const QRegularExpression only(arguments.value(3), QRegularExpression::CaseInsensitiveOption);
    QTemporaryDir dir;
    OrdinaryPhotos photos;
    const QVector<Picture> all = matching(pictures(photos), only);
    QVector<QString> paths;
    QVector<int> sizes;
    QVector<JpegCost> costs;
    for (int i = 0; i < all.size(); ++i) {
        const QString folder = dir.filePath(QString::number(i));
        paths.append(folder + QStringLiteral("/one.jpg"));
        const QString name = QString::fromLatin1(all.at(i).name).toLower().replace(QRegularExpression("[^a-z0-9]+"), "-");
        const QByteArray bytes = all.at(i).make();
        sizes.append(bytes.size());
        costs.append(cost(bytes));
        if (bytes.isEmpty() || !QDir().mkpath(folder) || !testpictures::write(paths.last(), bytes)
            || (!kept.isEmpty() && !testpictures::write(QDir(kept).filePath(name + ".jpg"), bytes))) {
            std::fprintf(stderr, "jpegbench: cannot make picture %s\n", all.at(i).name.constData());
            return 1;
        }
    }
    QVector<QVector<QVector<double>>> times(all.size(), QVector<QVector<double>>(routes.size()));
    QVector<QVector<bool>> shown(all.size(), QVector<bool>(routes.size()));
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < all.size(); ++i) {
            for (int r = 0; r < routes.size(); ++r) {
                QElapsedTimer clock;
                clock.start();
                shown[i][r] = routes.at(r).shows(paths.at(i));
                times[i][r].append(double(clock.nsecsElapsed()) / 1e6);
            }
        }
    }
    QVector<QVector<double>> medians(routes.size(), QVector<double>(all.size()));
    for (int i = 0; i < all.size(); ++i) {
        for (int r = 0; r < routes.size(); ++r)
            medians[r][i] = median(times[i][r]);
    }
    std::printf("its work in million steps as the banner and stored routes price it and as the chosen one "
                "does; the median ms of %d rounds, and its ratio to the first picture's on the same route; the "
                "peak resident MB of a process showing it on the chosen route\n",
                rounds);
    std::printf("%-58s %11s %9s %7s %7s %-11s %18s %18s %18s %6s\n", "picture", "size", "bytes", "Mwork",
                "Mchosen", "shown b s c", "banner", "stored", "chosen", "peak");
    QVector<double> peaks;
    for (int i = 0; i < all.size(); ++i) {
        const QSize size = costs.at(i).size;
        std::printf("%-58s %11s %9d %7.1f %7.1f", all.at(i).name.constData(),
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), sizes.at(i),
                    double(pricedwork(costs.at(i), StoredPictureLimits)) / 1e6,
                    double(pricedwork(costs.at(i), ChosenPictureLimits)) / 1e6);
        std::printf("  %s %s %s  ", shown[i][0] ? "y" : "n", shown[i][1] ? "y" : "n", shown[i][2] ? "y" : "n");
        for (int r = 0; r < routes.size(); ++r)
            std::printf(" %9.1f (%5.2fx)", medians[r][i], medians[r][i] / medians[r][0]);
        peaks.append(peakof(chosen, paths.at(i)));
        std::printf(" %6.0f\n", peaks.last());
    }
    std::printf("\nby route: the costliest goal or phone photo shown, and the costliest other picture shown "
                "as a multiple of it\n");
    for (int r = 0; r < routes.size(); ++r) {
        const int photo = costliest(all, shown, medians[r], r, {Phone, Goal});
        const int other = costliest(all, shown, medians[r], r, {Photo, Crafted});
        std::printf("%-6s %s: %.1f ms (%.2fx the phone photo)\n", routes.at(r).name, all.at(photo).name.constData(),
                    medians[r][photo], medians[r][photo] / medians[r][0]);
        printother(all, medians[r], photo, other, "ms");
    }
    const int photo = costliest(all, shown, peaks, chosen, {Phone, Goal});
    const int other = costliest(all, shown, peaks, chosen, {Photo, Crafted});
    std::printf("\npeak memory on the chosen route: the largest of a goal or phone photo shown, and of another "
                "picture shown as a multiple of it\n       %s: %.0f MB\n",
                all.at(photo).name.constData(), peaks[photo]);
    printother(all, peaks, photo, other, "MB");
    return 0;
}
