/*
 * Refits a label, button or combo box just before it paints, when its shown text differs from the
 * text watch last recorded for it. One filter, owned by the application object, serves every
 * watched widget.
 */
#include "textrefit.h"

#include "textfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace {
const char *const FittedText = "fittedtext";

QString shown(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return QString();
}
} // namespace

void TextRefit::watch(QWidget *widget)
{
    if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)
        && !qobject_cast<QComboBox *>(widget))
        return;
    // The filter is made on first use. The QPointer goes null if the filter is deleted, so another
    // is made then.
    static QPointer<TextRefit> filter;
    if (!filter)
        filter = new TextRefit(QCoreApplication::instance());
    widget->setProperty(FittedText, shown(widget));
    widget->installEventFilter(filter);
}

bool TextRefit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *widget = static_cast<QWidget *>(watched);
        // refit calls fit, which calls watch and so records the new text. Later paints then pass
        // without refitting. Returning false lets the paint go on.
        if (widget->property(FittedText).toString() != shown(widget))
            TextFit::refit(widget);
    }
    return false;
}
