#include "dialogdriver.h"
#include "mb_dialog.h"

#include <QtTest>

// A test program that meets message boxes, for tst_unexpectedboxes to run:
// a box nobody expects, one a driver waits for, one that shows before its
// driver starts, and one that shows while the driver waits for another dialog.
class BoxedTest : public QObject
{
    Q_OBJECT

private slots:
    void unexpected();
    void expected();
    void beforestart();
    void otherexpected();
};

void BoxedTest::unexpected()
{
    mb_Dialog::showtext(nullptr, QStringLiteral("没有人等这个框"), 1.0f, 9);
}

void BoxedTest::expected()
{
    const QString text = DialogDriver::message([](DialogDriver &driver) {
        driver.start();
        mb_Dialog::showtext(nullptr, QStringLiteral("等着的框"), 1.0f, 9);
    });
    QCOMPARE(text, QStringLiteral("等着的框"));
}

void BoxedTest::beforestart()
{
    DialogDriver driver;
    QString text;
    driver.readmessage(&text);
    mb_Dialog::showtext(nullptr, QStringLiteral("驱动还没开始"), 1.0f, 9);
}

void BoxedTest::otherexpected()
{
    DialogDriver driver;
    driver.click(QStringLiteral("inputDlg"), QStringLiteral("pushButton"));
    driver.start();
    mb_Dialog::showtext(nullptr, QStringLiteral("等的是另一个框"), 1.0f, 9);
}

QTEST_MAIN(BoxedTest)
#include "boxedtest.moc"
