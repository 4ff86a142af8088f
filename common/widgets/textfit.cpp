#include "textfit.h"

#include "elidingstyle.h"
#include "qpushbuttonex.h"
#include "textrefit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTextDocument>

#include <limits>

namespace {
const char *const TableSize = "tablepointsize";
const char *const FormWrap = "formwordwrap";

// A text is drawn line by line.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

// The height the text's lines take when only their ink must show whole: the
// line boxes less the empty rows above the first line's glyphs and below the last's.
int inkheight(const QFontMetrics &metrics, const QString &text, int lineboxes, Qt::Alignment alignment)
{
    if (metrics.tightBoundingRect(text).isEmpty())
        return 0;
    const QStringList all = lines(text);
    const QRect first = metrics.tightBoundingRect(all.first());
    const QRect last = metrics.tightBoundingRect(all.last());
    const int above = first.isEmpty() ? 0 : metrics.ascent() + first.top();
    const int below = last.isEmpty() ? 0 : metrics.descent() - 1 - last.bottom();
    if (alignment & Qt::AlignTop)
        return lineboxes - below;
    if (alignment & Qt::AlignBottom)
        return lineboxes - above;
    return lineboxes - 2 * qMin(above, below);
}

// How many rows the text's glyphs reach past the area's height. Several
// lines keep a pixel off the top and the bottom the alignment does not hold
// them to; one line's glyphs may fill the height.
int heightpast(const QFontMetrics &metrics, const QString &text, int lineboxes, const QRect &area,
               Qt::Alignment alignment, bool severallines)
{
    int room = area.height();
    if (severallines)
        room -= (alignment & Qt::AlignTop ? 0 : 1) + (alignment & Qt::AlignBottom ? 0 : 1);
    return qMax(0, inkheight(metrics, text, lineboxes, alignment) - room);
}

// Where the glyphs land when the text is drawn into area, each line aligned
// on its own and the lines' boxes as a block.
QRegion placedink(const QFontMetrics &metrics, const QString &text, const QRect &area, Qt::Alignment alignment)
{
    int y = area.top();
    if (alignment & Qt::AlignVCenter)
        y += (area.height() - metrics.size(0, text).height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y = area.bottom() + 1 - metrics.size(0, text).height();
    QRegion ink;
    for (const QString &line : lines(text)) {
        const int width = metrics.size(0, line).width();
        int x = area.left();
        if (alignment & Qt::AlignHCenter)
            x += (area.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            x = area.right() + 1 - width;
        ink |= metrics.tightBoundingRect(line).translated(x, y + metrics.ascent());
        y += metrics.lineSpacing();
    }
    return ink;
}

// How many pixels the text reaches past area: its advance past the width,
// its glyphs past the height, and its glyphs past the sides the alignment
// does not hold them to (a pixel in from those). 0 where it fits.
int textoverreach(const QFontMetrics &metrics, const QString &text, const QRect &area,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    const QSize needed = metrics.size(0, text);
    const bool severallines = text.contains(QLatin1Char('\n'));
    int past = qMax(0, needed.width() - area.width())
               + heightpast(metrics, text, needed.height(), area, alignment, severallines);
    const QRect ink = placedink(metrics, text, area, alignment).boundingRect();
    if (ink.isEmpty())
        return past;
    const int left = alignment & Qt::AlignLeft ? area.left() : area.left() + 1;
    const int right = alignment & Qt::AlignRight ? area.right() : area.right() - 1;
    return past + qMax(0, left - ink.left()) + qMax(0, ink.right() - right);
}

// The pixels of a region.
int pixels(const QRegion &region)
{
    int count = 0;
    for (const QRect &rect : region)
        count += rect.width() * rect.height();
    return count;
}

// A picture button's caption: in its caption area, and its glyphs inside
// the outline and off the ring, each of their pixels outside that room one more.
int skinnedoverreach(const QPushButtonEx *button)
{
    const QRect area = button->textarea();
    const int past = textoverreach(button->fontMetrics(), button->text(), area, button->textalignment());
    if (button->mask().isEmpty())
        return past;
    const QRegion ink = placedink(button->fontMetrics(), button->text(), area, button->textalignment());
    return past + pixels(ink.subtracted(button->textroom()));
}

QString plaintext(const QLabel *label)
{
    if (!Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The label's text area: its contents less its margin and, as QLabel lays
// out a framed label without an indent of its own, half an x on the aligned sides.
QRect labelarea(const QLabel *label)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment alignment = label->alignment();
        area.adjust(alignment & Qt::AlignLeft ? indent : 0, alignment & Qt::AlignTop ? indent : 0,
                    alignment & Qt::AlignRight ? -indent : 0, alignment & Qt::AlignBottom ? -indent : 0);
    }
    return area;
}

int labeloverreach(const QLabel *label)
{
    const QString text = plaintext(label);
    const QRect area = labelarea(label);
    if (text.isEmpty())
        return 0;
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    return TextFit::overreach(label->fontMetrics(), text, area, int(label->alignment()) | wrap);
}

// An indicator, its spacing and the text, as the style lays out a check or radio button.
int indicatoroverreach(const QAbstractButton *button, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
{
    const int taken = button->style()->pixelMetric(indicator, nullptr, button)
                      + button->style()->pixelMetric(spacing, nullptr, button) + 2;
    return textoverreach(button->fontMetrics(), button->text(), button->rect().adjusted(taken, 0, 0, 0));
}

int buttonoverreach(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return 0;
    if (const auto *skinned = qobject_cast<const QPushButtonEx *>(button))
        return skinnedoverreach(skinned);
    if (qobject_cast<const QRadioButton *>(button))
        return indicatoroverreach(button, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    if (qobject_cast<const QCheckBox *>(button))
        return indicatoroverreach(button, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
    return textoverreach(button->fontMetrics(), button->text(),
                         button->rect().adjusted(frame, frame, -frame, -frame), Qt::AlignCenter);
}

QRect editarea(const QWidget *edit, bool frame)
{
    const int inset = frame ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 2 : 2;
    return edit->rect().adjusted(inset, 1, -inset, -1);
}

// A date field fits its widest date, so that no date set later is cut off.
QString widesttext(const QAbstractSpinBox *spinbox)
{
    const auto *dates = qobject_cast<const QDateTimeEdit *>(spinbox);
    if (!dates)
        return spinbox->text();
    const QDateTime widest(QDate(2088, 12, 28), QTime(23, 58, 58));
    return spinbox->locale().toString(widest, dates->displayFormat());
}

int spinboxoverreach(const QAbstractSpinBox *spinbox)
{
    QStyleOptionSpinBox option;
    option.initFrom(spinbox);
    option.rect = spinbox->rect();
    option.frame = spinbox->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
                         | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = spinbox->buttonSymbols();
    const QRect field = spinbox->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxEditField, spinbox);
    return textoverreach(spinbox->fontMetrics(), widesttext(spinbox), field.adjusted(2, 0, -2, 0),
                         spinbox->alignment());
}

int comboboxoverreach(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.frame = combo->hasFrame();
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return textoverreach(combo->fontMetrics(), combo->currentText(), field.adjusted(2, 0, -2, 0));
}

// The spin box or combo box a line edit is the editor of, which fits for it.
QWidget *editowner(const QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!qobject_cast<const QLineEdit *>(widget) || !parent)
        return nullptr;
    if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent))
        return parent;
    return nullptr;
}

void setpointsize(QWidget *widget, int pointsize)
{
    QFont font = widget->font();
    font.setPointSize(pointsize);
    widget->setFont(font);
}

// No text is drawn smaller than this, in points, unless asked for.
const int Legible = 6;

// smallest, or Legible where that is larger, but no more than pointsize.
int legible(int pointsize, int smallest)
{
    return qMin(pointsize, qMax(smallest, Legible));
}

// The smallest whole point sizes not below two thirds and half of pointsize.
int twothirds(int pointsize)
{
    return legible(pointsize, (2 * pointsize + 2) / 3);
}

int half(int pointsize)
{
    return legible(pointsize, (pointsize + 1) / 2);
}

// Gives the widget the largest size from pointsize down to smallest at which
// its text fits; where none does, the largest at which it reaches least past
// its room. Returns how far it reaches past at that size.
int shrink(QWidget *widget, int pointsize, int smallest)
{
    int best = pointsize;
    int leastpast = std::numeric_limits<int>::max();
    for (int size = pointsize; size >= smallest && leastpast > 0; --size) {
        setpointsize(widget, size);
        const int past = TextFit::overreach(widget);
        if (past < leastpast) {
            best = size;
            leastpast = past;
        }
    }
    if (widget->font().pointSize() != best)
        setpointsize(widget, best);
    return leastpast;
}

void setwordwrap(QLabel *label, bool wrap)
{
    if (label->wordWrap() != wrap)
        label->setWordWrap(wrap);
}

// The label's word wrap as it was before its first fit.
bool formwordwrap(QLabel *label)
{
    if (!label->property(FormWrap).isValid())
        label->setProperty(FormWrap, label->wordWrap());
    return label->property(FormWrap).toBool();
}

// For a text that fits at no size down to two thirds of pointsize: a label
// wraps it within its own rectangle, a label or combo box goes down to half
// of pointsize, and where it fits at none of those either, draws it elided.
void fitlonger(QWidget *widget, int pointsize)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        setwordwrap(label, true);
    if (shrink(widget, pointsize, half(pointsize)) > 0)
        ElidingStyle::apply(widget);
}
} // namespace

void TextFit::fit(QWidget *widget, int pointsize)
{
    if (QWidget *owner = editowner(widget)) {
        setpointsize(widget, owner->font().pointSize());
        return;
    }
    widget->setProperty(TableSize, pointsize);
    auto *label = qobject_cast<QLabel *>(widget);
    if (label)
        setwordwrap(label, formwordwrap(label));
    if (shrink(widget, pointsize, twothirds(pointsize)) > 0 && (label || qobject_cast<QComboBox *>(widget)))
        fitlonger(widget, pointsize);
    if (QLineEdit *inner = widget->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        setpointsize(inner, widget->font().pointSize());
    TextRefit::watch(widget);
}

void TextFit::refit(QWidget *widget)
{
    const QVariant size = widget->property(TableSize);
    if (size.isValid())
        fit(widget, size.toInt());
}

int TextFit::overreach(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labeloverreach(label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return buttonoverreach(button);
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (editowner(edit) || text.isEmpty())
            return 0;
        return textoverreach(edit->fontMetrics(), text, editarea(edit, edit->hasFrame()), edit->alignment());
    }
    if (const auto *spinbox = qobject_cast<const QAbstractSpinBox *>(widget))
        return spinboxoverreach(spinbox);
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return comboboxoverreach(combo);
    return 0;
}

int TextFit::overreach(const QFontMetrics &metrics, const QString &text, const QRect &area, int flags)
{
    const Qt::Alignment alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    if (!(flags & Qt::TextWordWrap))
        return textoverreach(metrics, text, area, alignment);
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, text);
    return qMax(0, needed.width() - area.width()) + heightpast(metrics, text, needed.height(), area, alignment, true);
}
