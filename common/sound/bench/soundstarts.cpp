// Records the null sink's monitor while fresh processes play a known sound a
// number of times, and prints for each start the readings heard, each one's
// length as a fraction of the sound, and how late the first began after the
// program asked for it. Prints figures; asserts nothing.
//   soundstarts <runs> <times> <program> [<program>...]
// Each program is a command line, given one argument, to which the sound's
// path and the number of times are added; it prints "asked <steadyms>" when
// it asks for the first sound and "done" when the last has ended, and ends
// when its standard input closes, a second later. Each reading is shown as its fraction of the
// sound and the milliseconds from the ask to its start. With KEEPDIR set,
// the recordings are kept there. The programs take turns, run by run. The
// PulseAudio server is the one PULSE_SERVER names.

#include "freshstart.h"
#include "sweepsound.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {
QTextStream out(stdout);

struct Tally {
    int whole = 0;
    int runs = 0;
    QList<double> delays;
};

QString loadavg()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// Each recording as raw 16-bit mono samples into the folder KEEPDIR names, when set.
void keep(const QVector<qint16> &samples)
{
    static int kept = 0;
    const QString folder = qEnvironmentVariable("KEEPDIR");
    QFile file(folder + QStringLiteral("/start%1.raw").arg(++kept, 2, 10, QLatin1Char('0')));
    if (!folder.isEmpty() && file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2);
}

QString describe(const FreshStart &start)
{
    QStringList readings;
    for (int k = 0; k < start.readings.size(); ++k)
        readings << QStringLiteral("%1 (%2-%3) at %4")
                        .arg(start.readings.at(k).fraction, 0, 'f', 3)
                        .arg(start.readings.at(k).from, 0, 'f', 2)
                        .arg(start.readings.at(k).to, 0, 'f', 2)
                        .arg(qRound(start.starts.at(k)));
    return QStringLiteral("%1 readings [%2]").arg(start.readings.size()).arg(readings.join(QStringLiteral(", ")));
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.value(1).toInt();
    const int times = args.value(2).toInt();
    if (args.size() < 4 || runs < 1 || times < 1) {
        QTextStream(stderr) << "usage: soundstarts <runs> <times> <program> [<program>...]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("tone.mp3"));
    if (!sweepsound::write(sound, 0.8, 300, 1500)) {
        out << "sox and lame could not make the sound\n";
        return 1;
    }
    const ReadingFinder finder(sweepsound::decode(sound), sweepsound::Rate);
    out << "sound of " << QString::number(finder.length() * 1000.0 / sweepsound::Rate, 'f', 0) << " ms, read " << times
        << " times; load " << loadavg() << Qt::endl;
    const QStringList programs = args.mid(3);
    QVector<Tally> tallies(programs.size());
    for (int run = 1; run <= runs; ++run) {
        for (int p = 0; p < programs.size(); ++p) {
            const QString name = QString("%1 %2").arg(run, 2).arg(QChar('A' + p));
            const FreshStart start = FreshStart::record(
                QProcess::splitCommand(programs.at(p)) << sound << QString::number(times), finder);
            if (!start.error.isEmpty()) {
                out << name << ": " << start.error << Qt::endl;
                continue;
            }
            keep(start.samples);
            Tally &tally = tallies[p];
            ++tally.runs;
            const bool whole = start.whole(times);
            tally.whole += whole;
            if (!start.starts.isEmpty())
                tally.delays << start.starts.first();
            out << name << ": " << describe(start) << (whole ? "" : "  <- not whole") << Qt::endl;
        }
    }
    out << "load " << loadavg() << Qt::endl;
    for (int p = 0; p < programs.size(); ++p) {
        const Tally &tally = tallies.at(p);
        const auto latest = std::max_element(tally.delays.begin(), tally.delays.end());
        out << QChar('A' + p) << " " << programs.at(p) << ": " << tally.whole << " of " << tally.runs << " starts gave "
            << times << " whole readings; first reading late by median " << QString::number(median(tally.delays), 'f', 0)
            << " ms, at most " << (latest == tally.delays.end() ? 0 : qRound(*latest)) << " ms" << Qt::endl;
    }
    return 0;
}
