// How much of long sentences, lesson titles and user names the learner's
// window shows at each of the seven window sizes: the point size, the lines,
// the characters not drawn whole and the columns and rows of ink outside the
// text's room; a short lesson title is shown alone and beside a long one.
// Then, for each size, the smallest point size of any text drawn on any page.
// Prints the figures, asserts nothing. Given a folder, saves there a picture
// of each widget's frame as drawn, and of the lesson titles' drop-down list.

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

// A text set in a widget; for the combo box, the title shown, with another
// title after it in the list where other is not empty.
struct Sample {
    const char *widget;
    QString text;
    QString other = QString();
};

const QString ShortTitle = QStringLiteral("Lesson 1 Puddles after lunch 雨天午后");
const QString LongTitle = QStringLiteral("Lesson 12 How Class Four Repainted the Bicycle Shed Behind the Gym 刷车棚");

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
        {"label_29", s160 + QStringLiteral(" Afterwards we all fell asleep")},
        {"comboBox", QStringLiteral("Lesson 2 雨天")},
        {"comboBox", QStringLiteral("Lesson 2 雨天"), LongTitle},
        {"comboBox", ShortTitle},
        {"comboBox", ShortTitle, LongTitle},
        {"comboBox", QStringLiteral("Lesson 12 How We Painted the Bike Shed 车棚油漆"), ShortTitle},
        {"comboBox", QStringLiteral("Lesson 12 How We Painted the Bike Shed 车棚和新油漆"), ShortTitle},
        {"comboBox", QStringLiteral("Lesson 9 Grandpa Li and the Pumpkins of a Wet Summer 南瓜"), ShortTitle},
        {"comboBox", LongTitle, ShortTitle},
        {"label_5", QStringLiteral("Theodora Winterbourne")},
        {"label_5", QStringLiteral("Alexandrina Winterbourne")},
        {"label_5", QStringLiteral("Christabel Featherstonham")},
        {"label_46", (s160 + QLatin1Char(' ')).repeated(3)},
    };
    return all;
}

void settext(QWidget *widget, const Sample &sample)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(sample.text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->clear();
        combo->addItem(sample.text);
        if (!sample.other.isEmpty())
            combo->addItem(sample.other);
    }
    widget->grab();
}

// The smallest point size at which any of root's descendants draws text,
// with the widget and the run; each is drawn, as a text is fitted when drawn.
QString smallest(QWidget *root)
{
    QString found = QStringLiteral("none");
    int least = 0;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const DrawnText drawn(widget);
        for (const TextRun &run : drawn.runs()) {
            if (least > 0 && run.font.pointSize() >= least)
                continue;
            least = run.font.pointSize();
            found = QStringLiteral("%1pt %2 \"%3\"").arg(least).arg(widget->objectName(), run.text.left(40));
        }
    }
    return found;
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
    out << "size\twidget (+: beside another title)\tchars\ttable pt\tpt\tlines\tnot shown\tink outside px\tdrawn\n";
    for (const auto &size : textfitcheck::sizes()) {
        ScreenFit::setscreen(size.second);
        Widget window;
        const int tablesize = ScreenFit::choose(size.second, 0).fontsize;
        for (const Sample &sample : samples()) {
            QWidget *widget = window.findChild<QWidget *>(QLatin1String(sample.widget));
            settext(widget, sample);
            const DrawnText drawn(widget);
            const QString name = QLatin1String(sample.widget) + (sample.other.isEmpty() ? "" : "+");
            out << size.first << '\t' << name << '\t' << sample.text.size() << '\t' << tablesize << '\t'
                << widget->font().pointSize() << '\t' << drawn.lines() << '\t'
                << drawn.hidden(sample.text) << '\t' << drawn.inkoutside() << '\t'
                << QString(drawn.text()).replace(QLatin1Char('\n'), QLatin1String(" | ")) << '\n';
            if (!pictures.isEmpty())
                save(widget, QStringLiteral("%1/%2-%3-%4").arg(pictures, size.first, name).arg(sample.text.size()));
        }
        out << size.first << "\tsmallest text drawn: " << smallest(&window) << '\n';
    }
    return 0;
}
