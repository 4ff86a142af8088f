#include "buttonskin.h"
#include "chinesedefaults.h"
#include "dialogframe.h"
#include "paintedtext.h"
#include "qpushbuttonex.h"
#include "screenfit.h"
#include "textfit.h"
#include "textfitcheck.h"

#include <QLabel>
#include <QtTest>

// The point sizes the fit gives texts that fit at no size or only in part,
// judged by the pixels drawn.
class tst_textfitsizes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inkleftoforigin_data();
    void inkleftoforigin();
    void severallines_data();
    void severallines();
    void nosizefits_data();
    void nosizefits();
};

void tst_textfitsizes::initTestCase()
{
    usechinesedefaults();
}

void tst_textfitsizes::inkleftoforigin_data()
{
    textfitcheck::addsizerows();
}

// A left-aligned character whose ink starts left of its origin loses that
// sliver at every size, so shrinking does not help: it keeps the table's
// size, and what is drawn shows whole.
void tst_textfitsizes::inkleftoforigin()
{
    QFETCH(QSize, screen);
    const ScreenFit fit = ScreenFit::choose(screen, 0);
    QWidget window;
    QLabel label(QStringLiteral("ʃ"), &window);
    label.setFont(QFont(QStringLiteral("Lucida Sans Unicode")));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(DialogFrame::scaled(fit.scale, 16), DialogFrame::scaled(fit.scale, 30));
    TextFit::fit(&label, fit.fontsize);
    QVERIFY2(label.fontMetrics().tightBoundingRect(label.text()).left() < 0, "the glyph's ink starts at its origin");
    QCOMPARE(label.font().pointSize(), fit.fontsize);
    const QString cut = PaintedText(&label).cut();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

void tst_textfitsizes::severallines_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("caption");
    const QVector<QPair<QString, QString>> captions = {{"new folder", QStringLiteral("新建\n文件夹")},
                                                       {"new file", QStringLiteral("新建\n文件")}};
    for (const auto &size : textfitcheck::sizes()) {
        for (const auto &caption : captions)
            QTest::newRow(qPrintable(size.first + ' ' + caption.first)) << size.second << caption.second;
    }
}

// A caption of two lines in a round button is measured line by line: it
// keeps inside the ring at three quarters of the table's size or more.
void tst_textfitsizes::severallines()
{
    QFETCH(QSize, screen);
    QFETCH(QString, caption);
    const ScreenFit fit = ScreenFit::choose(screen, 0);
    QWidget window;
    QPushButtonEx button(&window);
    const int side = DialogFrame::scaled(fit.scale, 50);
    button.resize(side, side);
    button.setText(caption);
    TextFit::fit(&button, fit.fontsize);
    ButtonSkin ring;
    ring.load(QStringLiteral(":/zy"));
    ring.apply(&button);
    const QString cut = PaintedText(&button).cut();
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY2(button.font().pointSize() * 4 >= fit.fontsize * 3,
             qPrintable(QStringLiteral("drawn at %1pt of the table's %2pt").arg(button.font().pointSize())
                            .arg(fit.fontsize)));
}

void tst_textfitsizes::nosizefits_data()
{
    QTest::addColumn<int>("pointsize");
    QTest::addColumn<int>("smallest");
    QTest::newRow("19pt") << 19 << 13;
    QTest::newRow("11pt") << 11 << 8;
    QTest::newRow("8pt") << 8 << 6;
}

// A text too long at every size keeps the size at which it reaches least
// past its room, which for a long line is the smallest size tried: two
// thirds of the table's size, rounded up.
void tst_textfitsizes::nosizefits()
{
    QFETCH(int, pointsize);
    QFETCH(int, smallest);
    QWidget window;
    QLabel label(QStringLiteral("international organization"), &window);
    label.resize(40, 40);
    TextFit::fit(&label, pointsize);
    QVERIFY2(TextFit::overreach(&label) > 0, "the text fits");
    QCOMPARE(label.font().pointSize(), smallest);
}

QTEST_MAIN(tst_textfitsizes)
#include "tst_textfitsizes.moc"
