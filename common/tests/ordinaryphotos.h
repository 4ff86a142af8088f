#ifndef ORDINARYPHOTOS_H
#define ORDINARYPHOTOS_H

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

// Photos as a user's own tools write them: one photo-like picture (plasma,
// blurred, resized to the photo's size, with sensor noise; ImageMagick, of
// fixed seed) encoded by libjpeg-turbo's cjpeg. At 4000x3000, baseline 4:2:0
// at quality 92, it takes 3.3 MB, like a phone's photo. Its noise is that of
// a low-ISO sensor (a standard deviation of about 7 grey levels in each
// colour at mid-grey), or the grain of a high-ISO one (about 20); or the
// picture is pure noise, every sample drawn at random, the most detail a
// photo can hold. Each is made once, in a temporary folder of its own, which
// keeps the picture of one size and noise at a time.
class OrdinaryPhotos
{
public:
    enum Grain { LowIso, HighIso, PureNoise };

    struct Photo
    {
        const char *name;
        QSize size;
        int quality;
        bool progressive;
        // cjpeg's sampling of luma: 2x2 (4:2:0), 2x1 (4:2:2) or 1x1 (4:4:4).
        const char *sampling;
        Grain grain;
    };

    // What a picture a user picks must show: a common editor's default
    // export (progressive 4:4:4 at quality 90) of 8 to 48 megapixels, and
    // photos of 20 to 50 megapixels in every sampling and coding up to
    // quality 100, grainy ones among them; by picture, the costliest first:
    // pure noise of 50 megapixels, progressive 4:4:4 at quality 100.
    static QVector<Photo> goals();

    // The file of the photo, made on first use; empty when it could not be.
    QString file(const Photo &photo);
    // Its bytes; none when it could not be made.
    QByteArray bytes(const Photo &photo);

private:
    // The photo-like picture of the photo's size and noise, as a PPM file in
    // place of the one drawn before; empty when it could not be made.
    QString picture(const Photo &photo);

    QTemporaryDir folder;
    QHash<QString, QString> made;
    QString drawn;
};

#endif
