#ifndef DRAWNTEXT_H
#define DRAWNTEXT_H

#include "textrecorder.h"

#include <QRectF>

class QWidget;

// The texts a widget draws, as its painting hands them to the paint engine:
// each run of glyphs with its font and the origin of its baseline.
class DrawnText
{
public:
    // Draws the widget once and records its texts.
    explicit DrawnText(QWidget *widget);

    // Where the widget's text may show: a combo box's field, else the widget.
    const QRect &room() const;

    const QVector<TextRun> &runs() const;
    // The runs' texts joined, the runs on one baseline with nothing between
    // them and those on different baselines with a line break.
    QString text() const;
    // How many baselines the text is drawn on.
    int lines() const;
    // How many characters of whole, spaces not counted, are not drawn whole
    // in the room: their advance past its sides or their line's ink past its top or bottom.
    int hidden(const QString &whole) const;
    // Bounds of the ink of all the runs.
    QRectF inkbounds() const;
    // Columns and rows of the ink that lie outside the room.
    int inkoutside() const;

private:
    QRect textroom;
    QVector<TextRun> drawn;
};

#endif
