#ifndef TESTPICTURES_H
#define TESTPICTURES_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>

// Picture bytes the tests serve, store and load.
namespace testpictures {

// Writes bytes into a new file at path; false when they could not be.
bool write(const QString &path, const QByteArray &bytes);

// A width x height picture of one colour, encoded in format ("PNG", "JPG").
QByteArray encoded(int width, int height, const QColor &color, const char *format);

// A small JPEG whose header states 20000×20000 pixels.
QByteArray oversizedjpeg();

// Pictures whose headers state a small size while decoding them would
// allocate hundreds of MB: a GIF frame on a 16383x16383 logical screen, an
// ICO entry of 16x16 holding an 8000x8000 PNG, and an SVG holding that GIF.
// Each with its row name.
QList<QPair<const char *, QByteArray>> bombs();

// A JPEG of markers only, stating width x height, with no picture in it.
QByteArray headeronlyjpeg(int width, int height);

// A width x height progressive JPEG of one colour, in the scans libjpeg
// writes (ten; six for a gray picture).
QByteArray progressivejpeg(int width, int height, const QColor &color,
                           QImage::Format format = QImage::Format_RGB32);

// A progressive JPEG of 64x64 pixels (1.4 KB) whose frame header states
// side x side: the decoder holds every coefficient of that size.
QByteArray progressivebomb(int side = 11585, QImage::Format format = QImage::Format_RGB32);

// A progressive JPEG stating side x side whose first scan (the DC of every
// component) comes scans times: the decoder runs through the whole picture
// once a scan.
QByteArray manyscansjpeg(int scans = 20000, int side = 8192, QImage::Format format = QImage::Format_RGB32);

// A progressive JPEG stating side x side at 4:2:0, of libjpeg's ten scans
// and its last (every luma AC coefficient, refined a last bit) repeated to
// scans in all: each runs through the whole luma.
QByteArray widescansjpeg(int scans, int side);

// A progressive JPEG stating 8192x6144 at 4:4:4, the most coefficients a
// picture a user picks may hold, whose DC is refined until it has scans
// scans: each runs through every block for a bit of data a block. With
// comments of 64 KiB after its start.
QByteArray dcrefinementsjpeg(int scans, int comments = 0);

// An empty restart interval segment (DRI): the decoder reads it whole.
QByteArray emptyrestarts();

// The JPEG with markers after its start, to bytes in all, fill bytes (FF)
// first where they do not come out even: by default markers of no segment
// (TEM, FF 01). The decoder runs through them one by one.
QByteArray markedjpeg(const QByteArray &jpeg, qint64 bytes, const QByteArray &marker = QByteArray("\xFF\x01", 2));

// The JPEG with comments, each of length bytes, after its start.
QByteArray commentedjpeg(const QByteArray &jpeg, int comments, int length = 0);

// The JPEG with the metadata a camera, phone or editor writes after its
// start: Exif and XMP (APP1), an ICC profile and a multi-picture index
// (APP2), extended XMP of xmp bytes in APP1 segments of 64 KiB, and a
// preview picture after its end.
QByteArray metadatajpeg(const QByteArray &jpeg, int xmp = 0);

// The progressive JPEG marked arithmetic-coded; its scans are then decoded
// as such.
QByteArray arithmetic(const QByteArray &progressive);

// Arithmetic-coded JPEGs, refused on every route however little work their
// markers tell: 4720x4720 of 100 scans, and noise of 1600x1600 (3.6 MB,
// within the banner's 4 MiB). Each with its row name.
QList<QPair<const char *, QByteArray>> arithmeticjpegs();

// JPEGs within the size, scan and coefficient caps whose scans run through
// so many blocks, or so much data, that decoding them takes several times a
// camera photo's: the arithmetic-coded ones and gray 5792x5792 of 100
// scans. Each with its row name.
QList<QPair<const char *, QByteArray>> slowjpegs();

// JPEGs beyond the bounds of a picture a user picks, within its scan cap:
// one of 8192x8192 at 4:2:0 whose 63 scans take a scan more work than it
// may, a progressive one stating 10048x10048 at 4:2:0, a row of blocks over
// the coefficients it may hold, and a small one of a comment more than the
// comments and application segments it may keep. Each with its row name.
QList<QPair<const char *, QByteArray>> costlyjpegs();

// JPEGs of noise at quality 100, the densest data an encoder writes, of
// few blocks but more data than a decode may take: sequential of
// 3200x3200 (20 MB) and progressive of 3000x3000 (13 MB). Each with its
// row name.
QList<QPair<const char *, QByteArray>> densejpegs();

// A width x height picture like a camera's photo, of fixed seed: soft
// shapes, fine texture and sensor noise; in colour (RGB888) or gray.
QImage photo(int width, int height, QImage::Format format = QImage::Format_RGB888);

// A camera photo as JPEG at quality, progressive or sequential.
QByteArray camerajpeg(int width, int height, int quality, bool progressive);

// Camera photos at quality 95 that show: progressive of 4000x3000
// (near the largest that shows) and sequential of 6000x4000. Each with its
// row name.
QList<QPair<const char *, QByteArray>> cameraphotos();

}

#endif
