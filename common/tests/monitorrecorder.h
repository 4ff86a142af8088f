#ifndef MONITORRECORDER_H
#define MONITORRECORDER_H

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QVector>

// Records what a PulseAudio sink plays, through parec on its monitor, as
// 16-bit mono samples, and tells on the monotonic clock (steadyms) when each
// sample was played. The server is the one PULSE_SERVER names in the
// environment it is started in.
class MonitorRecorder : public QObject
{
    Q_OBJECT

public:
    static const int Rate = 22050;

    explicit MonitorRecorder(const QString &device = QStringLiteral("nullsink.monitor"));
    ~MonitorRecorder() override;

    // Starts parec in environment and waits for its first samples; false
    // when none came within timeout milliseconds. An idle null sink sends
    // the first ones up to 2 s after parec joins, later on a busy machine.
    bool start(const QProcessEnvironment &environment, int timeout = 30000);
    // Waits until the samples reach the moment ms; false after timeout.
    bool recordto(double ms, int timeout = 30000);
    // Stops recording; the samples stay.
    void stop();
    QVector<qint16> samples() const;
    // When sample i was played, in steadyms.
    double at(double i) const;
    // What parec said when it failed.
    QString error();

private:
    void take();

    QString device;
    QProcess parec;
    QByteArray data;
    // When sample 0 was played: the earliest that any chunk's arrival allows.
    double zero = 0;
};

#endif
