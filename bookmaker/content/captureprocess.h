#ifndef CAPTUREPROCESS_H
#define CAPTUREPROCESS_H

#include <QProcess>

#include <sys/types.h>

// The capture program's process, killed as soon as the process that started
// it ends, however that ends and whatever the capture waits for: a capture
// blocked in its connect to a stalled server never reads its standard input.
class CaptureProcess : public QProcess
{
public:
    explicit CaptureProcess(QObject *parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    pid_t starter;
};

#endif
