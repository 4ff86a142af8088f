#ifndef PRIVATESERVER_H
#define PRIVATESERVER_H

#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of a test's own (scripts/pulse.sh), in a temporary
// folder, that the test may stop and resume as a stalled server.
class PrivateServer
{
public:
    // With the default source of the script's kind: "null", "sine" or "none".
    bool start(const char *source = "null");
    bool stop();
    // SIGSTOP and SIGCONT to the server's process.
    bool pause();
    bool resume();
    // Waits until the server answers a client (pactl), as one resumed with
    // connections queued answers once it has taken them; whether it did.
    bool answers() const;
    // The value of PULSE_SERVER that reaches it.
    QString address() const;
    QString filePath(const QString &name) const;

private:
    bool script(const char *command, const char *source = "null");
    bool signal(int number);

    QTemporaryDir dir;
};

#endif
