#ifndef SOUNDPROCESS_H
#define SOUNDPROCESS_H

#include <QObject>
#include <QStringList>

#include <phonon/phononnamespace.h>

class QProcess;

// A player's process (soundplayer), seen from the program: starts it,
// sends it commands and turns the lines it tells into signals
// (soundprotocol.h). Nothing here waits for the process. One process at a
// time: a killed one is left to end on its own.
class SoundProcess : public QObject
{
    Q_OBJECT

public:
    explicit SoundProcess(QObject *parent = nullptr);
    ~SoundProcess() override;

    // The program to run instead of soundplayer, with its arguments.
    void setprogram(const QString &path, const QStringList &arguments);
    // Starts a process; false where the program is missing, which the
    // first time in a run is told on standard error.
    bool start();
    // Kills the process: what it plays ends at once.
    void kill();
    // Whether a process has been started and has not ended.
    bool isrunning() const;
    // Whether its back end is made.
    bool isup() const;
    // The back end's state as last told.
    Phonon::State state() const;
    void send(const QByteArray &line);
    // Reads at once what the process has told and is not read yet.
    void readwaiting();

signals:
    // The process has carried out the oldest command not answered yet.
    void answered();
    void stateChanged(Phonon::State newstate, Phonon::State oldstate, int sound, qint64 length);
    void lengthChanged(int sound, qint64 length);
    void finished(int sound, qint64 length);
    // The process has ended by itself: it found no server, or failed.
    void gone();

private:
    void read();
    void told(const QByteArray &line);
    void ended();

    QString program;
    QStringList arguments;
    QProcess *process = nullptr;
    bool backendup = false;
    Phonon::State last = Phonon::StoppedState;
};

#endif
