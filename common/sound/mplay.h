#ifndef MPLAY_H
#define MPLAY_H

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <phonon/phononnamespace.h>

class SoundProcess;

// Plays whole sound files handed over in memory, chosen by their index in a list.
// playstopped() is emitted once for every sound that plays to its end, and
// for one that ends unheard because the sound server does not answer;
// stop(), pause(), replacing the sound and a sound that cannot be played
// emit nothing, and silence the sound playing at once. A sound playing ends two seconds past its length at the
// latest, however the server fares. The sound back end
// runs in a process of its own, started once a window of the program has
// shown or at the first sound, so that a stalled server never holds the
// program: a sound asked for while the server does not answer ends unheard
// within a second and is never heard later. Every call returns at once.
class MPlay : public QObject
{
    Q_OBJECT

public:
    explicit MPlay(QObject *parent = nullptr);

    void clearsounds();
    void addsound(const QByteArray &bytes);
    int soundcount() const;
    // Ignored when i is out of range; a sound already playing goes on.
    void playindex(int i);
    void stop();
    void pause();
    void playfile(const QString &path);
    // For tests: the player's process is that program, run with those
    // arguments, instead of soundplayer.
    void setprogram(const QString &path, const QStringList &arguments = QStringList());

signals:
    void playstopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startprocess();
    // Sets the sound to play; the file of the one it replaces goes when no
    // longer listed.
    void setsource(const QString &path);
    // What the process is to do next, once it has answered the last command.
    void command(const QByteArray &line);
    void sendnext();
    void answered();
    // Whether the sound numbered id is the one asked for and not over.
    bool isasked(int id) const;
    void stateChanged(Phonon::State newstate, Phonon::State oldstate, int sound, qint64 told);
    void lengthChanged(int sound, qint64 told);
    void finished(int sound, qint64 told);
    void learnlength(qint64 told);
    void gone();
    // How the sound asked for is over (see over() for which are reported).
    enum class Over { Dropped, Ended, Broken, GivenUp };
    void over(Over how);
    // When the first of the deadlines below passes; the largest time for none.
    qint64 due() const;
    // Sets the timer to that time.
    void settle();
    void overdue();
    void giveup();
    void report();

    SoundProcess *process;
    // The sounds are played from files of their own, which the process reads.
    QTemporaryDir folder;
    // The files of the sounds, in the order added.
    QStringList sounds;
    // The file of the sound now set, when it is one of ours.
    QString current;
    // Files written so far, naming the next.
    int written = 0;
    // Sounds asked for so far, numbering the next; the one asked for and
    // not over yet (0 for none), since when, since when it has played (0
    // while it has not), and its length as the back end told it (0 while
    // not known).
    int numbered = 0;
    int sound = 0;
    qint64 asked = 0;
    qint64 started = 0;
    qint64 length = 0;
    // The command sent and not answered yet, since when (0 for none), and
    // the one to send after it.
    qint64 sent = 0;
    QByteArray next;
    // Fires at the first time above.
    QTimer deadline;
    // Whether the sound that ended last is still to be reported.
    bool unreported = false;
};

#endif
