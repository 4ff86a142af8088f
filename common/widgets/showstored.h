#ifndef SHOWSTORED_H
#define SHOWSTORED_H

class QLineEdit;
class QString;

// Puts a stored text in a one-line field with the cursor at its start, so
// that a text wider than the field shows its beginning, not its end.
void showstored(QLineEdit *field, const QString &text);

#endif
