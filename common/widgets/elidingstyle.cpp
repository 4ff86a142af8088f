/*
 * Gives widgets one shared proxy style whose drawItemText draws each text through elided. elided
 * binary-searches the longest beginning that, cut with "…", TextFit::overreach reports as fitting
 * rect.
 */
#include "elidingstyle.h"

#include "textfit.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {
const char *const Eliding = "elidingstyle";
const QChar Ellipsis(0x2026);

// The first count characters and "…", without the spaces before it and
// without half of a surrogate pair.
QString cutat(const QString &text, int count)
{
    // Stepping back over a high surrogate keeps the pair whole, so the cut never ends
    // mid-character.
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    QString cut = text.left(count);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut + Ellipsis;
}
} // namespace

void ElidingStyle::apply(QWidget *widget)
{
    // The QPointer turns null if the style is destroyed, so a new one is made then.
    static QPointer<ElidingStyle> style;
    if (widget->property(Eliding).toBool())
        return;
    if (!style) {
        style = new ElidingStyle;
        style->setParent(QCoreApplication::instance());
    }
    widget->setProperty(Eliding, true);
    widget->setStyle(style);
}

QString ElidingStyle::elided(const QFontMetrics &metrics, const QString &text, const QRect &rect, int flags)
{
    if (TextFit::overreach(metrics, text, rect, flags) == 0)
        return text;
    int fits = 0;
    int past = text.size();
    // Binary search: fits always fits (0 is assumed) and past never does (the whole text overran).
    // For 10 characters, counts go 5, then 7 or 2, until past is fits + 1.
    while (past - fits > 1) {
        const int count = (fits + past) / 2;
        if (TextFit::overreach(metrics, cutat(text, count), rect, flags) == 0)
            fits = count;
        else
            past = count;
    }
    return cutat(text, fits);
}

void ElidingStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                              elided(painter->fontMetrics(), text, rect, flags), textRole);
}
