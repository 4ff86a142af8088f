#ifndef TEXTFIT_H
#define TEXTFIT_H

class QWidget;

// Point sizes that keep a widget's text inside it: the size asked for where
// the text fits, else the largest smaller size at which it does, down to
// two thirds of the size asked for.
class TextFit
{
public:
    // Gives the widget the largest point size up to pointsize at which its
    // text fits, and remembers pointsize for refit. Where no size down to
    // two thirds of pointsize fits, the largest of those at which the text
    // reaches least past its room. A label, button or combo box is fitted
    // again when its text changes.
    static void fit(QWidget *widget, int pointsize);
    // Fits again after the text or the size changed, up to the size last asked for.
    static void refit(QWidget *widget);
    // How far the widget's text, at its current font, reaches past its
    // room, in pixels; 0 where it fits. Widgets without text always fit.
    static int overreach(const QWidget *widget);
};

#endif
