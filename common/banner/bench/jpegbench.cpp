// jpegbench [rounds] [folder]: how long one JPEG takes to decode on the
// banner route (as the banner takes picture one, at its frame on the largest
// window) and on the file route (a whole picture read from a file), for
// camera photos and for pictures made to cost the most the caps let
// through: the blocks of their scans, or the bytes of their entropy-coded
// data. The pictures are written here with libjpeg, and into folder when
// given; each is timed on both routes in turn, round after round, and the
// median printed with its ratio to the first picture's on the same route:
// a 12-megapixel progressive phone photo at quality 85. (The banner
// downloads no picture over 4 MiB; larger ones are timed on its route all
// the same.)

#include "ad.h"
#include "dialogframe.h"
#include "jpegcost.h"
#include "readpicture.h"
#include "screenfit.h"
#include "testpictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include <jpeglib.h>

namespace {

// Colour pictures are sampled 4:2:0 unless Full (4:4:4).
enum Coding { Baseline = 0, Progressive = 1, Arithmetic = 2, Gray = 4, Full = 8 };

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
        info.input_components = coding & Gray ? 1 : 3;
        info.in_color_space = coding & Gray ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&info);
        info.arith_code = coding & Arithmetic ? TRUE : FALSE;
        info.optimize_coding = coding & Arithmetic ? FALSE : TRUE;
        if (coding & Full) {
            info.comp_info[0].h_samp_factor = 1;
            info.comp_info[0].v_samp_factor = 1;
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
// coefficient 1 or -1 (the most coefficients a byte of data can hold), or
// every coefficient 1000 or -1000.
enum Fill { Empty, LastSet, Dense, Large };

// A picture written coefficient by coefficient, in the scans of script
// (one sequential scan when empty), every block filled as fill says; its
// scans decode the coefficients set one by one.
QByteArray coefficients(int width, int height, int coding, const QVector<Scan> &script, Fill fill)
{
    Writer writer(width, height, coding);
    if (!(coding & Gray))
        jpeg_set_colorspace(&writer.info, JCS_YCbCr);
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

// The JPEG with its scan at index repeated until it has scans scans, as no
// encoder writes them and the decoder takes them.
QByteArray repeated(const QByteArray &bytes, int index, int scans)
{
    QVector<int> starts;
    for (int at = bytes.indexOf("\xFF\xDA"); at >= 0; at = bytes.indexOf("\xFF\xDA", at + 2))
        starts.append(at);
    const int start = starts.at(index);
    int end = start + 2;
    while (end + 1 < bytes.size()
           && !(uchar(bytes[end]) == 0xFF && bytes[end + 1] != 0 && (uchar(bytes[end + 1]) & 0xF8) != 0xD0))
        ++end;
    return bytes.left(end) + bytes.mid(start, end - start).repeated(scans - starts.size()) + bytes.mid(end);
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

JpegCost cost(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return jpegcost(&buffer, 100);
}

// The picture make draws for the largest n, a multiple of step, of which
// used says no more than 1: how much of a limit its bytes take. The first
// guess comes from a small one, as what it takes grows as n to the power given.
QByteArray largest(const std::function<QByteArray(int)> &make, int step, double power,
                   const std::function<double(const QByteArray &)> &used)
{
    const int probe = 16 * step;
    int n = int(probe * std::pow(1 / used(make(probe)), 1 / power)) / step * step;
    QByteArray bytes = make(n);
    for (; used(bytes) > 1; bytes = make(n))
        n -= step;
    return bytes;
}

// The banner downloads no picture of more bytes.
const int bannerbytes = 4 * 1024 * 1024;

// The largest square picture of side a multiple of 16 that make draws in
// no more than bannerbytes.
QByteArray banneronly(const std::function<QByteArray(int)> &make)
{
    return largest(make, 16, 2, [](const QByteArray &bytes) { return double(bytes.size()) / bannerbytes; });
}

// The picture make draws for the largest n, a multiple of step, whose work
// stays within the budget and whose coefficients within their cap; its work
// grows as n to the power given.
QByteArray atbudget(const std::function<QByteArray(int)> &make, int step, double power)
{
    return largest(make, step, power, [](const QByteArray &bytes) {
        const JpegCost walked = cost(bytes);
        if (walked.coefficientbytes > 4 * MaxPicturePixels)
            return std::numeric_limits<double>::infinity();
        return double(walked.work) / MaxJpegWork;
    });
}

// The largest square picture of side a multiple of 16 whose work stays within the budget.
QByteArray sideatbudget(const std::function<QByteArray(int)> &make)
{
    return atbudget(make, 16, 2);
}

struct Picture
{
    const char *name;
    std::function<QByteArray()> make;
};

// A 12-megapixel progressive phone photo at quality 85 first: the others
// are measured against it. Then camera photos, pictures the work budget
// refuses, pictures near it, pictures of the densest data within the
// banner's bytes and at the largest sizes the caps took before data
// counted, arithmetic-coded pictures, and pictures of dense data as large
// as the budget takes.
QVector<Picture> pictures()
{
    return {
        {"phone 4000x3000 progressive, quality 85", [] { return photo(4000, 3000, Progressive, 85); }},
        {"camera 4000x3000 progressive", [] { return photo(4000, 3000, Progressive); }},
        {"camera 4000x3000 baseline", [] { return photo(4000, 3000, Baseline); }},
        {"camera 4000x3000 progressive, quality 95", [] { return photo(4000, 3000, Progressive, 95); }},
        {"camera 4000x3000 baseline, quality 95", [] { return photo(4000, 3000, Baseline, 95); }},
        {"camera 5760x3840 progressive", [] { return photo(5760, 3840, Progressive); }},
        {"camera 5760x3840 progressive, quality 95", [] { return photo(5760, 3840, Progressive, 95); }},
        {"camera 6000x4000 baseline", [] { return photo(6000, 4000, Baseline); }},
        {"camera 6000x4000 baseline, quality 95", [] { return photo(6000, 4000, Baseline, 95); }},
        {"camera 11584x11584 baseline", [] { return photo(11584, 11584, Baseline); }},
        {"camera 4000x3000 arithmetic", [] { return photo(4000, 3000, Arithmetic); }},
        {"camera 4000x3000 progressive arithmetic", [] { return photo(4000, 3000, Progressive | Arithmetic); }},
        {"gray 5792x5792 progressive", [] { return photo(5792, 5792, Progressive | Gray); }},
        {"arithmetic 4720x4720, 100 scans",
         [] { return coefficients(4720, 4720, Progressive | Arithmetic, narrowscans(3, 100), Empty); }},
        {"gray 5792x5792, 100 scans",
         [] { return coefficients(5792, 5792, Progressive | Gray, narrowscans(1, 100), Empty); }},
        {"arithmetic gray 5792x5792, 99 full scans",
         [] { return repeated(coefficients(5792, 5792, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 100); }},
        {"gray 5792x5792, 98 full refinements",
         [] { return repeated(coefficients(5792, 5792, Progressive | Gray, refined, Empty), 2, 100); }},
        {"arithmetic baseline gray 11584x11584", [] { return coefficients(11584, 11584, Arithmetic | Gray, {}, LastSet); }},
        {"gray 5792x5792, 30 scans",
         [] { return coefficients(5792, 5792, Progressive | Gray, narrowscans(1, 30), Empty); }},
        {"arithmetic gray 5792x5792, 10 scans",
         [] { return coefficients(5792, 5792, Progressive | Arithmetic | Gray, narrowscans(1, 10), Empty); }},
        {"arithmetic gray 4096x4096, 4 full scans",
         [] { return repeated(coefficients(4096, 4096, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 5); }},
        {"gray 4096x4096, 11 full refinements",
         [] { return repeated(coefficients(4096, 4096, Progressive | Gray, refined, Empty), 2, 13); }},
        {"arithmetic baseline gray 8192x8192", [] { return coefficients(8192, 8192, Arithmetic | Gray, {}, LastSet); }},
        {"banner noise 4:4:4 baseline", [] { return banneronly([](int side) { return noise(side, side, Full); }); }},
        {"banner noise 4:2:0 baseline", [] { return banneronly([](int side) { return noise(side, side, Baseline); }); }},
        {"banner noise 4:4:4 progressive",
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Full); }); }},
        {"banner noise 4:2:0 progressive",
         [] { return banneronly([](int side) { return noise(side, side, Progressive); }); }},
        {"banner noise, 19 approximations",
         [] { return banneronly([](int side) { return noise(side, side, Progressive, approximations(3, 5)); }); }},
        {"banner noise 4:4:4 arithmetic",
         [] { return banneronly([](int side) { return noise(side, side, Arithmetic | Full); }); }},
        {"banner noise 4:2:0 arithmetic",
         [] { return banneronly([](int side) { return noise(side, side, Arithmetic); }); }},
        {"banner noise 4:4:4 arithmetic progressive",
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Arithmetic | Full); }); }},
        {"banner noise 4:2:0 arithmetic progressive",
         [] { return banneronly([](int side) { return noise(side, side, Progressive | Arithmetic); }); }},
        {"banner +-1 baseline",
         [] { return banneronly([](int side) { return coefficients(side, side, Baseline, {}, Dense); }); }},
        {"banner +-1, 4 scans",
         [] { return banneronly([](int side) { return coefficients(side, side, Progressive, approximations(3, 0), Dense); }); }},
        {"banner +-1 arithmetic",
         [] { return banneronly([](int side) { return coefficients(side, side, Arithmetic, {}, Dense); }); }},
        {"banner +-1000 arithmetic gray progressive",
         [] {
             return banneronly([](int side) { return coefficients(side, side, Progressive | Arithmetic | Gray, {}, Large); });
         }},
        {"+-1000 arithmetic gray progressive 1600x1600",
         [] { return coefficients(1600, 1600, Progressive | Arithmetic | Gray, {}, Large); }},
        {"+-1000 gray progressive 1600x1600", [] { return coefficients(1600, 1600, Progressive | Gray, {}, Large); }},
        {"banner +-1000 gray progressive",
         [] { return banneronly([](int side) { return coefficients(side, side, Progressive | Gray, {}, Large); }); }},
        {"noise 4:4:4 baseline 8456x8456", [] { return noise(8456, 8456, Full); }},
        {"noise 4:2:0 baseline 11584x11584", [] { return noise(11584, 11584, Baseline); }},
        {"noise 4:4:4 progressive 3344x3344", [] { return noise(3344, 3344, Progressive | Full); }},
        {"noise 4:2:0 progressive 4720x4720", [] { return noise(4720, 4720, Progressive); }},
        {"noise 4720x4720, 19 approximations", [] { return noise(4720, 4720, Progressive, approximations(3, 5)); }},
        {"noise 4:4:4 arithmetic 4880x4880", [] { return noise(4880, 4880, Arithmetic | Full); }},
        {"noise 4:2:0 arithmetic 6896x6896", [] { return noise(6896, 6896, Arithmetic); }},
        {"noise 4:4:4 arithmetic progressive 2920x2920", [] { return noise(2920, 2920, Progressive | Arithmetic | Full); }},
        {"noise 4:2:0 arithmetic progressive 3856x3856", [] { return noise(3856, 3856, Progressive | Arithmetic); }},
        {"+-1 baseline 11584x11584", [] { return coefficients(11584, 11584, Baseline, {}, Dense); }},
        {"+-1 arithmetic 6896x6896", [] { return coefficients(6896, 6896, Arithmetic, {}, Dense); }},
        {"+-1 arithmetic 3760x3760", [] { return coefficients(3760, 3760, Arithmetic, {}, Dense); }},
        {"+-1 arithmetic 3696x3696, 4 scans",
         [] { return coefficients(3696, 3696, Progressive | Arithmetic, approximations(3, 0), Dense); }},
        {"noise 4:2:0 arithmetic 1472x1472", [] { return noise(1472, 1472, Arithmetic); }},
        {"arithmetic gray 4096x4096, 7 full scans",
         [] { return repeated(coefficients(4096, 4096, Progressive | Arithmetic | Gray, fullband, LastSet), 1, 8); }},
        {"arithmetic baseline gray 11184x11184", [] { return coefficients(11184, 11184, Arithmetic | Gray, {}, LastSet); }},
        {"+-1 baseline at the budget",
         [] { return sideatbudget([](int side) { return coefficients(side, side, Baseline, {}, Dense); }); }},
        {"+-1, 4 scans, at the budget", [] {
             return sideatbudget([](int side) { return coefficients(side, side, Progressive, approximations(3, 0), Dense); });
         }},
        {"noise 4:2:0 baseline at the budget",
         [] { return sideatbudget([](int side) { return noise(side, side, Baseline); }); }},
        {"noise 4:4:4 progressive at the budget",
         [] { return sideatbudget([](int side) { return noise(side, side, Progressive | Full); }); }},
        {"noise 4:2:0 progressive at the budget",
         [] { return sideatbudget([](int side) { return noise(side, side, Progressive); }); }},
        {"noise, 19 approximations, at the budget",
         [] { return sideatbudget([](int side) { return noise(side, side, Progressive, approximations(3, 5)); }); }},
        {"gray 4096x4096, full refinements to the budget", [] {
             return atbudget([](int scans) { return repeated(coefficients(4096, 4096, Progressive | Gray, refined, Empty), 2, scans); },
                             1, 1);
         }},
        {"gray 5792x5792, scans to the budget",
         [] { return atbudget([](int scans) { return coefficients(5792, 5792, Progressive | Gray, narrowscans(1, scans), Empty); }, 1, 1); }},
    };
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const QDir kept(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    QTemporaryDir dir;
    const QVector<Picture> all = pictures();
    QVector<QString> paths;
    QVector<int> sizes;
    QVector<JpegCost> costs;
    for (int i = 0; i < all.size(); ++i) {
        const QString folder = dir.filePath(QString::number(i));
        paths.append(folder + QStringLiteral("/one.jpg"));
        const QString name = QString::fromLatin1(all.at(i).name).replace(QRegularExpression("[^a-z0-9]+"), "-");
        const QByteArray bytes = all.at(i).make();
        sizes.append(bytes.size());
        costs.append(cost(bytes));
        if (!QDir().mkpath(folder) || !write(paths.last(), bytes)
            || (argc > 2 && !write(kept.filePath(name + ".jpg"), bytes))) {
            std::fprintf(stderr, "jpegbench: cannot write picture %s\n", all.at(i).name);
            return 1;
        }
    }
    const QVector<std::function<bool(const QString &)>> routes = {
        [](const QString &path) { return banner(QFileInfo(path).path()); },
        [](const QString &path) { return !readpicture(path).isNull(); }};
    QVector<QVector<QVector<double>>> times(all.size(), QVector<QVector<double>>(routes.size()));
    QVector<QVector<bool>> shown(all.size(), QVector<bool>(routes.size()));
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < all.size(); ++i) {
            for (int r = 0; r < routes.size(); ++r) {
                QElapsedTimer clock;
                clock.start();
                shown[i][r] = routes.at(r)(paths.at(i));
                times[i][r].append(double(clock.nsecsElapsed()) / 1e6);
            }
        }
    }
    std::printf("median ms of %d rounds, and its ratio to the first picture's on the same route\n", rounds);
    std::printf("%-45s %11s %9s %7s %-13s %18s %18s\n", "picture", "size", "bytes", "Mwork", "shown", "banner",
                "file");
    for (int i = 0; i < all.size(); ++i) {
        const QSize size = costs.at(i).size;
        std::printf("%-45s %11s %9d %7.1f %-3s %-9s", all.at(i).name,
                    qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())), sizes.at(i),
                    double(costs.at(i).work) / 1e6, shown[i][0] ? "yes" : "no", shown[i][1] ? "yes" : "no");
        for (int r = 0; r < routes.size(); ++r)
            std::printf(" %9.1f (%5.2fx)", median(times[i][r]), median(times[i][r]) / median(times[0][r]));
        std::printf("\n");
    }
    return 0;
}
