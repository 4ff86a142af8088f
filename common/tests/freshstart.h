#ifndef FRESHSTART_H
#define FRESHSTART_H

#include "readingfinder.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QVector>

#include <functional>

// One fresh start of a program that reads a known sound, recorded from the
// null sink's monitor. The program prints "asked <steadyms>" when it asks
// for the first sound and "done" when the last has ended, and ends when its
// standard input closes.
struct FreshStart {
    QList<Reading> readings;
    // Milliseconds from the ask to the start of each reading.
    QList<double> starts;
    QVector<qint16> samples;
    // Why nothing was recorded; empty when the start was.
    QString error;

    // Runs command (the program, then its arguments) in environment and
    // finds finder's sound in what was recorded. With release, the program
    // starts while the sound server is held and says "held" once it may go
    // on: release then lets the server go, the recording starts and a line
    // on the program's standard input lets it go on.
    static FreshStart record(const QStringList &command, const ReadingFinder &finder,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                             const std::function<bool()> &release = nullptr);
    // Whether it gave times readings, each the whole sound.
    bool whole(int times) const;
};

#endif
