/*
 * Renders a widget once into a TextRecorder and keeps the recorded runs together with the room
 * where text may show. The other methods measure those runs with each run's own font metrics: they
 * join the text by baseline, count the characters that fit the room and bound the ink.
 */
#include "drawntext.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

// The ink of a run where it is drawn: across from its first glyph's ink to
// its last's, placed by the advances before them.
QRectF ink(const TextRun &run)
{
    // An empty run has no ink, and a null rectangle adds nothing to the union in inkbounds.
    if (run.text.isEmpty())
        return QRectF();
    const QFontMetricsF metrics(run.font);
    const QRectF whole = metrics.tightBoundingRect(run.text);
    // A last character made of a surrogate pair is kept whole, so its bounds are those of one
    // glyph.
    const QString last = run.text.right(run.text.back().isLowSurrogate() ? 2 : 1);
    const qreal left = metrics.tightBoundingRect(run.text.left(1)).left();
    // For "ab", right is the advance of "a" plus the right edge of the tight box of "b".
    const qreal right =
        metrics.horizontalAdvance(run.text.chopped(last.size())) + metrics.tightBoundingRect(last).right();
    // The whole run's tight box gives the height; the rectangle is moved from the baseline's
    // origin to where the run was drawn.
    return QRectF(left, whole.top(), right - left, whole.height()).translated(run.origin);
}

int nonspace(const QString &text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.isSpace() ? 0 : 1;
    return count;
}

} // namespace

DrawnText::DrawnText(QWidget *widget)
    : textroom(widget->rect())
{
    // Only a combo box's edit field holds its text, asked of its style with an option set up from
    // the combo.
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.frame = combo->hasFrame();
        textroom = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    TextRecorder recorder(widget);
    // Only DrawChildren is passed, so the window background is not painted.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    drawn = recorder.runs();
}

const QRect &DrawnText::room() const
{
    return textroom;
}

const QVector<TextRun> &DrawnText::runs() const
{
    return drawn;
}

QString DrawnText::text() const
{
    QString joined;
    for (int i = 0; i < drawn.size(); ++i) {
        // Runs keep drawing order; each change of baseline between neighbours starts a line, also
        // when a later run returns to an earlier baseline.
        if (i > 0 && drawn[i].origin.y() != drawn[i - 1].origin.y())
            joined += QLatin1Char('\n');
        joined += drawn[i].text;
    }
    return joined;
}

int DrawnText::lines() const
{
    return drawn.isEmpty() ? 0 : text().count(QLatin1Char('\n')) + 1;
}

int DrawnText::hidden(const QString &whole) const
{
    int shown = 0;
    for (const TextRun &run : drawn) {
        const QRectF line = ink(run);
        // A run whose ink passes the room's top or bottom counts none of its characters; +1 lets
        // ink reach QRect's bottom row, which is one less than top plus height.
        if (line.top() < textroom.top() || line.bottom() > textroom.bottom() + 1)
            continue;
        const QFontMetricsF metrics(run.font);
        for (int i = 0; i < run.text.size(); ++i) {
            const QChar c = run.text.at(i);
            // Each character spans from the advance of the text before it to the advance including
            // it; spaces and the ellipsis that elision draws never count as shown.
            const qreal left = run.origin.x() + metrics.horizontalAdvance(run.text.left(i));
            const qreal right = run.origin.x() + metrics.horizontalAdvance(run.text.left(i + 1));
            if (!c.isSpace() && c != QChar(0x2026) && left >= textroom.left() && right <= textroom.right() + 1)
                ++shown;
        }
    }
    // Clamped, since drawn text may hold more characters than whole: whole "abc def" with three
    // drawn in the room gives 3.
    return qMax(0, nonspace(whole) - shown);
}

QRectF DrawnText::inkbounds() const
{
    QRectF all;
    for (const TextRun &run : drawn)
        all |= ink(run);
    return all;
}

int DrawnText::inkoutside() const
{
    const QRectF all = inkbounds();
    if (all.isEmpty())
        return 0;
    const QRectF inside(textroom);
    // Each side adds how far the ink passes it, never less than zero; ink 2.4 past the left and
    // 1.3 below gives 3.7, rounded to 4.
    return qRound(qMax(0.0, inside.left() - all.left()) + qMax(0.0, all.right() - inside.right())
                  + qMax(0.0, inside.top() - all.top()) + qMax(0.0, all.bottom() - inside.bottom()));
}
