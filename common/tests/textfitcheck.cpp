#include "textfitcheck.h"

#include "drawntext.h"
#include "paintedtext.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

namespace textfitcheck {

QVector<QPair<QString, QSize>> sizes()
{
    const QSize all[] = {{1728, 1080}, {1680, 1050}, {1440, 900}, {1228, 768},
                         {1152, 720},  {1024, 640},  {800, 500}};
    QVector<QPair<QString, QSize>> rows;
    for (const QSize &size : all)
        rows.append({QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), size});
    return rows;
}

static QString textof(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *spinbox = qobject_cast<const QAbstractSpinBox *>(widget))
        return spinbox->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

static QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\" %3pt %4x%5")
        .arg(widget->objectName(), textof(widget).replace(QLatin1Char('\n'), QStringLiteral("\\n")))
        .arg(widget->font().pointSize())
        .arg(widget->width()).arg(widget->height());
}

QString clipped(QWidget *root)
{
    QString report;
    const QList<QWidget *> descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        const QString cut = PaintedText(widget).cut();
        if (!cut.isEmpty())
            report += describe(widget) + QStringLiteral(": ") + cut + QStringLiteral("; ");
    }
    return report;
}

// Descendants with text drawn below the point size given. Each is drawn
// first, as a text set after the window was fitted is fitted when drawn.
static QStringList below(QWidget *root, int pointsize)
{
    QStringList found;
    const QList<QWidget *> descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (textof(widget).isEmpty())
            continue;
        widget->grab();
        if (widget->font().pointSize() < pointsize)
            found << describe(widget);
    }
    return found;
}

// The smallest whole point size not below two thirds of pointsize.
static int twothirds(int pointsize)
{
    return (2 * pointsize + 2) / 3;
}

QString unreadable(QWidget *root, int pointsize)
{
    return below(root, twothirds(pointsize)).join(QStringLiteral("; "));
}

int smallest(int pointsize)
{
    return qMax((pointsize + 1) / 2, 6);
}

static QString belowsmallest(const QWidget *widget, int pointsize)
{
    return describe(widget) + QStringLiteral(" is below %1pt, the smallest size for the table's %2pt")
                                  .arg(smallest(pointsize)).arg(pointsize);
}

static bool wraps(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->wordWrap();
}

// A plain label or a combo box, which draw a text too long for them elided.
static bool mayelide(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text());
    return qobject_cast<const QComboBox *>(widget);
}

// Why the widget's text does not show whole, or "" where it does: by the
// pixels drawn and, where it may be elided, by the characters drawn.
static QString notwhole(QWidget *widget)
{
    // Drawn first: taking the text away to judge the pixels fits the widget anew.
    const int hidden = mayelide(widget) ? DrawnText(widget).hidden(textof(widget)) : 0;
    const PaintedText painted(widget);
    if (!painted.hastext())
        return QStringLiteral("no text drawn");
    const QString cut = painted.cut();
    if (!cut.isEmpty())
        return cut;
    return hidden > 0 ? QStringLiteral("%1 characters not drawn").arg(hidden) : QString();
}

// Whether the widget's text, drawn at pointsize and, if a label, wrapped or
// not, shows whole; the widget keeps its font and wrap.
static bool wholeat(QWidget *widget, int pointsize, bool wrap)
{
    const QFont fitted = widget->font();
    const bool fittedwrap = wraps(widget);
    auto *label = qobject_cast<QLabel *>(widget);
    QFont tried = fitted;
    tried.setPointSize(pointsize);
    widget->setFont(tried);
    if (label)
        label->setWordWrap(wrap);
    const bool whole = notwhole(widget).isEmpty();
    widget->setFont(fitted);
    if (label)
        label->setWordWrap(fittedwrap);
    return whole;
}

QString shrunkwithroom(QWidget *root, const QSize &screen)
{
    const int pointsize = ScreenFit::choose(screen, 0).fontsize;
    const QStringList shrunk = below(root, pointsize);
    qInfo("%d widgets with text below the table's %dpt: %s", int(shrunk.size()), pointsize,
          qPrintable(shrunk.join(QStringLiteral("; "))));
    QString report;
    const QList<QWidget *> descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        const QFont fitted = widget->font();
        // A date field is fitted to its widest date, not to the date it shows.
        if (textof(widget).isEmpty() || fitted.pointSize() * 4 >= pointsize * 3
            || qobject_cast<const QDateTimeEdit *>(widget->parentWidget()))
            continue;
        if (wholeat(widget, pointsize, wraps(widget)))
            report += describe(widget) + QStringLiteral(" shows whole at %1pt; ").arg(pointsize);
    }
    return report;
}

void addsizerows()
{
    QTest::addColumn<QSize>("screen");
    for (const auto &size : sizes())
        QTest::newRow(qPrintable(size.first)) << size.second;
}

void addtextrows(const QVector<QPair<QString, QString>> &texts, int narrowest)
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    for (const auto &size : sizes()) {
        if (size.second.width() < narrowest)
            continue;
        for (const auto &text : texts)
            QTest::newRow(qPrintable(size.first + ' ' + text.first)) << size.second << text.first << text.second;
    }
}

// Sets the text as the program does and draws the widget as the screen would.
static bool settext(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->clear();
        combo->addItem(text);
    } else {
        return false;
    }
    widget->grab();
    return true;
}

// root's label, button or combo box named widget, given text and drawn;
// null where there is none.
static QWidget *withtext(QWidget *root, const QString &widget, const QString &text)
{
    QWidget *shown = root->findChild<QWidget *>(widget);
    return shown && settext(shown, text) ? shown : nullptr;
}

// Where a long text went past one line at two thirds of pointsize (below
// that size, or wrapped though the short text was not): what went wrong
// there, or "".
static QString pastoneline(QWidget *shown, int pointsize, bool shortwrap)
{
    if (shown->font().pointSize() >= twothirds(pointsize) && wraps(shown) == shortwrap)
        return QString();
    if (!mayelide(shown))
        return describe(shown) + QStringLiteral(" is below two thirds of the table's %1pt").arg(pointsize);
    if (shown->font().pointSize() < smallest(pointsize))
        return belowsmallest(shown, pointsize);
    // Wrapped at two thirds and drawn on one line, it is drawn as unwrapped.
    const int oneline = DrawnText(shown).lines() > 1 ? 0 : 1;
    const int lowest = qMax(twothirds(pointsize), shown->font().pointSize() + oneline);
    for (int size = pointsize; size >= lowest; --size) {
        if (wholeat(shown, size, shortwrap))
            return describe(shown) + QStringLiteral(" though it shows whole on one line at %1pt").arg(size);
    }
    return QString();
}

// Where the text does not show whole: what went wrong, or "" where no size
// down to the smallest it may take shows it whole and a label's or combo
// box's text ends with "…".
static QString cutproblem(QWidget *shown, int pointsize)
{
    const QString cut = notwhole(shown);
    if (cut.isEmpty())
        return QString();
    const int lowest = mayelide(shown) ? smallest(pointsize) : twothirds(pointsize);
    for (int size = pointsize; size >= lowest; --size) {
        if (wholeat(shown, size, wraps(shown)))
            return describe(shown) + QStringLiteral(": %1, though it shows whole at %2pt").arg(cut).arg(size);
    }
    if (mayelide(shown) && !DrawnText(shown).text().endsWith(QChar(0x2026)))
        return describe(shown) + QStringLiteral(": %1, without \u2026 at the end").arg(cut);
    return QString();
}

QString refitproblem(QWidget *root, const QString &widget, const QString &text, int pointsize)
{
    const QString shorttext = QStringLiteral("1");
    QWidget *shown = withtext(root, widget, shorttext);
    if (!shown)
        return widget + QStringLiteral(" is no label, button or combo box");
    const int shortsize = shown->font().pointSize();
    const bool shortwrap = wraps(shown);
    settext(shown, text);
    if (shown->font().pointSize() > pointsize)
        return describe(shown) + QStringLiteral(" is above the table's %1pt").arg(pointsize);
    QString problem = pastoneline(shown, pointsize, shortwrap);
    if (problem.isEmpty())
        problem = cutproblem(shown, pointsize);
    if (!problem.isEmpty())
        return problem;
    settext(shown, shorttext);
    if (shown->font().pointSize() != shortsize || wraps(shown) != shortwrap)
        return QStringLiteral("%1 stayed at %2pt%3 after a short text, not %4pt")
            .arg(widget).arg(shown->font().pointSize())
            .arg(wraps(shown) != shortwrap ? QStringLiteral(" and its wrap") : QString()).arg(shortsize);
    return QString();
}

QString notshownwhole(QWidget *root, const QString &widget, const QString &text, int pointsize)
{
    QWidget *shown = withtext(root, widget, text);
    if (!shown)
        return widget + QStringLiteral(" is no label, button or combo box");
    if (shown->font().pointSize() < smallest(pointsize))
        return belowsmallest(shown, pointsize);
    const QString cut = notwhole(shown);
    return cut.isEmpty() ? QString() : describe(shown) + QStringLiteral(": ") + cut;
}

QString notelided(QWidget *root, const QString &widget, const QString &text)
{
    QWidget *shown = withtext(root, widget, text);
    if (!shown)
        return widget + QStringLiteral(" is no label, button or combo box");
    if (textof(shown) != text)
        return describe(shown) + QStringLiteral(" no longer holds its whole text");
    const DrawnText drawn(shown);
    if (!drawn.text().endsWith(QChar(0x2026)) || drawn.hidden(text) == 0)
        return describe(shown) + QStringLiteral(" drawn as \"%1\"").arg(drawn.text());
    if (drawn.inkoutside() > 0)
        return describe(shown) + QStringLiteral(": %1 pixels of ink outside its room").arg(drawn.inkoutside());
    return QString();
}

QString listproblem(QComboBox *combo)
{
    combo->showPopup();
    QWidget *list = combo->view()->viewport();
    const DrawnText drawn(list);
    combo->hidePopup();
    QString items;
    for (int i = 0; i < combo->count(); ++i)
        items += combo->itemText(i);
    const int hidden = drawn.hidden(items);
    if (hidden > 0 || drawn.text().contains(QChar(0x2026)))
        return QStringLiteral("%1 characters of the items not drawn whole in the list %2 wide: \"%3\"")
            .arg(hidden).arg(list->width()).arg(drawn.text());
    return QString();
}
} // namespace textfitcheck
