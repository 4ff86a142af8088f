/*
 * Each driver registers with UnexpectedBoxes, and poll, first run by start, reschedules itself
 * every 5 ms. When the active modal dialog's class matches the first step, poll takes that step
 * off and acts on it, and it stops polling once no steps remain and no modal dialog is open.
 */
#include "dialogdriver.h"

#include "checkreturn.h"
#include "unexpectedboxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Gives up on a dialog that never shows, so a broken test ends instead of hanging.
const int maxidlepolls = 2000;
}

DialogDriver::DialogDriver()
{
    // The predicate reads started and steps each time a dialog shows, so steps added after
    // construction count too.
    UnexpectedBoxes::expect(this, [this](const QDialog *dialog) {
        return started && !steps.isEmpty() && dialog->metaObject()->className() == steps.first().dialogclass;
    });
}

void DialogDriver::add(const QString &dialogclass, const Action &action)
{
    steps.append({dialogclass, action});
}

void DialogDriver::click(const QString &dialogclass, const QString &button)
{
    add(dialogclass, [button](QDialog *dialog) { clickbutton(dialog, button); });
}

void DialogDriver::titleclose(const QString &dialogclass)
{
    add(dialogclass, [](QDialog *dialog) { dialog->close(); });
}

void DialogDriver::readmessage(QString *text)
{
    add(QStringLiteral("mb_Dialog"), [text](QDialog *dialog) {
        *text = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
        clickbutton(dialog, QStringLiteral("pushButton"));
    });
}

QString DialogDriver::message(const std::function<void(DialogDriver &)> &act)
{
    QString text;
    DialogDriver driver;
    // The read step goes first, so act's own steps follow it; text is filled only if poll runs
    // that step while act runs, else it stays empty.
    driver.readmessage(&text);
    act(driver);
    return text;
}

void DialogDriver::start()
{
    started = true;
    QTimer::singleShot(0, this, &DialogDriver::poll);
}

bool DialogDriver::done() const
{
    return steps.isEmpty();
}

bool DialogDriver::clickbutton(QDialog *dialog, const QString &button)
{
    auto *target = dialog->findChild<QPushButton *>(button);
    QVERIFY_RETURN(target, qPrintable("no button " + button));
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

void DialogDriver::poll()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // After a failure the remaining steps are dropped and the open dialog is closed, so a modal
    // loop waiting on them ends.
    if (QTest::currentTestFailed()) {
        steps.clear();
        if (dialog)
            dialog->close();
    }
    // Polling goes on while a dialog is open even with no steps left, so a later failure still
    // closes it.
    if (steps.isEmpty() && !dialog)
        return;
    QTimer::singleShot(5, this, &DialogDriver::poll);
    if (steps.isEmpty())
        return;
    if (!dialog || !dialog->isVisible()
        || dialog->metaObject()->className() != steps.first().dialogclass) {
        // At least 2000 polls of 5 ms, some ten seconds; the failure is raised only while a dialog
        // is open that it can close.
        if (++idlepolls > maxidlepolls && dialog) {
            QTest::qFail("the expected dialog did not show", __FILE__, __LINE__);
            dialog->close();
        }
        return;
    }
    idlepolls = 0;
    // Taken off before acting, so a dialog that the action opens is matched against the next step,
    // as the expect predicate sees it.
    const Step step = steps.takeFirst();
    step.action(dialog);
}
