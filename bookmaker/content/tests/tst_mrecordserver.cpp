#include "mrecord.h"
#include "mythread.h"
#include "privateserver.h"
#include "soundcheck.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>
#include <future>
#include <memory>

namespace {
// Bounds that only a press held until the server answers exceeds: an
// answering server lets a capture start in tens of milliseconds, and a
// stalled one is given up on after 0.3 s.
const qint64 PressBound = 500;
const int CaptureWait = 10000;
// A stalled server is resumed after this at the latest, so that a press held
// until it answers fails the test instead of hanging it.
const std::chrono::seconds StallBound(10);
const QString NoDevice = QStringLiteral("没有可以录音的设备");
const QString NotAnswering = QStringLiteral("声音服务没有响应，无法录音");
}

// The recorder against a sound server of the test's own that is restarted
// between two recordings or during one, or is absent or stalled (SIGSTOP) at
// a press: no
// press holds the thread for long, one that cannot record says why, and the
// first press after the server answers records a sound that encodes.
class tst_MRecordServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void restarted();
    void killedwhilerecording();
    void answerslater_data();
    void answerslater();

private:
    // Presses start for name in the server's folder; whether it started. The
    // time the press held the thread goes into held.
    bool press(MRecord &recorder, const QString &name, qint64 &held);
    // Presses start, records a second, stops and encodes; empty when all of
    // it worked, else what did not.
    QString records(MRecord &recorder, const QString &name);

    std::unique_ptr<PrivateServer> server;
};

// The capture processes reach the server through the environment they inherit.
void tst_MRecordServer::init()
{
    server = std::make_unique<PrivateServer>();
    qputenv("PULSE_SERVER", server->address().toLocal8Bit());
}

void tst_MRecordServer::cleanup()
{
    server->resume();
    QVERIFY2(server->stop(), "the sound server did not stop");
    server.reset();
}

bool tst_MRecordServer::press(MRecord &recorder, const QString &name, qint64 &held)
{
    QElapsedTimer timer;
    timer.start();
    const bool started = recorder.start(server->filePath(name));
    held = timer.elapsed();
    return started;
}

QString tst_MRecordServer::records(MRecord &recorder, const QString &name)
{
    qint64 held = 0;
    if (!press(recorder, name, held))
        return QStringLiteral("the press was refused: ") + recorder.error();
    if (held >= PressBound)
        return QStringLiteral("the press held the thread %1 ms").arg(held);
    const bool captured = QTest::qWaitFor([&recorder] { return recorder.capturedms() >= 1000; }, CaptureWait);
    const double seconds = recorder.capturedms() / 1000.0;
    if (!recorder.stop() || !captured)
        return QStringLiteral("the capture failed: ") + recorder.error();
    const QString mp3 = server->filePath(name);
    MyThread encoder;
    encoder.setcmd(QStringLiteral("lame"), recorder.encoderargs(mp3));
    if (!encoder.start() || !encoder.wait())
        return QStringLiteral("the encoder failed");
    const double lasts = soundcheck::seconds(mp3);
    if (lasts < 0.6 * seconds || lasts > 1.4 * seconds)
        return QStringLiteral("the MP3 lasts %1 s after %2 s of recording").arg(lasts).arg(seconds);
    return QString();
}

// Killed and started again, as a server restarted to cure sound trouble.
void tst_MRecordServer::restarted()
{
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(server->start(), "the sound server did not start");
    const QString first = records(recorder, QStringLiteral("w1.mp3"));
    QVERIFY2(first.isEmpty(), qPrintable(first));
    QVERIFY2(server->stop() && server->start(), "the sound server did not restart");
    const QString second = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(second.isEmpty(), qPrintable("after the restart " + second));
}

// The capture that the server's end cut short fails; the window goes on
// and, once the server is back, records.
void tst_MRecordServer::killedwhilerecording()
{
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(server->start(), "the sound server did not start");
    qint64 held = 0;
    QVERIFY2(press(recorder, QStringLiteral("w1.mp3"), held), qPrintable(recorder.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.capturedms() >= 300, "the recorder captured too little", CaptureWait);
    const QProcess *capture = recorder.findChild<QProcess *>();
    QVERIFY2(capture, "no capture process");
    QVERIFY2(server->stop(), "the sound server did not stop");
    QTRY_VERIFY2_WITH_TIMEOUT(capture->state() == QProcess::NotRunning, "the capture outlived the server", CaptureWait);
    QVERIFY2(!recorder.stop(), "a capture cut short was offered for encoding");
    QCOMPARE(recorder.error(), QStringLiteral("录音失败"));
    QVERIFY2(server->start(), "the sound server did not start again");
    const QString later = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(later.isEmpty(), qPrintable("once the server was back " + later));
}

void tst_MRecordServer::answerslater_data()
{
    QTest::addColumn<bool>("stalled");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("absent") << false << NoDevice;
    QTest::newRow("stopped") << true << NotAnswering;
}

void tst_MRecordServer::answerslater()
{
    QFETCH(bool, stalled);
    QFETCH(QString, refusal);
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(!stalled || (server->start() && server->pause()), "the sound server did not start stopped");
    std::promise<void> returned;
    auto watchdog = std::async(std::launch::async, [this, pressed = returned.get_future()] {
        if (pressed.wait_for(StallBound) == std::future_status::timeout)
            server->resume();
    });
    qint64 held = 0;
    const bool started = press(recorder, QStringLiteral("w1.mp3"), held);
    returned.set_value();
    watchdog.wait();
    QVERIFY2(held < PressBound, qPrintable(QStringLiteral("the press held the thread %1 ms").arg(held)));
    QVERIFY2(!started, "a capture started before the server answered");
    QCOMPARE(recorder.error(), refusal);
    QVERIFY2(stalled ? server->resume() : server->start(), "the sound server did not answer");
    const QString later = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(later.isEmpty(), qPrintable("once the server answered " + later));
}

QTEST_GUILESS_MAIN(tst_MRecordServer)
#include "tst_mrecordserver.moc"
