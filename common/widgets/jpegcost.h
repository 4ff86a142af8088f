#ifndef JPEGCOST_H
#define JPEGCOST_H

#include <QSize>

#include <limits>

class QIODevice;

// What decoding a JPEG will cost, as its markers tell before it is decoded.
struct JpegCost
{
    // The size in the frame header; invalid when there is none before the
    // first scan, it is one the decoder refuses, or the picture is
    // arithmetic-coded (a frame of SOF9 to SOF15, or a DAC segment).
    QSize size;
    // The scans (SOS markers) up to the end of the picture, counted up to
    // one more than the walk was asked to look for.
    int scans = 0;
    // The bytes of coefficients the decoder holds while it decodes: those
    // of the whole picture when it is decoded scan by scan (progressive, or
    // a first scan without every component), else none.
    qint64 coefficientbytes = 0;
    // The decoder's work over the scans counted, in steps of about the cost
    // of reading one coefficient: in each scan, every block of the
    // components it names takes 16 steps and one for each coefficient of
    // the scan's band (all 64 in a sequential picture), and every MCU 48
    // more: the decoder takes a scan an MCU at a time, which in a scan of
    // one component is a block, in one of more the blocks of every
    // component at a place (six at 4:2:0, three at 4:4:4). Each byte of a
    // scan's entropy-coded data, from its header through restart markers to
    // the next marker with a segment, takes 24 steps more in a sequential
    // picture and 40 in a progressive one: what the densest data costs the
    // decoder.
    qint64 work = 0;
    // The blocks the scans counted run through, a block once a scan. Work
    // prices each at its band and 16 steps; a route may price them higher:
    // the decoder reaches each in a coefficient buffer far larger than the
    // caches, which a scan of one bit a block is made of.
    qint64 blocks = 0;
    // The bytes of entropy-coded data of the scans counted that refine AC
    // coefficients a bit, which work prices as any other; a route may price
    // them higher: each corrects coefficients already decoded, up to eight a
    // byte, and the decoder runs through the band of each block to find them.
    qint64 refinedbytes = 0;
    // The bytes the decoder reads: up to the end of the picture, or of the
    // device; past the most the walk was asked to read when it stopped there.
    qint64 bytes = 0;
    // Those outside the entropy-coded data of the scans counted that the
    // decoder reads one by one: markers with their lengths, the segments
    // it reads whole, fill bytes and anything between them, which work
    // does not price; a route prices them.
    qint64 markerbytes = 0;
    // The comments and application segments (COM, APP0 to APP15) up to the
    // end of the picture, which the reader may keep, up to 64 KiB each.
    int segments = 0;
    // The bytes of their comments, which the reader makes text of, and of
    // their application segments, which the decoder passes over or copies
    // whole, after their markers and lengths; a route prices them.
    qint64 commentbytes = 0;
    qint64 applicationbytes = 0;
};

// Walks the markers of the JPEG on the device, from its position, as the
// decoder finds them, to the end of the picture, the end of the device,
// scan maxscans + 1 or a chunk past maxbytes, then puts the device back
// where it was. Segments the
// decoder reads whole are passed over by their length; anything else, the
// entropy-coded data among it, up to the next marker.
JpegCost jpegcost(QIODevice *device, int maxscans, qint64 maxbytes = std::numeric_limits<qint64>::max());

#endif
