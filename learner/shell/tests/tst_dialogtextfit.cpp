/*
 * Shows every dialog of the learner and of the bookmaker, with their longest texts, at each screen
 * size textfitcheck gives, and checks what textfitcheck finds in it. dialogs maps a row name to
 * the dialog's object class, whether the bookmaker look applies, and a function that opens the
 * dialog as its program does. judged sets the look, picks the ScreenFit for the screen, sets a
 * DialogDriver waiting for the class, and opens the dialog; the driver's handler judges the dialog
 * and closes it. longmessage checks one long message box apart from the rest, by its label's point
 * size and by clipping.
 */
#include "addone.h"
#include "chinesedefaults.h"
#include "dialog.h"
#include "dialogdriver.h"
#include "dialogframe.h"
#include "fd_dialog.h"
#include "inputdlg.h"
#include "mb_dialog.h"
#include "newdialog.h"
#include "screenfit.h"
#include "textfitcheck.h"
#include "zhaohuidialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Shows a dialog modally at a scale and point size, the way its program does.
struct ShownDialog {
    // Object class the DialogDriver waits for; several keys share one, such as mb_Dialog and
    // fd_Dialog.
    QString dialogclass;
    // Whether judged switches DialogFrame to the bookmaker's look before the dialog is made.
    bool bookmaker;
    // Opens the dialog; folder is a fresh temporary folder, scale and pointsize come from the
    // ScreenFit.
    std::function<void(const QString &folder, float scale, int pointsize)> show;
};

// A chooser with showfile off, in folder, with the given title; result points at a local that
// lives until showdlg returns.
void choosefolder(const QString &folder, const QString &title, float scale, int pointsize)
{
    QString chosen;
    fd_Dialog chooser;
    chooser.path = folder;
    chooser.showfile = false;
    chooser.setext(QStringLiteral("*"));
    chooser.settitle(title);
    chooser.result = &chosen;
    chooser.showdlg(scale, pointsize);
}

// Every dialog of both programs, with the longest texts the programs give them.
const QMap<QString, ShownDialog> &dialogs()
{
    // QMap sorts its keys, so rows run addone, the four bookmaker ones, confirm, keyboard,
    // message, newuser, userfile, zhaohui, whatever the order written here.
    static const QMap<QString, ShownDialog> all = {
        {"newuser", {"newDialog", false, [](const QString &folder, float scale, int pointsize) {
             QStringList list{folder};
             newDialog dialog;
             dialog.setlist(&list);
             dialog.showdlg(scale, pointsize);
         }}},
        {"addone", {"addone", false, [](const QString &, float scale, int pointsize) {
             QStringList list;
             addone dialog;
             dialog.setlist(&list);
             dialog.showdlg(scale, pointsize);
         }}},
        {"zhaohui", {"zhaohuiDialog", false, [](const QString &, float scale, int pointsize) {
             zhaohuiDialog dialog;
             dialog.setuser(nullptr);
             dialog.showdlg(scale, pointsize);
         }}},
        {"keyboard", {"Dialog", false, [](const QString &, float scale, int pointsize) {
             QLineEdit field;
             Dialog keyboard;
             keyboard.showdlg(&field, scale, pointsize);
         }}},
        {"message", {"mb_Dialog", false, [](const QString &folder, float scale, int pointsize) {
             // The message names a file in the temporary folder, so its length grows with that
             // folder's path.
             mb_Dialog::showtext(nullptr, folder + QStringLiteral("/book.zemBook 无法打开，请检查"), scale,
                                 pointsize);
         }}},
        {"confirm", {"inputDlg", false, [](const QString &, float scale, int pointsize) {
             inputDlg::confirm(nullptr, QStringLiteral("输入“ok”将关闭教材并删除所有学习记录"), scale, pointsize);
         }}},
        {"userfile", {"fd_Dialog", false, [](const QString &folder, float scale, int pointsize) {
             fd_Dialog::choosefile(nullptr, folder, QStringLiteral("zbu"), true,
                                   QStringLiteral("请选择用户文件(*.zbu),或者点击“新建文件”圆形按钮"), scale,
                                   pointsize);
         }}},
        {"bookmaker message", {"mb_Dialog", true, [](const QString &, float scale, int pointsize) {
             mb_Dialog::showtext(nullptr, QStringLiteral("请在“课文”下面的文本框中输入课文名称"), scale, pointsize);
         }}},
        {"bookmaker confirm", {"inputDlg", true, [](const QString &, float scale, int pointsize) {
             inputDlg::confirm(nullptr, QStringLiteral("现有项目文件无法读取！ 输入“ok”用新项目替换它"), scale,
                               pointsize, QString(), QStringLiteral("Zembrix show: 教材工具"));
         }}},
        {"bookmaker folder", {"fd_Dialog", true, [](const QString &folder, float scale, int pointsize) {
             choosefolder(folder, QStringLiteral("Zivozedozar（素材）：请选择lame所在的文件夹"), scale, pointsize);
         }}},
        {"bookmaker picture", {"fd_Dialog", true, [](const QString &folder, float scale, int pointsize) {
             fd_Dialog::choosefile(nullptr, folder, QStringLiteral("jpg"), false,
                                   QStringLiteral("请选择jpg格式的图片文件"), scale, pointsize);
         }}},
    };
    return all;
}

// Shows the named dialog as its program does at the screen size and hands
// back what judge finds in it, judged at the window's point size.
QString judged(const QString &name, const QSize &screen, const std::function<QString(QDialog *, int)> &judge)
{
    // Names reach here from dialogs().keys() through dialog_data, so each is in the map.
    const ShownDialog &shown = dialogs()[name];
    // Set before the dialog is made; cleanup turns it off again after every row.
    DialogFrame::setbookmaker(shown.bookmaker);
    const ScreenFit fit = ScreenFit::choose(screen, 0);
    QTemporaryDir folder;
    QString found;
    DialogDriver driver;
    // show opens the dialog modally, so the handler is added and the driver started first; closing
    // the dialog in the handler lets show return.
    driver.add(shown.dialogclass, [&](QDialog *opened) {
        found = judge(opened, fit.fontsize);
        opened->close();
    });
    driver.start();
    shown.show(folder.path(), fit.scale, fit.fontsize);
    // A dialog that never showed leaves found empty, which would pass; this text fails the row
    // instead.
    if (!driver.done())
        return QStringLiteral("the dialog did not show");
    return found;
}

} // namespace

class tst_dialogtextfit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dialog_data();
    void dialog();
    void legible_data();
    void legible();
    void longmessage_data();
    void longmessage();
};

// Applied once, before any row runs.
void tst_dialogtextfit::initTestCase()
{
    usechinesedefaults();
}

// The bookmaker look set by a bookmaker row must not carry into the next row.
void tst_dialogtextfit::cleanup()
{
    DialogFrame::setbookmaker(false);
}

void tst_dialogtextfit::dialog_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("dialog");
    // One row per screen size and dialog: with three sizes, 33 rows, each named by the size's
    // name, a blank and the dialog's key.
    for (const auto &size : textfitcheck::sizes()) {
        for (const QString &name : dialogs().keys())
            QTest::newRow(qPrintable(size.first + ' ' + name)) << size.second << name;
    }
}

// At the window's scale and point size every text of the dialog shows whole.
void tst_dialogtextfit::dialog()
{
    QFETCH(QSize, screen);
    QFETCH(QString, dialog);
    // The point size is not needed to tell whether a text is cut.
    const QString clipped = judged(dialog, screen, [](QDialog *opened, int) {
        return textfitcheck::clipped(opened);
    });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

void tst_dialogtextfit::legible_data()
{
    // The same screen and dialog rows as dialog.
    dialog_data();
}

// Where a text fits at no size, it shrinks no further than two thirds of
// the window's point size.
void tst_dialogtextfit::legible()
{
    QFETCH(QSize, screen);
    QFETCH(QString, dialog);
    // unreadable takes the dialog and the window's point size, and gives an empty text when
    // nothing is too small.
    const QString small = judged(dialog, screen, &textfitcheck::unreadable);
    QVERIFY2(small.isEmpty(), qPrintable("below two thirds of the window's size: " + small));
}

void tst_dialogtextfit::longmessage_data()
{
    // Rows of screen size only; the message box is the one dialog shown.
    textfitcheck::addsizerows();
}

// A message of several lines makes the box taller rather than its text
// smaller, while the box fits on the screen.
void tst_dialogtextfit::longmessage()
{
    QFETCH(QSize, screen);
    // The fit the window itself would choose for this screen.
    const ScreenFit fit = ScreenFit::choose(screen, 0);
    const QString path = QStringLiteral("/home/learner/textbooks/Far-Sail-English-Go/Book-One-Listen-and-Read-Aloud/"
                                        "Lessons-from-one-to-ninety-six/with-sounds/lesson.zemBook");
    int pointsize = 0;
    QString clipped;
    DialogDriver driver;
    driver.add(QStringLiteral("mb_Dialog"), [&](QDialog *opened) {
        // Read while the box is open; pointsize stays 0 if no box showed, which the done check
        // reports first.
        pointsize = opened->findChild<QLabel *>(QStringLiteral("label"))->font().pointSize();
        clipped = textfitcheck::clipped(opened);
        opened->close();
    });
    driver.start();
    mb_Dialog::showtext(nullptr, path + QStringLiteral(" 无法打开，请检查"), fit.scale, fit.fontsize);
    QVERIFY2(driver.done(), "the message box did not show");
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    // For example, a fit of 12 pt with the label at 10 pt fails, the text naming both sizes.
    QVERIFY2(pointsize == fit.fontsize, qPrintable(QStringLiteral("the message shrank to %1pt from %2pt")
                                                       .arg(pointsize).arg(fit.fontsize)));
}

QTEST_MAIN(tst_dialogtextfit)
#include "tst_dialogtextfit.moc"
