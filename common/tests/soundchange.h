#ifndef SOUNDCHANGE_H
#define SOUNDCHANGE_H

#include <QString>

// What is heard when a sound playing is replaced, stopped or paused: a
// player of this process plays an old sound, a steady tone, and changes it
// a moment after asking for it, replacing it with a new sound, a tone of
// another pitch, while the null sink's monitor of the server that
// PULSE_SERVER names is recorded. The player's process is up before the
// old sound is asked for.
struct SoundChange {
    enum Kind { Replace, Stop, Pause };

    // A tone file for run(): Low or High hertz, seconds long.
    static const int Low = 500;
    static const int High = 2500;
    static bool writetone(const QString &path, int hertz, double seconds);

    // The old sound (Low) changed at ms after its ask; with Replace the new
    // sound (High) follows.
    static SoundChange run(Kind kind, const QString &oldsound, double at, const QString &newsound);

    // Milliseconds from the change to the end of the last of the old sound
    // heard: negative when it was over before.
    double oldlast = 0;
    // Milliseconds from the change to the first of the new sound heard, its
    // heard length as a fraction of its own, and in how many stretches it
    // was heard (0 when not at all).
    double newfirst = 0;
    double newfraction = 0;
    int newstretches = 0;
    // The ends the player reported after the change.
    int reports = 0;
    // Why the run could not be made; empty when it was.
    QString error;

    // The figures above in words.
    QString describe() const;
};

#endif
