#ifndef READPICTURE_H
#define READPICTURE_H

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <limits>

class QByteArray;
class QString;
struct JpegCost;

// Pictures that come from outside (the network, the user's disk, user files)
// are size-checked before they are decoded: more than 4096 pixels either way,
// or more than the pixels of their route in all, is too large. Only formats
// whose header gives the size decoded (JPEG, PNG, BMP, PNM, GIF's logical
// screen) are read, by content; a JPEG too large is decoded scaled down to
// fit instead. An arithmetic-coded JPEG is refused. A JPEG's cost is bounded
// from a walk of its markers before the decoder reads anything, even to tell
// its size: at most 100 scans, one decoded scan by scan (progressive) holds
// coefficients of no more bytes than its route allows, whatever size it is
// decoded at, and the blocks its scans run through, each with its band of
// coefficients, and their MCUs, with the bytes of their entropy-coded data
// and every other byte the decoder reads (markers, their segments, fill
// bytes), each priced by how the decoder reads it, stay within the work of
// its route. The bytes the decoder reads and the comments and
// application segments it may keep stay within the bounds of its route too.
constexpr qint64 MaxPicturePixels = 4096 * 4096;
// The work a banner picture or a picture the programs stored may take: about
// 1.6 times what a 12-megapixel progressive phone photo at quality 85 takes.
// In jpegbench (one interleaved run of three rounds, pinned to one core of a
// quiet machine) no picture within it took more than 2.8 times as long to
// show as that photo on the banner's route, nor 2.6 times on the stored
// pictures' route but where it is over MaxPicturePixels and resampled to fit
// after decoding, which is not counted: there gray 5792x5792 refined scan
// after scan took up to 3.0 times. Progressive camera photos show up to
// about 19 megapixels at quality 85, 15 at 92 and 12 at 95, baseline ones of
// 24 megapixels at quality 95, with 4 MB of extended XMP as well.
constexpr qint64 MaxJpegWork = qint64(9) << 25;
// What each byte outside the data of scans that the decoder reads one by
// one adds to the work on those routes: what the walk and the decoder spend
// on the densest, two-byte markers of no segment, about 6 ns a byte, with
// room. Their pictures read no more bytes than that work pays for (24 MiB):
// the banner downloads no more than 4 MiB, a stored picture is at most
// 16 MiB.
constexpr qint64 MarkerByteSteps = 12;
constexpr qint64 MaxJpegBytes = MaxJpegWork / MarkerByteSteps;
// What each byte of a comment adds there: the reader makes text of it, at
// 14 to 23 ns a byte; and of an application segment, after its marker and
// length: the decoder passes over it or copies it whole, at about 2 ns a
// byte.
constexpr qint64 CommentByteSteps = 24;
constexpr qint64 ApplicationByteSteps = 3;
// The comments and application segments a JPEG may hold on every route, where
// a photo has a few. The decoder keeps them in a list it walks as it adds
// each, which this keeps short. It does not bound what their bytes cost:
// the work does.
constexpr int MaxJpegSegments = 512;

// What a picture may cost to show, by where it comes from.
struct PictureLimits
{
    // Decoded pixels; a JPEG of more is decoded scaled down.
    qint64 pixels;
    // The coefficients a JPEG decoded scan by scan may hold.
    qint64 coefficientbytes;
    // The work of a JPEG (pricedwork).
    qint64 work;
    // The bytes a JPEG's decoder reads (JpegCost::bytes).
    qint64 bytes = std::numeric_limits<qint64>::max();
    // Its comments and application segments (JpegCost::segments).
    int segments = MaxJpegSegments;
    // What the work of a JPEG adds for each block of its scans
    // (JpegCost::blocks) and each byte of data refining AC coefficients
    // (JpegCost::refinedbytes).
    qint64 blocksteps = 0;
    qint64 refinedbytesteps = 0;
    // What it adds for each byte outside its scans' data, by how the
    // decoder reads it: one by one (JpegCost::markerbytes), as text
    // (JpegCost::commentbytes) or whole (JpegCost::applicationbytes).
    qint64 markerbytesteps = MarkerByteSteps;
    qint64 commentbytesteps = CommentByteSteps;
    qint64 applicationbytesteps = ApplicationByteSteps;
};

// The work of a JPEG as limits price it.
qint64 pricedwork(const JpegCost &cost, const PictureLimits &limits);
// Whether a JPEG whose markers tell cost (walked to scan 101 and at most a
// chunk past limits.bytes) is within limits.
bool jpegaffordable(const JpegCost &cost, const PictureLimits &limits);

// The banner's pictures: it holds up to twelve, 8 MiB each at 32 bits a pixel.
constexpr PictureLimits BannerPictureLimits{2 * 1024 * 1024, MaxPicturePixels * 4, MaxJpegWork, MaxJpegBytes};
// The pictures the programs wrote themselves, inside textbooks and user
// files (400x300 and avatars); the coefficients of the largest picture shown
// at 32 bits a pixel (64 MiB).
constexpr PictureLimits StoredPictureLimits{MaxPicturePixels, MaxPicturePixels * 4, MaxJpegWork, MaxJpegBytes};
// The photos a user picks from their own files: every Huffman-coded photo of
// up to 50 megapixels shows, of any quality, 4:2:0, 4:2:2 or 4:4:4, baseline
// or progressive, however fine its detail or grain. The bounds are those of
// the costliest, pure noise of 8192x6144, progressive 4:4:4 at quality 100:
// its coefficients (288 MiB), its work (285 x 2^25 steps) with 7% to spare,
// its 148 MB with 13% to spare, and 512 comments and application segments
// (32 MiB at most), where a photo has a few. Its work prices each block of a
// scan 40 steps more (a scan reaches each in a coefficient buffer far larger
// than the caches: a scan refining the DC a bit a block costs about 30 ns a
// block, where a photo's step costs about 0.6 ns), each byte of data
// refining AC coefficients 88 more (up to eight corrections a byte, found by
// running through the band of each block), each byte outside the data of
// scans that the decoder reads one by one 24 (two-byte markers cost the walk
// and the decoder about 6 ns a byte), each byte of a comment 40 (Qt keeps
// comments as text) and of an application segment 8. That photo, like a
// grainy one of that kind, takes about 30 times as long to show as the phone
// photo, and 313 MB; in jpegbench no JPEG within these bounds took more than
// 1.33 times as long (gray 11584x11584 refined scan after scan) on a quiet
// machine, nor 1.53 times its memory.
constexpr PictureLimits ChosenPictureLimits{MaxPicturePixels, qint64(288) << 20, qint64(305) << 25, qint64(160) << 20,
                                            MaxJpegSegments, 40, 88, 24, 40, 8};

// The picture in the file; a null picture when the file holds no readable
// picture or one too large or costly for limits, which then sets toolarge
// when given. With a valid shown size, neither side is larger than that side
// of shown (pictures are drawn stretched): a JPEG is then decoded scaled, at
// a fraction of the cost of a whole decode.
QPixmap readpicture(const QString &path, const PictureLimits &limits, const QSize &shown = QSize(),
                    bool *toolarge = nullptr);

// The same for picture bytes of any known format, converted with flags.
QPixmap readpicturebytes(const QByteArray &bytes, Qt::ImageConversionFlags flags = Qt::AutoColor,
                         const PictureLimits &limits = StoredPictureLimits);

// What the user is told of a picture file that was not read.
QString refusedpicture(const QString &path, bool toolarge);

#endif
