#ifndef UNEXPECTEDBOXES_H
#define UNEXPECTEDBOXES_H

#include <QObject>

#include <functional>

class QDialog;

// Watches the modal dialogs of every test program that add_qt_test builds,
// and of the drivers that use DialogDriver: one that shows while nothing
// expects it is closed at once and fails the running test, naming its text
// (outside a test, the text goes to standard error), so that no test waits
// on it for ever.
class UnexpectedBoxes : public QObject
{
    Q_OBJECT

public:
    using Expects = std::function<bool(const QDialog *)>;

    // Leaves the dialogs that expects accepts to owner, while owner lives.
    static void expect(QObject *owner, const Expects &expects);
    // Leaves every dialog to owner, while owner lives.
    static void expectany(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    friend void watchboxes();
    static bool expected(const QDialog *dialog);
    static void refuse(QDialog *dialog);
};

#endif
