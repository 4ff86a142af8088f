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
// at quality 92, it takes 3.3 MB, like a phone's photo. Each is made once,
// in a temporary folder of its own, which keeps the picture of one size at a
// time.
class OrdinaryPhotos
{
public:
    struct Photo
    {
        const char *name;
        QSize size;
        int quality;
        bool progressive;
        // Sampled 4:4:4, else 4:2:0.
        bool full;
    };

    // What a picture a user picks must show: a common editor's default
    // export (progressive 4:4:4 at quality 90) of 8 to 48 megapixels and at
    // quality 100, progressive 4:2:0 photos at quality 95, and baseline
    // camera and phone photos; by size, the costliest first.
    static QVector<Photo> goals();

    // The file of the photo, made on first use; empty when it could not be.
    QString file(const Photo &photo);
    // Its bytes; none when it could not be made.
    QByteArray bytes(const Photo &photo);

private:
    // The photo-like picture of that size, as a PPM file in place of the
    // one of another size; empty when it could not be made.
    QString picture(const QSize &size);

    QTemporaryDir folder;
    QHash<QString, QString> made;
    QSize drawn;
};

#endif
