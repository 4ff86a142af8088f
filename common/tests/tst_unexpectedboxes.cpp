#include <QProcess>
#include <QtTest>

// Runs the test program boxedtest: a message box that nothing expects ends
// its test as a failure naming the box's text, instead of waiting for ever;
// a box a driver waits for is left to the driver.
class tst_unexpectedboxes : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
};

void tst_unexpectedboxes::boxes_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("failures");

    QTest::newRow("nobody expects it") << "unexpected"
                                       << "FAIL!  : BoxedTest::unexpected() a mb_Dialog nobody expected showed: "
                                          "没有人等这个框" << 1;
    QTest::newRow("a driver waits for it") << "expected" << "PASS   : BoxedTest::expected()" << 0;
    QTest::newRow("its driver has not started")
        << "beforestart" << "FAIL!  : BoxedTest::beforestart() a mb_Dialog nobody expected showed: 驱动还没开始"
        << 1;
    QTest::newRow("a driver waits for another dialog")
        << "otherexpected"
        << "FAIL!  : BoxedTest::otherexpected() a mb_Dialog nobody expected showed: 等的是另一个框" << 1;
}

void tst_unexpectedboxes::boxes()
{
    QFETCH(QString, function);
    QFETCH(QString, result);
    QFETCH(int, failures);
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(BOXEDTEST), {function});
    // A box left open keeps the program waiting: one generous bound, then the check.
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    const QString output = QString::fromUtf8(program.readAll());
    QVERIFY2(ended, qPrintable("the test program waited on the box: " + output));
    QVERIFY2(output.contains(result), qPrintable("the test program did not report " + result + ": " + output));
    QCOMPARE(program.exitCode(), failures);
}

QTEST_GUILESS_MAIN(tst_unexpectedboxes)
#include "tst_unexpectedboxes.moc"
