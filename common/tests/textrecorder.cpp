/*
 * Records the text a widget paints without drawing any pixels. The object is both the paint device
 * and the engine that device hands back, so a QPainter opened on it sends every call here. Each
 * text item is kept with its font and its origin, mapped through the latest transform; every other
 * drawing call does nothing. Sizes and resolutions are read from the widget, so fonts and layout
 * come out as they would on its real paint.
 */
#include "textrecorder.h"

#include <QWidget>

TextRecorder::TextRecorder(const QWidget *widget)
    : QPaintEngine(QPaintEngine::AllFeatures)
    , widget(widget)
{
}

const QVector<TextRun> &TextRecorder::runs() const
{
    return recorded;
}

QPaintEngine *TextRecorder::paintEngine() const
{
    return const_cast<TextRecorder *>(this);
}

bool TextRecorder::begin(QPaintDevice *)
{
    return true;
}

bool TextRecorder::end()
{
    return true;
}

// Only the transform is kept, because text origins arrive in the painter's own coordinates. For
// example, an origin of (5,12) under a translation of (10,20) is recorded as (15,32).
void TextRecorder::updateState(const QPaintEngineState &state)
{
    if (state.state() & DirtyTransform)
        transform = state.transform();
}

void TextRecorder::drawTextItem(const QPointF &origin, const QTextItem &item)
{
    recorded.append({item.text(), item.font(), transform.map(origin)});
}

void TextRecorder::drawPixmap(const QRectF &, const QPixmap &, const QRectF &) {}
void TextRecorder::drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) {}
void TextRecorder::drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) {}
void TextRecorder::drawPath(const QPainterPath &) {}
void TextRecorder::drawPolygon(const QPointF *, int, PolygonDrawMode) {}
void TextRecorder::drawRects(const QRectF *, int) {}
void TextRecorder::drawLines(const QLineF *, int) {}
void TextRecorder::drawEllipse(const QRectF &) {}

QPaintEngine::Type TextRecorder::type() const
{
    return User;
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return widget->width();
    case PdmHeight:
        return widget->height();
    case PdmWidthMM:
        return widget->widthMM();
    case PdmHeightMM:
        return widget->heightMM();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return widget->logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return widget->logicalDpiY();
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    default:
        // Any other metric, the plain pixel ratio among them, is 1.
        return 1;
    }
}
