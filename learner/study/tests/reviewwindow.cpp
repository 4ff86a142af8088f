/*
 * Drives a learner window in tests from a user file built here instead of one read from disk.
 * start writes a textbook into a fresh temporary folder, has an MUser adopt it and receive the
 * setup's difficulties, groups and keys, and saves it as reader.zbu. It then hands that file to
 * testfiles::setprogram, builds a Widget, sets its clock and logs in. Every click or typed answer
 * goes through run, which answers the dialogs that open and returns the texts they showed. close
 * must come before the next start, and reload reads the saved user back.
 */
#include "reviewwindow.h"

#include "dialogdriver.h"
#include "muser.h"
#include "studyclock.h"
#include "testfiles.h"
#include "unexpectedboxes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

QStringList ReviewWindow::start(const Setup &setup, const QDateTime &now)
{
    // Drops any earlier window and program settings before the previous temporary folder is
    // replaced on the next line.
    close();
    dir.reset(new QTemporaryDir);
    const QString bookpath = learnbook::write(dir->path(), setup.book);
    if (bookpath.isEmpty())
        return {QStringLiteral("textbook not written")};
    MUser user;
    user.reset();
    user.setname(QStringLiteral("复习者"));
    user.setpassword(QStringLiteral("pw"));
    if (!user.adoptbook(bookpath))
        return {QStringLiteral("textbook not adopted")};
    for (int p = 0; p < setup.diffs.size(); ++p)
        user.setworddiff(p, setup.diffs.at(p));
    for (const Group &group : setup.groups) {
        // Read before newgroup, so it is the index of the group about to be added; with two groups
        // already present, g is 2.
        const int g = user.groupcount();
        user.newgroup(group.size);
        user.setgroupstart(g, group.start);
        // Intervals are numbered from 1, so list entry k - 1 becomes interval k;
        // standardintervals' first value 20 becomes interval 1.
        for (int k = 1; k <= group.intervals.size(); ++k)
            user.setinterval(g, k, group.intervals.at(k - 1));
        user.setstage(g, group.stage);
    }
    for (const auto &key : setup.keys)
        user.addkey(key.first, key.second, 0, 1);
    path = dir->filePath(QStringLiteral("reader.zbu"));
    if (!user.save(path))
        return {QStringLiteral("user not written")};
    testfiles::setprogram({path}, 0, dir->path());
    shown.reset(new Widget);
    // The clock is set after the window exists and before login, so the log-in already sees this
    // time.
    setnow(now);
    return login();
}

QStringList ReviewWindow::login()
{
    // Same password as the one stored by setpassword in start.
    find<QLineEdit>("lineEdit")->setText(QStringLiteral("pw"));
    return click("pushButton_2");
}

void ReviewWindow::setnow(const QDateTime &t)
{
    shown->findChild<studyclock *>()->setnow(t);
}

void ReviewWindow::close()
{
    if (shown)
        find<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
    shown.reset();
    QFile::remove(testfiles::programsettings());
}

int ReviewWindow::page() const
{
    return find<QStackedWidget>("stackedWidget")->currentIndex();
}

bool ReviewWindow::shot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("SHOTDIR");
    // With SHOTDIR unset nothing is saved, and the call still counts as success.
    return folder.isEmpty() || shown->grab().save(QDir(folder).filePath(name));
}

QStringList ReviewWindow::run(const std::function<void()> &action, const QString &input)
{
    // This local list shadows the member window; it collects the text of each dialog answered
    // during action.
    QStringList shown;
    QTimer answer;
    // The timer repeats every 5 ms and lives until run returns, so the captured references stay
    // valid. Dialogs opened one after another are answered in turn.
    QObject::connect(&answer, &QTimer::timeout, [&shown, &input]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // No modal dialog, or one not yet shown: wait for the next tick.
        if (!dialog || !dialog->isVisible())
            return;
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"));
        // A dialog without a "label" child is recorded by its class name.
        shown << (label ? label->text() : QString::fromLatin1(dialog->metaObject()->className()));
        if (QByteArray(dialog->metaObject()->className()) == "inputDlg") {
            // A null input leaves the field as it is and clicks pushButton_2. An empty but
            // non-null string is typed and confirmed.
            if (input.isNull()) {
                DialogDriver::clickbutton(dialog, QStringLiteral("pushButton_2"));
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(input);
        }
        // Dialogs without pushButton are simply closed.
        if (dialog->findChild<QPushButton *>(QStringLiteral("pushButton")))
            DialogDriver::clickbutton(dialog, QStringLiteral("pushButton"));
        else
            dialog->close();
    });
    UnexpectedBoxes::expectany(&answer);
    answer.start(5);
    // A modal dialog opened by action runs its own event loop, which keeps firing the timer while
    // action waits.
    action();
    return shown;
}

QStringList ReviewWindow::click(const char *button, const QString &input)
{
    auto *target = find<QPushButton>(button);
    // A missing button gives a one-entry list naming it instead of dialog texts.
    if (!target)
        return {QStringLiteral("no button ") + QLatin1String(button)};
    return run([target]() { target->click(); }, input);
}

QStringList ReviewWindow::type(const QString &text, const QString &input)
{
    auto *edit = find<QLineEdit>("lineEdit_18");
    edit->setText(text);
    return run([edit]() { QTest::keyClick(edit, Qt::Key_Return); }, input);
}

int ReviewWindow::wordofrow(const QString &rowtext)
{
    // Takes the trailing digits after 词, so a row ending in 词12 gives 12; text without them gives
    // -1.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("词(\\d+)$")).match(rowtext);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int ReviewWindow::rowword(const char *list, int row) const
{
    const QListWidgetItem *item = find<QListWidget>(list)->item(row);
    // A row outside the list has no item and gives -1.
    return item ? wordofrow(item->text()) : -1;
}

QStringList ReviewWindow::rows(const char *list) const
{
    QStringList result;
    const auto *widget = find<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i)
        result << widget->item(i)->text();
    return result;
}

bool ReviewWindow::reload(MUser &user) const
{
    return user.load(path);
}

QList<int> ReviewWindow::Group::standardintervals()
{
    return {20, 60, 1, 2, 5, 15, 30, 60};
}
