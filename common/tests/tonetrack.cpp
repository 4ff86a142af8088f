/*
 * Measures a tone's amplitude in each full window of Window samples with the Goertzel recurrence.
 * Windows above a level are then joined into stretches of samples. Samples past the last full
 * window are never looked at.
 */
#include "tonetrack.h"

#include <cmath>

namespace tonetrack {

QVector<double> amplitudes(const QVector<qint16> &samples, int rate, double hertz)
{
    const double coefficient = 2 * std::cos(2 * M_PI * hertz / rate);
    QVector<double> result;
    for (int start = 0; start + Window <= samples.size(); start += Window) {
        double previous = 0;
        double before = 0;
        for (int i = start; i < start + Window; ++i) {
            const double value = samples.at(i) + coefficient * previous - before;
            before = previous;
            previous = value;
        }
        // This is the squared magnitude of the bin, held at zero or above. It is scaled by
        // 2/Window to give the sine's amplitude: a tone of amplitude 1000 centred on the bin gives
        // close to 1000.
        const double power = previous * previous + before * before - coefficient * previous * before;
        result.append(2 * std::sqrt(std::max(power, 0.0)) / Window);
    }
    return result;
}

QList<Stretch> stretches(const QVector<qint16> &samples, int rate, double hertz, double level)
{
    const QVector<double> heard = amplitudes(samples, rate, hertz);
    QList<Stretch> result;
    for (int k = 0; k < heard.size(); ++k) {
        if (heard.at(k) <= level)
            continue;
        // A window above the level extends the last stretch only when it touches its end. After
        // windows 2 and 3 (samples 440 to 880), window 4 extends the stretch to 1100, while window
        // 6 starts a new one at 1320.
        if (result.isEmpty() || result.last().start + result.last().length < k * Window)
            result.append({k * Window, 0});
        result.last().length = (k + 1) * Window - result.last().start;
    }
    return result;
}

}
