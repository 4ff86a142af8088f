#ifndef TEXTFIT_H
#define TEXTFIT_H

class QFontMetrics;
class QRect;
class QString;
class QWidget;

// Point sizes that keep a widget's text inside it: the size asked for where
// the text fits, else the largest smaller size at which it does, down to
// two thirds of the size asked for. A label's or combo box's text that does
// not fit on one line at any of those may go further, so as to show whole.
// No size goes below 6pt. A combo box's text is the item it shows.
class TextFit
{
public:
    // Gives the widget the largest point size up to pointsize at which its
    // text fits, and remembers pointsize for refit. Where no size down to
    // two thirds of pointsize fits: a label is wrapped, and a label or
    // combo box gets the largest size down to half of pointsize at which
    // the text fits; where none fits either, the one of those at which it
    // reaches least past its room, with the text drawn elided. Other
    // widgets get the size down to two thirds at which the text reaches
    // least past its room. Neither bound is below 6pt. A label keeps its own
    // wrap wherever its text fits without wrapping. A label, button or
    // combo box is fitted again when the text it shows changes.
    static void fit(QWidget *widget, int pointsize);
    // Fits again after the text or the size changed, up to the size last asked for.
    static void refit(QWidget *widget);
    // How far the widget's text (a combo box's current item), at its current
    // font, reaches past its room, in pixels; 0 where it fits. Widgets
    // without text always fit.
    static int overreach(const QWidget *widget);
    // How far text drawn with metrics into area, with QPainter::drawText's
    // alignment and word wrap flags, reaches past it, in pixels; 0 where it fits.
    static int overreach(const QFontMetrics &metrics, const QString &text, const QRect &area, int flags);
};

#endif
