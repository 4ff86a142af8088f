/*
 * Records one fresh start of a program and times each reading of a known sound against the moment
 * the program asked for it. The program runs as a QProcess, and its standard output is read for
 * the lines "held", "asked <ms>" and "done", while a MonitorRecorder captures the sink's monitor.
 * Once the program has ended, the finder locates the readings in the samples, and each reading's
 * first sample is turned into milliseconds after the ask. The recorder must be running before the
 * program is let go, and the program's input is closed only after the monitor has been recorded
 * past "done".
 */
#include "freshstart.h"

#include "monitorrecorder.h"
#include "steadyms.h"

#include <QProcess>

#include <algorithm>

namespace {
// Generous bounds that only keep a broken program from hanging the recording.
const int ProgramWait = 120000;
// The monitor hears a sound after the sink's latency and the program says
// "done" once its back end has played the last sound out: a second covers it.
const double Tail = 1000;
}

FreshStart FreshStart::record(const QStringList &command, const ReadingFinder &finder,
                              const QProcessEnvironment &environment, const std::function<bool()> &release)
{
    FreshStart start;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString said;
    // With release, the program starts before the recorder and stops at "held". The recorder
    // starts only once release() has returned true, and a line on the program's input then lets it
    // go on.
    if (release) {
        program.start(command.first(), command.mid(1));
        while (!said.contains(QStringLiteral("held\n")) && program.waitForReadyRead(ProgramWait))
            said += QString::fromLocal8Bit(program.readAllStandardOutput());
        if (!said.contains(QStringLiteral("held\n")) || !release()) {
            start.error = QStringLiteral("the program was not held, or the server not let go: ") + said;
            return start;
        }
    }
    MonitorRecorder recorder;
    if (!recorder.start(environment)) {
        start.error = QStringLiteral("parec recorded nothing: ") + recorder.error();
        return start;
    }
    if (release)
        program.write("go\n");
    else
        program.start(command.first(), command.mid(1));
    while (!said.contains(QStringLiteral("done\n")) && program.waitForReadyRead(ProgramWait))
        said += QString::fromLocal8Bit(program.readAllStandardOutput());
    // The recording is waited for until its samples reach a second past the moment "done" was
    // read, so that the last sound's tail, still in the sink, is captured.
    const bool done = said.contains(QStringLiteral("done\n")) && recorder.recordto(steadyms() + Tail);
    program.closeWriteChannel();
    const bool ended = program.waitForFinished(ProgramWait) && program.exitCode() == 0;
    recorder.stop();
    const int at = said.indexOf(QStringLiteral("asked "));
    if (!done || !ended || at < 0) {
        start.error = QStringLiteral("the program failed: ") + said;
        return start;
    }
    // The ask time is the text after "asked " up to the line's end; for example, "asked 1234.5\n"
    // gives 1234.5.
    const double asked = said.mid(at + 6).section(QLatin1Char('\n'), 0, 0).toDouble();
    start.samples = recorder.samples();
    start.readings = finder.find(start.samples);
    for (const Reading &reading : qAsConst(start.readings))
        start.starts << recorder.at(reading.start) - asked;
    return start;
}

bool FreshStart::whole(int times) const
{
    return readings.size() == times && std::all_of(readings.begin(), readings.end(), [](const Reading &reading) { return reading.whole; });
}
