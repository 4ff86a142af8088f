#ifndef TEXTFITCHECK_H
#define TEXTFITCHECK_H

#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QWidget;

namespace textfitcheck {
// The seven window sizes as screen sizes, with a row name each.
QVector<QPair<QString, QSize>> sizes();
// Names, texts and point sizes of root's descendants whose text is cut off,
// judged by the pixels drawn; empty when every text shows whole or is empty.
QString clipped(QWidget *root);
// A window fitted to screen: logs its descendants with text drawn below the
// table's point size for that screen, and returns those drawn below three
// quarters of it although their text shows whole there, by the pixels drawn.
QString shrunkwithroom(QWidget *window, const QSize &screen);
// Names, texts and point sizes of root's descendants whose text is drawn
// below two thirds of pointsize, the window's; empty when there are none.
QString unreadable(QWidget *root, int pointsize);
// The smallest size a text too long for two thirds of pointsize may take:
// half of pointsize, rounded up, and no less than 6pt.
int smallest(int pointsize);
// The column "screen" with a row for each of the seven sizes.
void addsizerows();
// The columns "screen", "widget" and "text": a row for each of the seven
// sizes at least narrowest wide and each pair of a widget's object name and
// a text the program sets there.
void addtextrows(const QVector<QPair<QString, QString>> &texts, int narrowest = 0);
// Sets the text of root's label or button named widget (the one item of a
// combo box) and draws it, between two short texts: what went wrong, or ""
// when the text is drawn at no more than pointsize; on one line at no less
// than two thirds of it where some size between shows it whole there; else,
// a plain label's wrapped and a combo box's text, at no less than half of
// it nor 6pt; shows whole where some size it may take shows it whole, and elided
// with "…" where a label or combo box cannot show it whole; and the short
// text gets its size and wrap back.
QString refitproblem(QWidget *root, const QString &widget, const QString &text, int pointsize);
// Sets the text as refitproblem does and draws it: what of it is not drawn
// whole, or is drawn below half of pointsize or 6pt; "" where it shows whole.
QString notshownwhole(QWidget *root, const QString &widget, const QString &text, int pointsize);
// Sets the text as refitproblem does and draws it: "" where it is drawn
// elided, with "…" at the end, inside its room, and the widget still holds
// the whole text; else what is wrong.
QString notelided(QWidget *root, const QString &widget, const QString &text);
// Opens the combo box's drop-down list: "" where it draws every item whole.
QString listproblem(QComboBox *combo);
}

#endif
