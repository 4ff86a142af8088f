#ifndef COMPANIONPROCESS_H
#define COMPANIONPROCESS_H

#include <QProcess>
#include <QString>

#include <sys/types.h>

// The process of a program that works for one of ours (the sound player's,
// the recorder's capture), killed as soon as the process that started it
// ends, however that ends and whatever it waits for: one blocked in its
// connect to a stalled sound server never reads its standard input.
class CompanionProcess : public QProcess
{
public:
    explicit CompanionProcess(QObject *parent = nullptr);

    // The program of that name beside the one running, else the one built
    // at built; the one beside when neither is there.
    static QString find(const QString &name, const QString &built);

protected:
    void setupChildProcess() override;

private:
    pid_t starter;
};

#endif
