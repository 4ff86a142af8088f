#ifndef READPICTURE_H
#define READPICTURE_H

#include <QImage>
#include <QPixmap>
#include <QSize>

class QByteArray;
class QString;

// Pictures that come from outside (the network, the user's disk, user files)
// are size-checked before they are decoded: more than 4096 pixels either way,
// or more than maxpixels in all, is too large. Only formats whose header gives
// the size decoded (JPEG, PNG, BMP, PNM, GIF's logical screen) are read, by
// content; a JPEG too large is decoded scaled down to fit instead. An
// arithmetic-coded JPEG is refused. A JPEG's cost is bounded from its
// markers first: at most 100 scans, one decoded scan by scan (progressive)
// holds coefficients of no more bytes than MaxPicturePixels take at 32 bits
// a pixel, whatever size it is decoded at, and the blocks its scans run
// through, each with its band of coefficients, with the bytes of their
// entropy-coded data, stay within MaxJpegWork.
constexpr qint64 MaxPicturePixels = 4096 * 4096;
// The work one JPEG may take, on every route: about 2.1 times what a
// 12-megapixel progressive phone photo at quality 85 takes. No picture
// within it takes more than about three times as long to decode as that
// photo; one over MaxPicturePixels is resampled to fit as well, which is not
// counted. Progressive camera photos show up to about 24 megapixels at
// quality 85, 18 at 92 and 14 at 95, baseline ones of 24 megapixels at
// quality 95.
constexpr qint64 MaxJpegWork = qint64(9) << 25;

// The picture in the file; a null picture when the file holds no readable
// picture or one that is too large. With a valid shown size, neither side
// is larger than that side of shown (pictures are drawn stretched): a JPEG
// is then decoded scaled, at a fraction of the cost of a whole decode.
QPixmap readpicture(const QString &path, qint64 maxpixels = MaxPicturePixels, const QSize &shown = QSize());

// The same for picture bytes of any known format, converted with flags.
QPixmap readpicturebytes(const QByteArray &bytes, Qt::ImageConversionFlags flags = Qt::AutoColor,
                         qint64 maxpixels = MaxPicturePixels);

#endif
