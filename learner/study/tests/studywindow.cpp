/*
 * Drives a learner window in tests from a reader that studyreader::write puts into a fresh
 * temporary folder. start builds the Widget and logs in; login counts as success only when the
 * window reaches page 1. Actions that may raise the program's message boxes go through messages,
 * which answers each one as it opens and returns the label texts in order. clickdialog answers one
 * dialog class through DialogDriver, and opensdialog only checks that a click opens some modal
 * widget, then closes it. close must come before each new start.
 */
#include "studywindow.h"

#include "checkreturn.h"
#include "dialogdriver.h"
#include "testfiles.h"
#include "unexpectedboxes.h"
#include "widget.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

bool StudyWindow::start(const studyreader::Reader &reader)
{
    close();
    dir.reset(new QTemporaryDir);
    path = studyreader::write(*dir, reader);
    // An empty path means the reader was not written, so no window is built.
    if (path.isEmpty())
        return false;
    shown.reset(new Widget);
    return login();
}

bool StudyWindow::login()
{
    find<QLineEdit>("lineEdit")->setText(QStringLiteral("pw"));
    find<QPushButton>("pushButton_2")->click();
    return page() == 1;
}

bool StudyWindow::relogin()
{
    // pushButton_4 must bring the window back to page 0 before logging in again.
    find<QPushButton>("pushButton_4")->click();
    return page() == 0 && login();
}

void StudyWindow::close()
{
    if (shown)
        find<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
    shown.reset();
    QFile::remove(testfiles::programsettings());
}

int StudyWindow::page() const
{
    return find<QStackedWidget>("stackedWidget")->currentIndex();
}

bool StudyWindow::click(const char *button)
{
    auto *target = find<QPushButton>(button);
    // A missing button fails the check with its name and is not clicked.
    QVERIFY_RETURN(target, qPrintable(QStringLiteral("no button ") + QLatin1String(button)));
    target->click();
    return true;
}

void StudyWindow::shot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("SHOTDIR");
    // A picture needs both SHOTDIR and a window; a failed save is not reported.
    if (!folder.isEmpty() && shown)
        shown->grab().save(folder + QLatin1Char('/') + name);
}

namespace {

bool ismessage(const QDialog *dialog)
{
    // Message boxes are recognised by class name alone.
    return QByteArray(dialog->metaObject()->className()) == "mb_Dialog";
}

// Answers the program's message box if one is open, and looks again after it.
void answermessage(const QSharedPointer<QStringList> &texts)
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // Anything other than a message box ends the chain of looks.
    if (!dialog || !ismessage(dialog))
        return;
    texts->append(dialog->findChild<QLabel *>(QStringLiteral("label"))->text());
    // The next look is queued before the click, so a box that opens after this one is answered
    // too. Each answered box adds one text.
    QTimer::singleShot(0, [texts]() { answermessage(texts); });
    DialogDriver::clickbutton(dialog, QStringLiteral("pushButton"));
}

}

QStringList StudyWindow::messages(const std::function<void()> &action)
{
    QObject answering;
    UnexpectedBoxes::expect(&answering, ismessage);
    // Shared so that looks still queued after this call returns keep a live list.
    const QSharedPointer<QStringList> texts(new QStringList);
    // At 0 ms the first look runs inside the modal loop of a box opened by action. If no box
    // opens, it runs during the processEvents below and finds none.
    QTimer::singleShot(0, [texts]() { answermessage(texts); });
    action();
    QCoreApplication::processEvents();
    return *texts;
}

QStringList StudyWindow::clickmessages(const char *button)
{
    return messages([this, button]() { click(button); });
}

QStringList StudyWindow::answer(const char *field, const QString &text)
{
    auto *edit = find<QLineEdit>(field);
    edit->setText(text);
    return messages([edit]() { QTest::keyClick(edit, Qt::Key_Return); });
}

bool StudyWindow::clickdialog(const char *button, const char *dialogclass,
                              const std::function<void(QDialog *)> &act)
{
    DialogDriver driver;
    driver.add(dialogclass, act);
    driver.start();
    // Short-circuits: if the click fails, driver.done is not consulted.
    return click(button) && driver.done();
}

bool StudyWindow::opensdialog(const char *button)
{
    QObject closing;
    UnexpectedBoxes::expectany(&closing);
    const QSharedPointer<bool> opened(new bool(false));
    // Runs inside the event loop of a dialog opened by the click; closing the dialog ends that
    // loop. If nothing opened, it runs at processEvents and leaves opened false.
    QTimer::singleShot(0, [opened]() {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            *opened = true;
            dialog->close();
        }
    });
    click(button);
    QCoreApplication::processEvents();
    return *opened;
}

QStringList StudyWindow::startrun(const char *radio, const QList<QPair<const char *, int>> &spins,
                                  int threshold)
{
    find<QRadioButton>(radio)->setChecked(true);
    for (const auto &spin : spins)
        find<QSpinBox>(spin.first)->setValue(spin.second);
    // The threshold goes to spinBox_10 last, then pushButton_3 starts the run and its message
    // texts are returned.
    find<QSpinBox>("spinBox_10")->setValue(threshold);
    return clickmessages("pushButton_3");
}

QStringList StudyWindow::rows(const char *list) const
{
    QStringList result;
    const auto *widget = find<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i)
        result << widget->item(i)->text();
    return result;
}

QStringList StudyWindow::tags(const char *list) const
{
    QStringList result;
    const auto *widget = find<QListWidget>(list);
    // Reads the WhatsThisRole data of each row, not its shown text.
    for (int i = 0; i < widget->count(); ++i)
        result << widget->item(i)->data(Qt::WhatsThisRole).toString();
    return result;
}
