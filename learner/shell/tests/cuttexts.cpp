// How much of long sentences, lesson titles and user names the learner's
// window shows at each of the seven window sizes: the point size, the lines,
// the characters not drawn whole and the columns and rows of ink outside the
// text's room. Prints the figures, asserts nothing. Given a folder, saves
// there a picture of each widget's frame as drawn, and of the lesson titles'
// drop-down list.

#include "chinesedefaults.h"
#include "drawntext.h"
#include "screenfit.h"
#include "textfitcheck.h"
#include "widget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTextStream>

namespace {

struct Sample {
    const char *widget;
    QString text;
};

const QVector<Sample> &samples()
{
    static const QString s147 = QStringLiteral(
        "When the rain finally stopped, the children ran out into the garden to look for snails, and their "
        "grandmother watched them from the kitchen window.");
    static const QString s152 = QStringLiteral(
        "My brother, who has always wanted to be a pilot, spent the whole summer building a model aeroplane out "
        "of balsa wood, glue and some very old newspapers.");
    static const QString s160 = QStringLiteral(
        "Although the museum was crowded on Saturday morning, we managed to see the old maps, the Roman coins "
        "and the dinosaur bones before we went home for a big lunch.");
    static const QVector<Sample> all = {
        {"label_46", s147}, {"label_46", s152}, {"label_46", s160},
        {"label_29", s147}, {"label_29", s152}, {"label_29", s160},
        {"comboBox", QStringLiteral("Lesson 12 The Man Who Planted Trees 种树的人和森林")},
        {"comboBox", QStringLiteral("Lesson 12 The Man Who Planted Trees 种树的人和他的森林")},
        {"comboBox", QStringLiteral("Lesson 12 The Old Man Who Planted Trees on the Hills of Provence 种树的老人")},
        {"label_5", QStringLiteral("Theodora Winterbourne")},
        {"label_5", QStringLiteral("Alexandrina Winterbourne")},
        {"label_46", (s160 + QLatin1Char(' ')).repeated(3)},
    };
    return all;
}

void settext(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->clear();
        combo->addItems({QStringLiteral("Lesson 1 A slow rainy afternoon 雨天午后"), text});
        combo->setCurrentIndex(1);
    }
    widget->grab();
}

// Saves the frame the widget lies in and, for a combo box, its open drop-down list.
void save(QWidget *widget, const QString &name)
{
    widget->parentWidget()->grab().save(name + QStringLiteral(".png"));
    auto *combo = qobject_cast<QComboBox *>(widget);
    if (!combo)
        return;
    combo->showPopup();
    combo->view()->window()->grab().save(name + QStringLiteral("-list.png"));
    combo->hidePopup();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    usechinesedefaults();
    const QString pictures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);
    out << "size\twidget\tchars\ttable pt\tpt\tlines\tnot shown\tink outside px\tdrawn\n";
    for (const auto &size : textfitcheck::sizes()) {
        ScreenFit::setscreen(size.second);
        Widget window;
        const int tablesize = ScreenFit::choose(size.second, 0).fontsize;
        for (const Sample &sample : samples()) {
            QWidget *widget = window.findChild<QWidget *>(QLatin1String(sample.widget));
            settext(widget, sample.text);
            const DrawnText drawn(widget);
            out << size.first << '\t' << sample.widget << '\t' << sample.text.size() << '\t' << tablesize << '\t'
                << widget->font().pointSize() << '\t' << drawn.lines() << '\t'
                << drawn.hidden(sample.text) << '\t' << drawn.inkoutside() << '\t'
                << QString(drawn.text()).replace(QLatin1Char('\n'), QLatin1String(" | ")) << '\n';
            if (!pictures.isEmpty())
                save(widget, QStringLiteral("%1/%2-%3-%4").arg(pictures, size.first, sample.widget).arg(sample.text.size()));
        }
    }
    return 0;
}
