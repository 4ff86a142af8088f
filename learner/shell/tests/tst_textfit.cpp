#include "chinesedefaults.h"
#include "everypage.h"
#include "screenfit.h"
#include "testfiles.h"
#include "textfitcheck.h"
#include "widget.h"

#include <QComboBox>
#include <QtTest>

class tst_textfit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void window_data();
    void window();
    void readable_data();
    void readable();
    void settext_data();
    void settext();
    void wholetexts_data();
    void wholetexts();
    void overlong_data();
    void overlong();
    void lessontitle_data();
    void lessontitle();
    void shorttitle_data();
    void shorttitle();
};

namespace {
const QString Sentence147 = QStringLiteral(
    "When the rain finally stopped, the children ran out into the garden to look for snails, and their "
    "grandmother watched them from the kitchen window.");
const QString Sentence152 = QStringLiteral(
    "My brother, who has always wanted to be a pilot, spent the whole summer building a model aeroplane out "
    "of balsa wood, glue and some very old newspapers.");
const QString Sentence160 = QStringLiteral(
    "Although the museum was crowded on Saturday morning, we managed to see the old maps, the Roman coins "
    "and the dinosaur bones before we went home for a big lunch.");
const QString Sentence190 = Sentence160 + QStringLiteral(" Afterwards we all fell asleep");
const QString ShortTitle = QStringLiteral("Lesson 1 Puddles at noon 雨天午后");
const QString LongTitle = QStringLiteral(
    "Lesson 12 How Class Four Repainted the Bicycle Shed Behind the Gym 刷车棚");

// What check finds of the row's text set in the row's widget of a window of the row's size.
QString rowproblem(QString (*check)(QWidget *, const QString &, const QString &, int))
{
    QFETCH(QSize, screen);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    ScreenFit::setscreen(screen);
    Widget window;
    return check(&window, widget.section(QLatin1Char(' '), 0, 0), text, ScreenFit::choose(screen, 0).fontsize);
}
} // namespace

void tst_textfit::initTestCase()
{
    usechinesedefaults();
    QFile::remove(testfiles::programsettings());
}

void tst_textfit::cleanupTestCase()
{
    ScreenFit::setscreen(QSize());
}

void tst_textfit::window_data()
{
    textfitcheck::addsizerows();
}

void tst_textfit::window()
{
    QFETCH(QSize, screen);
    ScreenFit::setscreen(screen);
    Widget window;
    showeverypage(&window);
    const QString clipped = textfitcheck::clipped(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable("clipped texts: " + clipped));
}

void tst_textfit::readable_data()
{
    textfitcheck::addsizerows();
}

// No text is drawn below two thirds of the table's size, nor below three
// quarters of it where its glyphs show whole at the table's size.
void tst_textfit::readable()
{
    QFETCH(QSize, screen);
    ScreenFit::setscreen(screen);
    Widget window;
    showeverypage(&window);
    const QString small = textfitcheck::unreadable(&window, ScreenFit::choose(screen, 0).fontsize);
    QVERIFY2(small.isEmpty(), qPrintable("below two thirds of the table's size: " + small));
    const QString shrunk = textfitcheck::shrunkwithroom(&window, screen);
    QVERIFY2(shrunk.isEmpty(), qPrintable("shrunk though there is room: " + shrunk));
}

void tst_textfit::settext_data()
{
    const QString sentence = QStringLiteral("On Sunday we rode our bikes along the river. The path was quite "
                                            "muddy. The ducks were noisy. We did not get wet.");
    const QString translation = QStringLiteral("星期天我们沿着河边骑车。小路很泥泞，鸭子很吵，但我们一点也没淋湿。");
    textfitcheck::addtextrows({
        {"label_10", QStringLiteral("远帆英语课第二册：听说与读写【单词随机序】,青禾外语教育出版公司制作于"
                                    "2013年 05月 01日。")},
        {"label_15", QStringLiteral("收录第二册全部课文的单词、例句与录音，适合初中以上程度的读者")},
        {"label_17", QStringLiteral("版权所有：青禾外语教育出版公司，未经许可不得复制或传播")},
        {"label_5", QStringLiteral("Theodora Winterbourne")},
        {"pushButton_69", QStringLiteral("关闭教材")},
        {"pushButton_80", QStringLiteral("找回忽略")},
        {"comboBox", ShortTitle},
        {"label_33", QStringLiteral("INTERNATIONAL ORGANIZATION")},
        {"label_35", QStringLiteral("[ˌɪntəˈnæʃənl ˌɔːɡənaɪˈzeɪʃn]")},
        {"label_36", QStringLiteral("n. 国际组织；国际机构")},
        {"label_37", sentence.toUpper()},
        {"label_41", translation},
        {"label_60", QStringLiteral("难度系数：10")},
        {"label_30", QStringLiteral("当前句子的难度系数：10")},
        {"pushButton_75", QStringLiteral("adj. 有趣的，引起兴趣的；令人关注的")},
        {"pushButton_36", QStringLiteral("adj. 有趣的，引起兴趣的；令人关注的")},
        {"label_48", QStringLiteral("2026-12-28 23:58")},
        {"label_31", QStringLiteral("20000")},
        {"label_42", QStringLiteral("international organization")},
        {"label_45", QStringLiteral("n. 国际组织；国际机构")},
        {"label_46", sentence},
        {"label_43", translation},
        {"label_95", QStringLiteral("字母组合 tion 在词尾")},
        {"label_96", QStringLiteral("读作 [ʃn]，如 station, nation, organization, information")},
        {"label_29", sentence},
        {"label_28", translation},
        {"label_46 long", Sentence160},
        {"label_29 long", Sentence152},
        {"label_5 long", QStringLiteral("Alexandrina Winterbourne")},
        {"comboBox long", LongTitle},
        {"label_29 190", Sentence190},
        {"label_5 25", QStringLiteral("Christabel Featherstonham")},
        {"comboBox 55", QStringLiteral("Lesson 9 Grandpa Li and the Pumpkins of a Wet Summer 南瓜")},
    });
}

// A text set after the window was fitted is drawn at no more than the
// table's size and no less than two thirds of it, whole where a size
// between shows it whole; a longer one no less than half of it and 6pt,
// whole or elided; and a short text gets its size back.
void tst_textfit::settext()
{
    const QString problem = rowproblem(textfitcheck::refitproblem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_textfit::wholetexts_data()
{
    textfitcheck::addtextrows({
        {"label_46 147", Sentence147},
        {"label_46 152", Sentence152},
        {"label_46 160", Sentence160},
        {"label_29 147", Sentence147},
        {"label_29 152", Sentence152},
        {"label_5 21", QStringLiteral("Theodora Winterbourne")},
        {"label_5 24", QStringLiteral("Alexandrina Winterbourne")},
    }, 1024);
}

// The example and answer sentences and the user's name that a learner must
// read show whole, on one line or wrapped, at half the table's size or more,
// in windows 1024 pixels wide or wider; at 800x500 some are elided at 6pt.
void tst_textfit::wholetexts()
{
    const QString problem = rowproblem(textfitcheck::notshownwhole);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_textfit::overlong_data()
{
    textfitcheck::addtextrows({
        {"label_46", (Sentence160 + ' ').repeated(4)},
        {"label_29", (Sentence160 + ' ').repeated(4)},
        {"label_5", QStringLiteral("Theodora Winterbourne ").repeated(4)},
        {"comboBox", LongTitle},
    });
}

// A text too long to show whole at half the table's size is drawn elided,
// with "…" at the end and inside the widget, which keeps the whole text.
void tst_textfit::overlong()
{
    QFETCH(QSize, screen);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    ScreenFit::setscreen(screen);
    Widget window;
    const QString problem = textfitcheck::notelided(&window, widget, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_textfit::lessontitle_data()
{
    textfitcheck::addsizerows();
}

// The drop-down list of lesson titles shows every title whole.
void tst_textfit::lessontitle()
{
    QFETCH(QSize, screen);
    ScreenFit::setscreen(screen);
    Widget window;
    auto *titles = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY2(titles, "no comboBox");
    titles->addItems({ShortTitle, LongTitle, QStringLiteral("Lesson 13 新油漆")});
    titles->grab();
    const QString problem = textfitcheck::listproblem(titles);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_textfit::shorttitle_data()
{
    textfitcheck::addtextrows({{"comboBox 12", QStringLiteral("Lesson 2 雨天")}, {"comboBox 29", ShortTitle}});
}

// The lesson title shown is drawn at the same size whatever titles follow it
// in the list.
void tst_textfit::shorttitle()
{
    QFETCH(QSize, screen);
    QFETCH(QString, text);
    ScreenFit::setscreen(screen);
    Widget window;
    auto *titles = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY2(titles, "no comboBox");
    titles->addItems({text, LongTitle, LongTitle.repeated(2)});
    titles->grab();
    const int beside = titles->font().pointSize();
    titles->clear();
    titles->grab();
    titles->addItem(text);
    titles->grab();
    QVERIFY2(titles->font().pointSize() == beside,
             qPrintable(QStringLiteral("drawn at %1pt beside long titles, %2pt alone")
                            .arg(beside).arg(titles->font().pointSize())));
}

QTEST_MAIN(tst_textfit)
#include "tst_textfit.moc"
