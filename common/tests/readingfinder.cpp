/*
 * Measures a sound by the root mean square of fixed windows. The constructor takes the known
 * sound's longest loud stretch as its heard part, and find cuts a recording into loud stretches by
 * the same threshold. It then places each stretch's ends in that heard part by correlating
 * samples, using first, heard and sound as the constructor set them.
 */
#include "readingfinder.h"

#include <algorithm>
#include <cmath>

namespace {
// Envelope windows of 5 ms; stretches parted by no more than two are one.
const double WindowSeconds = 0.005;
const int JoinedGap = 2;
// Samples matched to place an end of a reading: 20 ms.
const double MatchedSeconds = 0.02;
// How far the ends of a whole reading may lie from the sound's, as a fraction of it.
const double Close = 0.05;
}

ReadingFinder::ReadingFinder(const QVector<qint16> &sound, int rate)
    : sound(sound)
    , window(qMax(1, int(rate * WindowSeconds)))
    , matched(int(rate * MatchedSeconds))
{
    const QVector<double> levels = envelope(sound);
    threshold = levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end()) / 3;
    for (const QPair<int, int> &stretch : stretches(sound)) {
        // Only a strictly longer stretch replaces the one kept, so of equal longest stretches the
        // earliest wins; a silent sound leaves heard at 0.
        if (stretch.second > heard) {
            first = stretch.first;
            heard = stretch.second;
        }
    }
}

int ReadingFinder::length() const
{
    return heard;
}

QVector<double> ReadingFinder::envelope(const QVector<qint16> &samples) const
{
    QVector<double> levels(samples.size() / window);
    for (int w = 0; w < levels.size(); ++w) {
        double sum = 0;
        for (int i = w * window; i < (w + 1) * window; ++i)
            sum += double(samples.at(i)) * samples.at(i);
        levels[w] = std::sqrt(sum / window);
    }
    return levels;
}

QList<QPair<int, int>> ReadingFinder::stretches(const QVector<qint16> &samples) const
{
    const QVector<double> levels = envelope(samples);
    QList<QPair<int, int>> found;
    int begin = -1;
    int last = -1;
    for (int w = 0; w <= levels.size(); ++w) {
        const bool loud = w < levels.size() && levels.at(w) >= threshold;
        // The loop runs one past the last window so that an open stretch is closed. Two quiet
        // windows are joined: with last at 10, a loud window 13 gives 3, not over 3; window 14
        // starts a new stretch.
        if (begin >= 0 && (w == levels.size() || (loud && w - last > JoinedGap + 1))) {
            found.append({begin * window, (last - begin + 1) * window});
            begin = -1;
        }
        if (!loud)
            continue;
        if (begin < 0)
            begin = w;
        last = w;
    }
    return found;
}

double ReadingFinder::place(const QVector<qint16> &recording, int at) const
{
    at = qBound(0, at, recording.size() - matched);
    double best = -2;
    int bestoffset = 0;
    for (int offset = qMax(0, first - matched); offset + matched <= qMin(sound.size(), first + heard + matched);
         ++offset) {
        double product = 0;
        double heardpower = 0;
        double soundpower = 0;
        for (int i = 0; i < matched; ++i) {
            const double r = recording.at(at + i);
            const double s = sound.at(offset + i);
            product += r * s;
            heardpower += r * r;
            soundpower += s * s;
        }
        // Normalised correlation, in -1..1; the added 1 keeps silence from dividing by zero, and
        // best starting at -2 makes the first offset win at least once.
        const double likeness = product / std::sqrt(heardpower * soundpower + 1);
        if (likeness > best) {
            best = likeness;
            bestoffset = offset;
        }
    }
    // Relative to the heard start: a best offset of first + heard/2 gives 0.5.
    return double(bestoffset - first) / heard;
}

QList<Reading> ReadingFinder::find(const QVector<qint16> &recording) const
{
    QList<Reading> readings;
    for (const QPair<int, int> &stretch : stretches(recording)) {
        if (heard == 0 || stretch.second < heard / 10)
            continue;
        const int end = stretch.first + stretch.second;
        Reading reading{stretch.first, double(stretch.second) / heard, place(recording, stretch.first),
                        place(recording, end - matched) + double(matched) / heard};
        reading.whole = std::abs(stretch.second - heard) <= window && std::abs(reading.from) <= Close
            && std::abs(reading.to - 1) <= Close;
        readings.append(reading);
    }
    return readings;
}
