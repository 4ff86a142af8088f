#ifndef MPLAY_H
#define MPLAY_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <phonon/phononnamespace.h>

namespace Phonon {
class AudioOutput;
class MediaObject;
}

// Plays whole sound files handed over in memory, chosen by their index in a list.
// playstopped() is emitted once for every sound that plays to its end;
// stop() and replacing the sound emit nothing. The sound back end starts
// once a window of the program has shown and the sound server has answered,
// whenever it comes to answer; until then sounds end unheard, at once where
// no server is found, after a second where the server has stalled. Destroyed
// once the event loop has quit, the player lets the back end hold the
// program's end for two seconds at most, then ends the process with 0: its
// owner saves before.
class MPlay : public QObject
{
    Q_OBJECT

public:
    explicit MPlay(QObject *parent = nullptr);
    ~MPlay() override;

    void clearsounds();
    void addsound(const QByteArray &bytes);
    int soundcount() const;
    // Ignored when i is out of range; a sound already playing goes on.
    void playindex(int i);
    void stop();
    // Pauses the sound: unlike a stop, a pause does not wait for the back
    // end, which a stalled server holds. Emits nothing.
    void pause();
    void playfile(const QString &path);

signals:
    void playstopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void stateChanged(Phonon::State newstate, Phonon::State oldstate);
    void ended();
    void lookforserver();

private:
    // Makes the audio output, which loads the sound back end, on the ALSA
    // device that reaches the server.
    void makeoutput(const QString &alsaname);
    // The sound waiting for the back end ends unheard.
    void endwaiting();
    void play(const QString &path);
    void report();
    // Sets the sound to play; the file of the one it replaces goes when no
    // longer listed.
    void setsource(const QString &path);

    // A child of the player, so that its state can be watched.
    Phonon::MediaObject *media;
    // The sounds are played from files of their own, never from memory: the
    // back end reads a memory source through the GUI thread and can wait on
    // it for ever when the sound is stopped or replaced while it starts.
    QTemporaryDir folder;
    // The files of the sounds, in the order added.
    QStringList sounds;
    // The file of the sound now set, when it is one of ours.
    QString current;
    // Files written so far, naming the next.
    int written = 0;
    Phonon::AudioOutput *output;
    // Checks on the look for the server while the back end is not up.
    QTimer look;
    // The sound asked for before the back end was up, and since when.
    QString waiting;
    QElapsedTimer waited;
    // Whether the sound now set has played and has not been reported yet.
    bool unreported = false;
    // Whether the event loop has quit: the program is ending.
    bool ending = false;
};

#endif
