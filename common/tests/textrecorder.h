#ifndef TEXTRECORDER_H
#define TEXTRECORDER_H

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>

class QWidget;

// A run of glyphs as painted: its text, its font and the origin of its baseline.
struct TextRun {
    QString text;
    QFont font;
    QPointF origin;
};

// A paint device of a widget's size and resolution that keeps the text
// runs painted on it and draws nothing else; its own paint engine.
class TextRecorder : public QPaintDevice, public QPaintEngine
{
public:
    explicit TextRecorder(const QWidget *widget);

    const QVector<TextRun> &runs() const;

    QPaintEngine *paintEngine() const override;
    bool begin(QPaintDevice *) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawTextItem(const QPointF &origin, const QTextItem &item) override;
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override;
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override;
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override;
    void drawPath(const QPainterPath &) override;
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override;
    void drawRects(const QRectF *, int) override;
    void drawLines(const QLineF *, int) override;
    void drawEllipse(const QRectF &) override;
    Type type() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QWidget *widget;
    QTransform transform;
    QVector<TextRun> recorded;
};

#endif
