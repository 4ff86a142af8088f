#include "buttonskin.h"
#include "chinesedefaults.h"
#include "dialogframe.h"
#include "drawntext.h"
#include "paintedtext.h"
#include "qpushbuttonex.h"
#include "screenfit.h"
#include "textfit.h"
#include "textfitcheck.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
    void longlabel_data();
    void longlabel();
    void backtooneline_data();
    void backtooneline();
    void combobox_data();
    void combobox();
    void shownchanges_data();
    void shownchanges();
};

namespace {
const QString Sentence = QStringLiteral(
    "When the rain finally stopped, the children ran out into the garden to look for snails, and their "
    "grandmother watched them from the kitchen window.");

const QString ShortTitle = QStringLiteral("Lesson 1 雨天午后");
const QString LongTitle = QStringLiteral(
    "Lesson 12 How Class Four Repainted the Bicycle Shed Behind the Gym 刷车棚");

QString describe(const QWidget &widget, const DrawnText &drawn)
{
    return QStringLiteral("%1pt, drawn as \"%2\"").arg(widget.font().pointSize()).arg(drawn.text());
}
} // namespace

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

// A button's text too long at every size keeps the size at which it
// reaches least past its room, which for a long line is the smallest size
// tried: two thirds of the table's size, rounded up.
void tst_textfitsizes::nosizefits()
{
    QFETCH(int, pointsize);
    QFETCH(int, smallest);
    QWidget window;
    QPushButton button(QStringLiteral("international organization"), &window);
    button.resize(40, 40);
    TextFit::fit(&button, pointsize);
    QVERIFY2(TextFit::overreach(&button) > 0, "the text fits");
    QCOMPARE(button.font().pointSize(), smallest);
}

void tst_textfitsizes::longlabel_data()
{
    QTest::addColumn<int>("pointsize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    QTest::newRow("sentence 17pt") << 17 << QSize(649, 47) << Sentence << false;
    QTest::newRow("sentence 11pt") << 11 << QSize(461, 33) << Sentence << false;
    QTest::newRow("sentence 8pt") << 8 << QSize(360, 26) << Sentence << false;
    QTest::newRow("name 17pt") << 17 << QSize(159, 33) << QStringLiteral("Theodora Winterbourne") << false;
    QTest::newRow("three sentences 17pt") << 17 << QSize(649, 47) << Sentence.repeated(3) << true;
    QTest::newRow("three sentences 8pt") << 8 << QSize(360, 26) << Sentence.repeated(3) << true;
    QTest::newRow("word 17pt") << 17 << QSize(100, 47) << QStringLiteral("internationalization") << true;
}

// A label's text that fits on one line at no size down to two thirds of the
// table's is wrapped at the largest size down to half of it, and not below
// 6pt, at which it fits; where none fits either, it is drawn at the smallest
// of those, elided with "…" at the end inside the label, and the label keeps
// its whole text.
void tst_textfitsizes::longlabel()
{
    QFETCH(int, pointsize);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(bool, elided);
    QWidget window;
    QLabel label(text, &window);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(size);
    TextFit::fit(&label, pointsize);
    const DrawnText drawn(&label);
    QVERIFY2(label.wordWrap(), "not wrapped");
    QCOMPARE(label.text(), text);
    QVERIFY2(drawn.inkoutside() == 0, qPrintable(describe(label, drawn)));
    if (elided) {
        QCOMPARE(label.font().pointSize(), textfitcheck::smallest(pointsize));
        QVERIFY2(drawn.text().endsWith(QChar(0x2026)) && drawn.hidden(text) > 0, qPrintable(describe(label, drawn)));
        return;
    }
    QVERIFY2(drawn.hidden(text) == 0 && !drawn.text().contains(QChar(0x2026)), qPrintable(describe(label, drawn)));
    QVERIFY2(label.font().pointSize() >= textfitcheck::smallest(pointsize), qPrintable(describe(label, drawn)));
    if (label.font().pointSize() < pointsize) {
        QFont larger = label.font();
        larger.setPointSize(label.font().pointSize() + 1);
        label.setFont(larger);
        QVERIFY2(TextFit::overreach(&label) > 0, "the text fits wrapped at a larger size");
    }
}

void tst_textfitsizes::backtooneline_data()
{
    QTest::addColumn<int>("pointsize");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits at the table's size") << 17 << QStringLiteral("The rain stopped.");
    QTest::newRow("fits below the table's size") << 17 << QStringLiteral(
        "When the rain finally stopped, the children ran out.");
    QTest::newRow("fits at 8pt") << 8 << QStringLiteral("When the rain finally stopped, the children ran out.");
}

// A label that showed a long text wrapped or elided and then gets a text
// that fits on one line draws it exactly as a label fitted to that text alone.
void tst_textfitsizes::backtooneline()
{
    QFETCH(int, pointsize);
    QFETCH(QString, text);
    QWidget window;
    QLabel fresh(text, &window);
    QLabel refitted(Sentence.repeated(3), &window);
    for (QLabel *label : {&fresh, &refitted})
        label->setGeometry(0, 0, 420, 30);
    TextFit::fit(&fresh, pointsize);
    TextFit::fit(&refitted, pointsize);
    qInfo("fitted alone at %dpt", fresh.font().pointSize());
    QVERIFY2(!fresh.wordWrap(), "the text fits on one line at no size down to two thirds");
    QVERIFY2(refitted.wordWrap(), "the long text is not wrapped");
    refitted.setText(text);
    const QImage shown = refitted.grab().toImage();
    QVERIFY2(!refitted.wordWrap(), "still wrapped");
    QCOMPARE(refitted.font().pointSize(), fresh.font().pointSize());
    QVERIFY2(shown == fresh.grab().toImage(), "drawn otherwise than a label fitted to the text alone");
}

void tst_textfitsizes::combobox_data()
{
    QTest::addColumn<int>("pointsize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("expected");
    QTest::newRow("long 17pt") << 17 << QSize(285, 34) << LongTitle << 9;
    QTest::newRow("long 8pt") << 8 << QSize(158, 19) << LongTitle << 6;
    QTest::newRow("short 17pt") << 17 << QSize(285, 34) << QStringLiteral("Lesson 2 雨天") << 17;
}

// A combo box's title that fits on one line at no size down to half of the
// table's, and not below 6pt, is drawn at the smallest of those, elided with
// "…" as far as it fits, while the box keeps the whole title and its
// drop-down list shows every title whole.
void tst_textfitsizes::combobox()
{
    QFETCH(int, pointsize);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(int, expected);
    QWidget window;
    QComboBox combo(&window);
    combo.resize(size);
    combo.addItems({ShortTitle, title});
    combo.setCurrentIndex(1);
    TextFit::fit(&combo, pointsize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DrawnText drawn(&combo);
    QCOMPARE(combo.font().pointSize(), expected);
    QCOMPARE(combo.currentText(), title);
    QVERIFY2(drawn.inkoutside() == 0, qPrintable(describe(combo, drawn)));
    const bool whole = drawn.hidden(title) == 0 && !drawn.text().contains(QChar(0x2026));
    QVERIFY2(whole == (expected == pointsize), qPrintable(describe(combo, drawn)));
    if (!whole) {
        QVERIFY2(drawn.text().endsWith(QChar(0x2026)), qPrintable(describe(combo, drawn)));
        const int left = drawn.room().right() - qRound(drawn.inkbounds().right());
        QVERIFY2(left < combo.fontMetrics().horizontalAdvance(QStringLiteral("W\u2026")),
                 qPrintable(QStringLiteral("%1 pixels left free: ").arg(left) + describe(combo, drawn)));
    }
    const QString list = textfitcheck::listproblem(&combo);
    QVERIFY2(list.isEmpty(), qPrintable(list));
}

void tst_textfitsizes::shownchanges_data()
{
    QTest::addColumn<int>("pointsize");
    QTest::addColumn<QSize>("size");
    QTest::newRow("17pt") << 17 << QSize(285, 34);
    QTest::newRow("8pt") << 8 << QSize(158, 19);
}

// A combo box is fitted to the title it shows, whatever else its list holds,
// and again whenever the title shown changes.
void tst_textfitsizes::shownchanges()
{
    QFETCH(int, pointsize);
    QFETCH(QSize, size);
    QWidget window;
    QComboBox alone(&window);
    QComboBox listed(&window);
    alone.addItems({ShortTitle});
    listed.addItems({LongTitle, ShortTitle});
    for (QComboBox *combo : {&alone, &listed}) {
        combo->resize(size);
        TextFit::fit(combo, pointsize);
    }
    const int longsize = listed.font().pointSize();
    QCOMPARE(longsize, textfitcheck::smallest(pointsize));
    const int shortsize = alone.font().pointSize();
    QVERIFY2(shortsize > longsize, qPrintable(QStringLiteral("the short title alone is drawn at %1pt").arg(shortsize)));
    listed.setCurrentIndex(1);
    const DrawnText drawn(&listed);
    QVERIFY2(listed.font().pointSize() == shortsize,
             qPrintable(QStringLiteral("beside a long title: ") + describe(listed, drawn)));
    QVERIFY2(drawn.hidden(ShortTitle) == 0, qPrintable(describe(listed, drawn)));
    listed.setCurrentIndex(0);
    listed.grab();
    QCOMPARE(listed.font().pointSize(), longsize);
}

QTEST_MAIN(tst_textfitsizes)
#include "tst_textfitsizes.moc"
