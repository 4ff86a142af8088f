#ifndef ELIDINGSTYLE_H
#define ELIDINGSTYLE_H

#include <QProxyStyle>

// The application's style, except that a text that reaches past the
// rectangle it is drawn into (as TextFit measures) is drawn as far as it
// fits, with "…" at the end. The widget keeps its whole text.
class ElidingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Gives the widget this style, once; one instance serves every widget.
    static void apply(QWidget *widget);
    // The text as drawn into rect: itself where it fits, else its longest
    // beginning that fits with "…" after it.
    static QString elided(const QFontMetrics &metrics, const QString &text, const QRect &rect, int flags);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    ElidingStyle() = default;
};

#endif
