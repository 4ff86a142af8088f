#ifndef READINGFINDER_H
#define READINGFINDER_H

#include <QList>
#include <QPair>
#include <QVector>

// One stretch of a recording where the known sound was heard.
struct Reading {
    // Sample of the recording where it starts.
    int start = 0;
    // Its length as a fraction of the known sound's.
    double fraction = 0;
    // Where in the known sound it begins and ends, as fractions of its length.
    double from = 0;
    double to = 0;
    // Whether it is the whole sound: its length the sound's to within one
    // envelope window (both are counted in whole windows), its beginning and
    // its end each within a twentieth of the sound.
    bool whole = false;
};

// Finds the readings of a known sound in a recording: the stretches louder
// than a third of the sound's loudest, which a gap of more than a few
// milliseconds parts; each one's ends are placed in the sound by matching
// their samples with it, so a sound whose every moment differs (a sweep)
// tells which part of it was heard.
class ReadingFinder
{
public:
    // The known sound, as 16-bit mono samples at rate.
    ReadingFinder(const QVector<qint16> &sound, int rate);

    // The known sound's heard length, in samples.
    int length() const;
    // The readings in a recording at the same rate, in order; stretches
    // shorter than a tenth of the sound are left out.
    QList<Reading> find(const QVector<qint16> &recording) const;

private:
    // Root mean square of each window of the samples.
    QVector<double> envelope(const QVector<qint16> &samples) const;
    // Start and length, in samples, of each stretch above the threshold.
    QList<QPair<int, int>> stretches(const QVector<qint16> &samples) const;
    // Where in the heard sound the samples of the recording from at on match best,
    // as a fraction of its length.
    double place(const QVector<qint16> &recording, int at) const;

    QVector<qint16> sound;
    int window;
    int matched;
    double threshold = 0;
    int first = 0;
    int heard = 0;
};

#endif
