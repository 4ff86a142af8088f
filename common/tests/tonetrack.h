#ifndef TONETRACK_H
#define TONETRACK_H

#include <QList>
#include <QVector>

// Where a steady tone sounds in a recording, whatever else sounds with it:
// its amplitude in windows of Window samples, by the Goertzel algorithm.
namespace tonetrack {

const int Window = 220;

// One stretch of the recording where the tone sounds, in samples.
struct Stretch {
    int start = 0;
    int length = 0;
};

// The amplitude of the tone of hertz in each window of samples at rate.
QVector<double> amplitudes(const QVector<qint16> &samples, int rate, double hertz);
// The stretches where the tone's amplitude is over level, in order.
QList<Stretch> stretches(const QVector<qint16> &samples, int rate, double hertz, double level);

}

#endif
