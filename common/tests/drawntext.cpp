#include "drawntext.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace {

// A paint engine that keeps the text runs and draws nothing.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(QVector<DrawnText::Run> *runs)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , runs(runs)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }
    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        runs->append({item.text(), item.font(), transform.map(origin)});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    Type type() const override { return User; }

private:
    QVector<DrawnText::Run> *runs;
    QTransform transform;
};

// A device of the widget's size and resolution that paints with that engine.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(const QWidget *widget, QVector<DrawnText::Run> *runs)
        : widget(widget)
        , engine(runs)
    {
    }
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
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
            return 1;
        }
    }

private:
    const QWidget *widget;
    mutable RecordingEngine engine;
};

// The ink of a run where it is drawn: across from its first glyph's ink to
// its last's, placed by the advances before them.
QRectF ink(const DrawnText::Run &run)
{
    if (run.text.isEmpty())
        return QRectF();
    const QFontMetricsF metrics(run.font);
    const QRectF whole = metrics.tightBoundingRect(run.text);
    const QString last = run.text.right(run.text.back().isLowSurrogate() ? 2 : 1);
    const qreal left = metrics.tightBoundingRect(run.text.left(1)).left();
    const qreal right =
        metrics.horizontalAdvance(run.text.chopped(last.size())) + metrics.tightBoundingRect(last).right();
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
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.frame = combo->hasFrame();
        textroom = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    RecordingDevice device(widget, &drawn);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
}

const QRect &DrawnText::room() const
{
    return textroom;
}

const QVector<DrawnText::Run> &DrawnText::runs() const
{
    return drawn;
}

QString DrawnText::text() const
{
    QString joined;
    for (int i = 0; i < drawn.size(); ++i) {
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
    for (const Run &run : drawn) {
        const QRectF line = ink(run);
        if (line.top() < textroom.top() || line.bottom() > textroom.bottom() + 1)
            continue;
        const QFontMetricsF metrics(run.font);
        for (int i = 0; i < run.text.size(); ++i) {
            const QChar c = run.text.at(i);
            const qreal left = run.origin.x() + metrics.horizontalAdvance(run.text.left(i));
            const qreal right = run.origin.x() + metrics.horizontalAdvance(run.text.left(i + 1));
            if (!c.isSpace() && c != QChar(0x2026) && left >= textroom.left() && right <= textroom.right() + 1)
                ++shown;
        }
    }
    return qMax(0, nonspace(whole) - shown);
}

QRectF DrawnText::inkbounds() const
{
    QRectF all;
    for (const Run &run : drawn)
        all |= ink(run);
    return all;
}

int DrawnText::inkoutside() const
{
    const QRectF all = inkbounds();
    if (all.isEmpty())
        return 0;
    const QRectF inside(textroom);
    return qRound(qMax(0.0, inside.left() - all.left()) + qMax(0.0, all.right() - inside.right())
                  + qMax(0.0, inside.top() - all.top()) + qMax(0.0, all.bottom() - inside.bottom()));
}
