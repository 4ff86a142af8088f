#ifndef SWEEPSOUND_H
#define SWEEPSOUND_H

#include <QString>
#include <QVector>

// A sine sweep as an MP3 file, made by sox and lame at Rate, mono, and the
// samples that lame decodes it to. Every moment of a sweep differs from the
// others, so a recording of it tells which part of it was heard.
namespace sweepsound {

const int Rate = 22050;

// Writes a sweep from low to high hertz to path; false when sox or lame failed.
bool write(const QString &path, double seconds, int low, int high);
// The samples of an MP3 file of Rate, mono; empty when it cannot be decoded.
QVector<qint16> decode(const QString &path);

}

#endif
