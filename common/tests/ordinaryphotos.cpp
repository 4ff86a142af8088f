/*
 * Makes test JPEG files on demand. file() names each photo by its size, quality, coding, sampling
 * and grain. On first use it has picture() draw the source picture with ImageMagick's convert,
 * then encodes it with cjpeg into the temporary folder. made caches each name's path, or an empty
 * string after a failure, so a photo is made or tried only once. drawn remembers which picture
 * picture.ppm holds, so photos sharing size and grain reuse it, while a change of either redraws
 * it. bytes() reads whatever file() gives.
 */
#include "ordinaryphotos.h"

#include <QFile>
#include <QProcess>

namespace {
// Runs program, its output into the file out; whether it ended well. It takes
// minutes on a busy machine: the test's own time bounds the wait.
bool run(const QString &program, const QStringList &arguments, const QString &out = QString())
{
    QProcess process;
    if (!out.isEmpty())
        process.setStandardOutputFile(out);
    process.start(program, arguments);
    // The wait has no limit; success needs a normal exit with code 0.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QString grainname(OrdinaryPhotos::Grain grain)
{
    // Low ISO adds nothing to a name.
    return grain == OrdinaryPhotos::HighIso ? "-grainy" : grain == OrdinaryPhotos::PureNoise ? "-noise" : "";
}

QString sides(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

QVector<OrdinaryPhotos::Photo> OrdinaryPhotos::goals()
{
    const QSize mp8(3264, 2448);
    const QSize mp12(4000, 3000);
    const QSize mp16(4608, 3456);
    const QSize mp20(5472, 3648);
    const QSize mp24(6000, 4000);
    const QSize mp48(8000, 6000);
    const QSize mp50(8192, 6144);
    // The entries run by picture from the costliest, so photos sharing a picture sit together and
    // redraws stay few.
    return {
        {"pure noise of 50 MP, progressive 4:4:4 at quality 100", mp50, 100, true, "1x1", PureNoise},
        {"grainy editor's export of 50 MP at quality 100", mp50, 100, true, "1x1", HighIso},
        {"grainy 4:4:4 photo of 50 MP at quality 100", mp50, 100, false, "1x1", HighIso},
        {"grainy progressive 4:2:2 photo of 50 MP at quality 100", mp50, 100, true, "2x1", HighIso},
        {"grainy editor's export of 50 MP", mp50, 90, true, "1x1", HighIso},
        {"editor's export of 48 MP at quality 95", mp48, 95, true, "1x1", LowIso},
        {"editor's export of 48 MP", mp48, 90, true, "1x1", LowIso},
        {"phone photo of 48 MP at quality 92", mp48, 92, false, "2x2", LowIso},
        {"editor's export of 24 MP at quality 100", mp24, 100, true, "1x1", LowIso},
        {"camera photo of 24 MP at 4:2:2, quality 100", mp24, 100, false, "2x1", LowIso},
        {"editor's export of 24 MP", mp24, 90, true, "1x1", LowIso},
        {"progressive 4:2:0 photo of 24 MP at quality 95", mp24, 95, true, "2x2", LowIso},
        {"camera photo of 24 MP at quality 98", mp24, 98, false, "2x2", LowIso},
        {"camera photo of 24 MP at quality 95", mp24, 95, false, "2x2", LowIso},
        {"4:4:4 photo of 24 MP at quality 95", mp24, 95, false, "1x1", LowIso},
        {"grainy progressive 4:2:0 photo of 20 MP at quality 100", mp20, 100, true, "2x2", HighIso},
        {"grainy camera photo of 20 MP at quality 100", mp20, 100, false, "2x2", HighIso},
        {"editor's export of 16 MP", mp16, 90, true, "1x1", LowIso},
        {"progressive 4:2:0 photo of 16 MP at quality 95", mp16, 95, true, "2x2", LowIso},
        {"4:4:4 photo of 16 MP at quality 95", mp16, 95, false, "1x1", LowIso},
        {"editor's export of 12 MP at quality 100", mp12, 100, true, "1x1", LowIso},
        {"editor's export of 12 MP", mp12, 90, true, "1x1", LowIso},
        {"editor's export of 8 MP", mp8, 90, true, "1x1", LowIso},
    };
}

QString OrdinaryPhotos::file(const Photo &photo)
{
    // For example, 4000x3000 at quality 92, baseline, 2x2, low ISO gives "4000x3000-q92b-2x2.jpg".
    const QString name = QStringLiteral("%1-q%2%3-%4%5.jpg")
                             .arg(sides(photo.size))
                             .arg(photo.quality)
                             .arg(photo.progressive ? "p" : "b")
                             .arg(photo.sampling)
                             .arg(grainname(photo.grain));
    if (!made.contains(name)) {
        const QString from = picture(photo);
        QStringList arguments{"-quality", QString::number(photo.quality), "-sample", photo.sampling};
        if (photo.progressive)
            arguments << "-progressive";
        const QString path = folder.filePath(name);
        // A failure is stored as an empty path, so later calls return empty without running cjpeg
        // again.
        made[name] = !from.isEmpty() && run("cjpeg", arguments << "-optimize" << from, path) ? path : QString();
    }
    return made.value(name);
}

QByteArray OrdinaryPhotos::bytes(const Photo &photo)
{
    QFile file(this->file(photo));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString OrdinaryPhotos::picture(const Photo &photo)
{
    const QString path = folder.filePath("picture.ppm");
    // The picture depends only on size and grain; quality, coding and sampling reuse it.
    const QString wanted = sides(photo.size) + grainname(photo.grain);
    if (wanted != drawn) {
        drawn = wanted;
        // Pure noise: a blank canvas of the photo's size with random noise, from a fixed seed.
        const QStringList noise{"-size", sides(photo.size), "xc:", "-seed", "7", "+noise", "Random"};
        // A photo-like picture: a 1600x1200 plasma, blurred and resized to the exact size ("!"
        // ignores the aspect ratio), then Gaussian noise attenuated by 1 for high ISO or 0.35 for
        // low.
        const QStringList grained{"-seed", "7", "-size", "1600x1200", "plasma:fractal", "-blur", "0x1",
                                  "-resize", sides(photo.size) + "!", "-seed", "7", "-attenuate",
                                  photo.grain == HighIso ? "1" : "0.35", "+noise", "Gaussian"};
        if (!run("convert", (photo.grain == PureNoise ? noise : grained) + QStringList{"ppm:" + path}))
            drawn.clear();
    }
    return drawn.isEmpty() ? QString() : path;
}
