/*
 * Sets a field's text, then moves its cursor to the start.
 */
#include "showstored.h"

#include <QLineEdit>

void showstored(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}
