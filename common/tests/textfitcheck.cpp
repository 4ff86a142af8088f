#include "textfitcheck.h"

#include "paintedtext.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QTest>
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

// Whether the widget's text, drawn at pointsize, shows whole by the pixels
// drawn; the widget keeps its font.
static bool wholeat(QWidget *widget, int pointsize)
{
    const QFont fitted = widget->font();
    QFont tried = fitted;
    tried.setPointSize(pointsize);
    widget->setFont(tried);
    const PaintedText shown(widget);
    widget->setFont(fitted);
    return shown.hastext() && shown.cut().isEmpty();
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
        if (wholeat(widget, pointsize))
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

void addtextrows(const QVector<QPair<QString, QString>> &texts)
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    for (const auto &size : sizes()) {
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

QString refitproblem(QWidget *root, const QString &widget, const QString &text, int pointsize)
{
    QWidget *shown = root->findChild<QWidget *>(widget);
    const QString shorttext = QStringLiteral("1");
    if (!shown || !settext(shown, shorttext))
        return widget + QStringLiteral(" is no label, button or combo box");
    const int shortsize = shown->font().pointSize();
    settext(shown, text);
    if (shown->font().pointSize() > pointsize)
        return describe(shown) + QStringLiteral(" is above the table's %1pt").arg(pointsize);
    const int smallest = twothirds(pointsize);
    if (shown->font().pointSize() < smallest)
        return describe(shown) + QStringLiteral(" is below two thirds of the table's %1pt").arg(pointsize);
    const QString cut = PaintedText(shown).cut();
    if (!cut.isEmpty()) {
        for (int size = pointsize; size >= smallest; --size) {
            if (wholeat(shown, size))
                return describe(shown) + QStringLiteral(": %1, though it shows whole at %2pt").arg(cut).arg(size);
        }
    }
    settext(shown, shorttext);
    if (shown->font().pointSize() != shortsize)
        return QStringLiteral("%1 stayed at %2pt after a short text, not %3pt")
            .arg(widget).arg(shown->font().pointSize()).arg(shortsize);
    return QString();
}
} // namespace textfitcheck
