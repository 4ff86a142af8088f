/*
 * Tests the recorder, its encoder thread, the MP3 checker and the capture-protocol format parser
 * on the machine's default audio input. init gives every test function, and every data row, a
 * fresh temporary folder, and it fails the test when no default input device is reported. The
 * record helper wraps a start, wait and stop cycle. The encode helper runs an encoder to its end
 * and checks its ended signal. The recording tests compare the MP3 length that lame produces
 * against the captured time. The data-driven tests build byte sequences from sox and lame output
 * plus crafted prefixes and suffixes, then check both the validator and what gets kept or
 * round-tripped.
 */
#include "captureprotocol.h"
#include "mp3file.h"
#include "mrecord.h"
#include "mythread.h"
#include "soundcheck.h"

#include <QAudioDeviceInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Recording from the private sound server's null source into the raw file,
// encoding it with the real encoder, and the refusals.
class tst_mrecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void heldlength();
    void recordandencode();
    void diskfull();
    void idle();
    void emptiedatstart();
    void unwritableraw();
    void noprogram();
    void abortdrops();
    void encoderfails();
    void encoderkilled();
    void encoderoutput();
    void mp3check_data();
    void mp3check();
    void formatline_data();
    void formatline();

private:
    // Records until ms milliseconds are captured.
    bool record(MRecord &recorder, const QString &target, int ms);
    // Runs the encoder to its end; whether it succeeded.
    static bool encode(MyThread &encoder, const QString &program, const QStringList &args);
    // Reset by init before each test function and each data row, so files from one test never
    // reach the next.
    QScopedPointer<QTemporaryDir> dir;
};

void tst_mrecord::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which by default removes its
    // folder and everything in it.
    dir.reset(new QTemporaryDir);
    QVERIFY2(dir->isValid(), "no temporary folder");
    QVERIFY2(!QAudioDeviceInfo::defaultInputDevice().isNull(), "no input device: is the sound server running?");
}

// Returns true only when start succeeded, wait reported success, and ended was emitted exactly
// once with that same result. The thread must also no longer report running. A refused start
// returns false without waiting.
bool tst_mrecord::encode(MyThread &encoder, const QString &program, const QStringList &args)
{
    encoder.setcmd(program, args);
    // The spy must exist before start, or an ended emitted during the run would go uncounted.
    QSignalSpy ended(&encoder, &MyThread::ended);
    if (!encoder.start())
        return false;
    const bool succeeded = encoder.wait();
    // ended.at(0).at(0) is the boolean argument of the first emission.
    return ended.count() == 1 && ended.at(0).at(0).toBool() == succeeded && succeeded && !encoder.running();
}

// Waits up to 10 s for the captured time to reach ms. The recorder is stopped whether or not it
// got there.
bool tst_mrecord::record(MRecord &recorder, const QString &target, int ms)
{
    if (!recorder.start(target))
        return false;
    const bool enough = QTest::qWaitFor([&] { return recorder.capturedms() >= ms; }, 10000);
    // stopped is called first, so the stop happens even when enough is false.
    return soundcheck::stopped(recorder) && enough;
}

void tst_mrecord::recordandencode()
{
    MRecord recorder;
    recorder.setpath(dir->filePath("temp.raw"));
    QCOMPARE(recorder.path(), dir->filePath("temp.raw"));
    const QString target = dir->filePath("w1.mp3");
    // The null source hands a new stream the silence of its idle time first:
    // one short capture takes it.
    QVERIFY2(record(recorder, target, 300), qPrintable(recorder.error()));
    // The same recorder and target are started a second time, which also checks that a recorder
    // accepts a new start after a completed stop.
    QVERIFY2(recorder.start(target), qPrintable(recorder.error()));
    QCOMPARE(recorder.name(), target);
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.capturedms() >= 1500, "the recorder captured too little", 10000);
    const double captured = recorder.capturedms() / 1000.0;
    QVERIFY2(soundcheck::stopped(recorder), qPrintable(recorder.error()));
    QVERIFY2(recorder.name().isEmpty(), "still recording after stop");
    const qint64 raw = QFileInfo(recorder.path()).size();
    QVERIFY2(raw > 0, "nothing captured");

    const QStringList args = recorder.encoderargs(target);
    // The raw file and the target must be the last two encoder arguments, in that order.
    QCOMPARE(args.mid(args.size() - 2), QStringList() << recorder.path() << target);
    MyThread encoder;
    QVERIFY2(encode(encoder, QStringLiteral("lame"), args), "the encoder failed");
    // Arguments that do not match the captured rate or channels stretch or
    // squeeze the sound by a factor of two or more.
    const double seconds = soundcheck::seconds(target);
    // This gives a ±40% window. For example, 1.5 s captured accepts 0.9 to 2.1 s, while halving
    // gives 0.75 s and doubling gives 3 s, both outside it.
    QVERIFY2(seconds > 0.6 * captured && seconds < 1.4 * captured,
             qPrintable(QString("the MP3 lasts %1 s after %2 s of recording").arg(seconds).arg(captured)));
    // Encoding must leave the raw file in place.
    QVERIFY2(QFile::exists(recorder.path()), "the raw file is gone after encoding");
}

// A capture held for 2 s from its first samples decodes to 2 s, whatever
// the source had queued before.
void tst_mrecord::heldlength()
{
    MRecord recorder;
    recorder.setpath(dir->filePath("temp.raw"));
    const QString target = dir->filePath("w1.mp3");
    QVERIFY2(recorder.start(target), qPrintable(recorder.error()));
    QVERIFY2(soundcheck::recording(recorder), qPrintable("the capture did not record: " + recorder.error()));
    QElapsedTimer held;
    held.start();
    // The QTRY loop processes events while it waits, so the capture keeps being read during the 2
    // s hold.
    QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= 2000, 5000);
    QVERIFY2(soundcheck::stopped(recorder), qPrintable(recorder.error()));
    MyThread encoder;
    QVERIFY2(encode(encoder, QStringLiteral("lame"), recorder.encoderargs(target)), "the encoder failed");
    const double seconds = soundcheck::seconds(target);
    // Accepts 1.7 to 2.3 s.
    QVERIFY2(qAbs(seconds - 2.0) <= 0.3, qPrintable(QString("a 2 s capture lasts %1 s").arg(seconds)));
}

// A raw file on a full device: the capture says it could not be written.
void tst_mrecord::diskfull()
{
    MRecord recorder;
    const QString raw = dir->filePath("temp.raw");
    // The symlink to /dev/full opens for writing, but every write fails, so start succeeds and the
    // failure can show only once samples arrive.
    QVERIFY(QFile::link("/dev/full", raw));
    recorder.setpath(raw);
    QVERIFY2(recorder.start(dir->filePath("w1.mp3")), qPrintable(recorder.error()));
    // Samples still count as captured even though writing them failed. The default QTRY timeout is
    // 5 s.
    QTRY_VERIFY2(recorder.capturedms() > 500, "no samples were captured");
    QVERIFY2(!soundcheck::stopped(recorder), "a capture on a full disk was offered for encoding");
    // The error is a fixed text followed directly by the raw file path, with no separator.
    QCOMPARE(recorder.error(), QString::fromUtf8("无法写入录音文件") + raw);
}

void tst_mrecord::idle()
{
    MRecord recorder;
    QVERIFY2(recorder.path().endsWith("temp.raw"), qPrintable("wrong default raw file " + recorder.path()));
    // stop on a recorder that never started returns false, and the abort that follows must be
    // harmless.
    QVERIFY2(!recorder.stop(), "an idle recorder stopped");
    recorder.abort();
    QVERIFY(recorder.name().isEmpty());
}

void tst_mrecord::emptiedatstart()
{
    MRecord recorder;
    recorder.setpath(dir->filePath("temp.raw"));
    QFile old(recorder.path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 1 MiB of filler, so a size below 1 << 20 right after start shows that the file was truncated
    // rather than appended to.
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    QVERIFY2(recorder.start(dir->filePath("w1.mp3")), qPrintable(recorder.error()));
    // Measured as soon as start returns, before the test yields to the event loop.
    const qint64 atstart = QFileInfo(recorder.path()).size();
    QVERIFY2(atstart < (1 << 20), "the old capture was kept");
    recorder.abort();
    QVERIFY2(recorder.name().isEmpty(), "the aborted recorder still records");
}

void tst_mrecord::unwritableraw()
{
    MRecord recorder;
    // The parent folders do not exist, so start must refuse rather than create them.
    recorder.setpath(dir->filePath("no/such/folder/temp.raw"));
    QVERIFY2(!recorder.start(dir->filePath("w1.mp3")), "recording started without a raw file");
    // startsWith is used because the fixed text is followed by the path.
    QVERIFY2(recorder.error().startsWith(QString::fromUtf8("无法写入录音文件")), qPrintable(recorder.error()));
    QVERIFY2(recorder.name().isEmpty(), "a refused start left the recorder recording");
}

// Moved away, the capture program is named.
void tst_mrecord::noprogram()
{
    MRecord recorder;
    recorder.setpath(dir->filePath("temp.raw"));
    // A path inside the fresh, empty temporary folder, so nothing exists there to run.
    const QString program = dir->filePath("bookmakercapture");
    recorder.setprogram(program);
    QVERIFY2(!recorder.start(dir->filePath("w1.mp3")), "recording started without the capture program");
    QCOMPARE(recorder.error(), QString::fromUtf8("找不到录音程序") + program);
    QVERIFY2(recorder.name().isEmpty(), "a refused start left the recorder recording");
}

void tst_mrecord::abortdrops()
{
    MRecord recorder;
    recorder.setpath(dir->filePath("temp.raw"));
    QVERIFY(recorder.start(dir->filePath("w1.mp3")));
    QTRY_VERIFY2(recorder.capturedms() >= 300, "the recorder captured too little");
    recorder.abort();
    QVERIFY2(recorder.name().isEmpty(), "abort left the recorder recording");
    // After abort there is no capture to hand over, so stop returns false.
    QVERIFY2(!recorder.stop(), "stop after abort reported a capture");
    // An aborted capture never produces the MP3.
    QVERIFY2(!QFile::exists(dir->filePath("w1.mp3")), "an aborted capture became an MP3");
}

void tst_mrecord::encoderfails()
{
    MyThread encoder;
    // lame is given a raw input file that does not exist, so it exits with failure.
    QVERIFY2(!encode(encoder, QStringLiteral("lame"), QStringList() << "-r" << dir->filePath("missing.raw") << dir->filePath("x.mp3")),
             "a failing encoder reported success");
    // The same MyThread is reused; each encode call makes its own spy, so only this run's ended is
    // counted.
    QVERIFY2(!encode(encoder, dir->filePath("no-such-encoder"), QStringList()), "a missing encoder reported success");
    QVERIFY2(!encoder.running(), "a missing encoder still runs");
}

void tst_mrecord::encoderkilled()
{
    // An encoder that never ends is killed after the time-out; one that
    // waits for its input ends because the input is closed.
    MyThread hanging;
    hanging.settimeout(300);
    QElapsedTimer waited;
    waited.start();
    QVERIFY2(!encode(hanging, QStringLiteral("sleep"), QStringList() << "600"), "a hanging encoder reported success");
    QVERIFY2(waited.elapsed() < 60000, "the hanging encoder was not killed at its time-out");

    MyThread reader;
    // cat with no arguments reads its standard input until end of file, so it ends only if the
    // thread closes that input.
    QVERIFY2(encode(reader, QStringLiteral("cat"), QStringList()), "an encoder reading its input was not given its end");
}

// The encoder's own output file lasts from its making to the end of the
// run's ended() handlers.
void tst_mrecord::encoderoutput()
{
    MyThread encoder;
    // makeoutput creates the file and records its path, which output() returns.
    const QString output = encoder.makeoutput();
    QVERIFY2(QFileInfo(output).isFile(), qPrintable("no output file made: " + output));
    QCOMPARE(encoder.output(), output);
    QByteArray seen;
    // Reading inside an ended handler shows that the file still exists while those handlers run.
    connect(&encoder, &MyThread::ended, this, [&] {
        QFile file(encoder.output());
        if (file.open(QIODevice::ReadOnly))
            seen = file.readAll();
    });
    // With sh -c, $0 is the first argument after the script, here the output path.
    QVERIFY2(encode(encoder, QStringLiteral("sh"), QStringList() << "-c" << "printf encoded > \"$0\"" << output),
             "the encoder failed");
    QCOMPARE(seen, QByteArray("encoded"));
    // After the run, the file is deleted and output() is cleared.
    QVERIFY2(!QFile::exists(output), "the encoder's output was left behind");
    QVERIFY2(encoder.output().isEmpty(), "an output is still named after the run");

    // Made on the reused encoder and never run. It must survive the destruction of the separate
    // gone object.
    const QString second = encoder.makeoutput();
    QString third;
    {
        // gone is destroyed at the end of this block while its sleep is still running, and its own
        // output must go with it.
        MyThread gone;
        third = gone.makeoutput();
        QVERIFY(QFile::exists(third));
        gone.setcmd(QStringLiteral("sleep"), QStringList() << "600");
        QVERIFY(gone.start());
        // A second start on a running thread is refused.
        QVERIFY2(!gone.start(), "a second run started while the first runs");
    }
    QVERIFY2(!QFile::exists(third), "the output of an encoder gone while running was left behind");
    QVERIFY2(QFile::exists(second), "another encoder's output went");
}

void tst_mrecord::mp3check_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("valid");
    const QByteArray sync("\xFF\xFB\x90\x64", 4);
    const QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    // encoded picks which lame file to build, or none when it is empty. before and after surround
    // it, and cut chops bytes from its end.
    QTest::newRow("lame") << "tone" << QByteArray() << QByteArray() << 0 << true;
    QTest::newRow("lame, empty raw file") << "silence" << QByteArray() << QByteArray() << 0 << true;
    QTest::newRow("lame, ID3v2 and ID3v1 tags") << "tagged" << QByteArray() << QByteArray() << 0 << true;
    QTest::newRow("frame sync, noise") << "" << sync + soundcheck::noise(102400) << QByteArray() << 0 << false;
    QTest::newRow("ID3v2 header, frame sync, noise") << "" << id3 + sync + soundcheck::noise(102400) << QByteArray() << 0 << false;
    QTest::newRow("lame, noise") << "tone" << QByteArray() << soundcheck::noise(5000) << 0 << false;
    // Chopping 100 bytes leaves the last frame truncated.
    QTest::newRow("lame, cut short") << "tone" << QByteArray() << QByteArray() << 100 << false;
    QTest::newRow("lame, frame sync") << "tone" << QByteArray() << sync << 0 << false;
    QTest::newRow("noise, lame") << "tone" << soundcheck::noise(417) << QByteArray() << 0 << false;
    QTest::newRow("ID3v2 header alone") << "" << id3 << QByteArray() << 0 << false;
    QTest::newRow("nothing") << "" << QByteArray() << QByteArray() << 0 << false;
}

// An MP3 is frames following one another from start to end.
void tst_mrecord::mp3check()
{
    QFETCH(QString, encoded);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, cut);
    QFETCH(bool, valid);
    QByteArray lame;
    if (!encoded.isEmpty()) {
        const QString mp3 = dir->filePath("lame.mp3");
        const QString wav = dir->filePath("tone.wav");
        const QString raw = dir->filePath("empty.raw");
        // Made for every lame row: 1 s of 440 Hz sine, 22050 Hz, mono, 16 bits. The silence row
        // ignores it.
        QVERIFY(QProcess::execute("sox", {"-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth", "1", "sine", "440"}) == 0);
        // Opening for writing creates the empty raw file, and the temporary QFile closes it at
        // once.
        QVERIFY(QFile(raw).open(QIODevice::WriteOnly));
        // With -r, lame reads headerless raw samples, and -s 8 sets their rate to 8 kHz.
        const QStringList args = encoded == "silence" ? QStringList{"--quiet", "-r", "-s", "8", raw, mp3}
            : encoded == "tagged" ? QStringList{"--quiet", "--tt", "Title", "--ta", "Artist", "--add-id3v2", wav, mp3}
                                  : QStringList{"--quiet", wav, mp3};
        QCOMPARE(QProcess::execute("lame", args), 0);
        QFile file(mp3);
        QVERIFY(file.open(QIODevice::ReadOnly));
        lame = file.readAll();
        if (encoded == "silence")
            QCOMPARE(lame.size(), 648);
        if (encoded == "tagged")
            QVERIFY2(lame.startsWith("ID3") && lame.right(128).startsWith("TAG"), "lame wrote no ID3 tags");
    }
    // chop(0) changes nothing, and chopping an empty array is harmless.
    lame.chop(cut);
    const QByteArray bytes = before + lame + after;
    QVERIFY2(mp3file::valid(bytes) == valid, valid ? "an MP3 was refused" : "bytes that are no MP3 passed");

    // Only a valid file is copied into place, and only as what was checked.
    const QString output = dir->filePath("output.mp3");
    const QString target = dir->filePath("w1.mp3");
    QFile file(output);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // keep must return true and create the target only for valid bytes.
    QCOMPARE(mp3file::keep(output, target), valid);
    QCOMPARE(QFile::exists(target), valid);
    if (valid) {
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The kept file must be byte-for-byte the bytes that were checked.
        QVERIFY2(kept.readAll() == bytes, "the kept MP3 differs from the checked one");
    }
}

void tst_mrecord::formatline_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    // The fields are: tag, rate, channels, bits, sign and byte order, ending in a newline.
    QTest::newRow("8000 Hz stereo 16 bits") << QByteArray("pcm 8000 2 16 signed little\n") << true;
    QTest::newRow("44100 Hz mono 8 bits") << QByteArray("pcm 44100 1 8 unsigned little\n") << true;
    QTest::newRow("48000 Hz big-endian 32 bits") << QByteArray("pcm 48000 2 32 signed big\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("tag alone") << QByteArray("pcm\n") << false;
    QTest::newRow("other tag") << QByteArray("wav 8000 2 16 signed little\n") << false;
    QTest::newRow("rate 0") << QByteArray("pcm 0 2 16 signed little\n") << false;
    QTest::newRow("negative rate") << QByteArray("pcm -8000 2 16 signed little\n") << false;
    // The rate does not fit in an int and must be refused rather than wrapped.
    QTest::newRow("huge rate") << QByteArray("pcm 99999999999 2 16 signed little\n") << false;
    QTest::newRow("no channels") << QByteArray("pcm 8000 0 16 signed little\n") << false;
    QTest::newRow("no sample size") << QByteArray("pcm 8000 2 0 signed little\n") << false;
    QTest::newRow("12 bits") << QByteArray("pcm 8000 2 12 signed little\n") << false;
    QTest::newRow("float") << QByteArray("pcm 8000 2 32 float little\n") << false;
    QTest::newRow("unknown byte order") << QByteArray("pcm 8000 2 16 signed middle\n") << false;
    QTest::newRow("a field more") << QByteArray("pcm 8000 2 16 signed little 1\n") << false;
    QTest::newRow("noise") << soundcheck::noise(64) << false;
    // The line the capture sends once it runs must not parse as a format.
    QTest::newRow("the line that tells the capture runs") << captureprotocol::runningline() << false;
}

// The capture process's format line gives the format back; any other line
// is refused.
void tst_mrecord::formatline()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    const QAudioFormat format = captureprotocol::format(line);
    QVERIFY2(format.isValid() == valid, valid ? "a format line was refused" : "a line that gives no format passed");
    // This is a round trip: formatting the parsed format must give back exactly the same bytes,
    // newline included.
    if (valid)
        QCOMPARE(captureprotocol::formatline(format), line);
}

// Builds a main with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_mrecord)
#include "tst_mrecord.moc"
