/*
 * Drives the learner's login window (Widget) through making, importing, removing, selecting,
 * logging in and out of users, and checks what it shows and what it leaves in the program
 * settings, the user files and the lock beside each user file. Each test runs in a fresh temporary
 * folder with the program settings removed; start writes the slots with testfiles::setprogram,
 * then builds the window. Dialogs a click opens are answered by a DialogDriver whose handlers are
 * added in the order the dialogs come, started before the click and checked with done after. The
 * window is reset before settings or files are read, since it writes them as it goes. The lock
 * tests plant things at .u.zbu.inuse and beside it, as root log in as nobody through setfsuid, and
 * watch with OpenPipe and FileEvents that nothing there is opened or read.
 */
#include "checkreturn.h"
#include "dialogdriver.h"
#include "endedsave.h"
#include "fd_dialog.h"
#include "fileevents.h"
#include "mplay.h"
#include "muser.h"
#include "openhook.h"
#include "openpipe.h"
#include "ordinaryphotos.h"
#include "readpicture.h"
#include "shownpicture.h"
#include "soundprocess.h"
#include "testfiles.h"
#include "testpictures.h"
#include "userlock.h"
#include "widget.h"

#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSysInfo>
#include <QtTest>

#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using testfiles::readall;
using testfiles::readini;
using testfiles::Unreplaceable;

class tst_login : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainroad();
    void newdialog_data();
    void newdialog();
    void chosenavatar_data();
    void chosenavatar();
    void overexisting_data();
    void overexisting();
    void failedcreation();
    void import();
    void refusedimport_data();
    void refusedimport();
    void unreadableslot_data();
    void unreadableslot();
    void remove();
    void damaged_data();
    void damaged();
    void unreadablebook_data();
    void unreadablebook();
    void loginleftovers();
    void userinuse();
    void lockgoeswithsave_data();
    void lockgoeswithsave();
    void stalelock_data();
    void stalelock();
    void killedholder();
    void lockofanotheraccount();
    void changinglock();
    void lockname_data();
    void lockname();
    void failedsave_data();
    void failedsave();
    void textbook_data();
    void textbook();
    void duegroups();
    void finished();

private:
    // Names are resolved inside the test's own temporary folder, made afresh by init, so one
    // test's user files, book and lock never meet another's.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Readies the folder and the lock at lockpath for a login as account
    // (below).
    bool giveaccount(int account, const QString &lockpath);
    // Looks a child up by object name anywhere under the window; a name the window lacks gives
    // null, which click checks for.
    template<typename T>
    T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    // Page 0 is the login page; a login moves to another page, 1 for the textbook options and 7
    // for the due groups in these tests.
    QStackedWidget *stack() const { return find<QStackedWidget>("stackedWidget"); }
    void start(const QStringList &paths = {}, int current = -1);
    bool click(const char *button);
    // Clicks a button and answers the dialogs it opens in order; false when
    // one stayed unanswered or a step failed a check.
    bool run(const char *button, DialogDriver &driver);
    bool login(const QString &password);
    // Clicks a button that shows one message and gives its text.
    QString clickmessage(const char *button);
    // Types the password and gives the message the login shows.
    QString loginmessage(const QString &password);
    // The same for a login that may show none: then an empty text.
    QString loginanswered(const QString &password);
    // True when the view shows any picture; shownpicture gives a null pixmap for an empty view.
    bool haspicture(const char *view) const;
    // The colour in the middle of the picture a view shows; invalid for none.
    QColor shown(const char *view) const;

    static void answerchooser(DialogDriver &driver, const QString &answer);
    // Types answer into the input prompt and clicks OK; "<cancel>" and
    // "<close>" end it by Cancel or the title bar.
    static void answerprompt(DialogDriver &driver, const QString &answer, QString *prompt);
    static void fillnewuser(DialogDriver &driver, const QString &name, const QString &password,
                            const QString &repeat);

    // Made afresh in init; replacing it deletes the old QTemporaryDir, which removes its folder
    // with every file in it.
    QScopedPointer<QTemporaryDir> dir;
    // Reset before settings or user files are read, since the window writes them as it goes;
    // cleanup resets it first for that reason.
    QScopedPointer<Widget> window;
    // Gives chosenavatar the ordinary photo it links in; file gives an empty path when the photo
    // cannot be had.
    OrdinaryPhotos photos;
};

// Removing the program settings makes every test start with empty slots unless start is given
// paths.
void tst_login::init()
{
    dir.reset(new QTemporaryDir);
    QFile::remove(testfiles::programsettings());
}

// The window goes before the settings file, so that what it writes as it goes does not outlive the
// test.
void tst_login::cleanup()
{
    window.reset();
    QFile::remove(testfiles::programsettings());
}

// Dropping the old window first lets it write the program settings before setprogram writes new
// ones; with no paths the settings the last window left stand, as mainroad's second start needs.
void tst_login::start(const QStringList &paths, int current)
{
    window.reset();
    if (!paths.isEmpty())
        testfiles::setprogram(paths, current, dir->path());
    window.reset(new Widget);
}

// Fails the test and gives false when no button has that name, rather than dereferencing null;
// otherwise clicks, which for a button that opens dialogs returns once they are answered, as run
// relies on.
bool tst_login::click(const char *button)
{
    auto *target = find<QPushButton>(button);
    QVERIFY_RETURN(target, qPrintable(QStringLiteral("no button ") + QLatin1String(button)));
    target->click();
    return true;
}

// The driver starts before the click because the dialogs the click opens block it until answered;
// a check failing inside a handler cannot make this return false, so currentTestFailed is asked at
// the end.
bool tst_login::run(const char *button, DialogDriver &driver)
{
    driver.start();
    if (!click(button))
        return false;
    QVERIFY_RETURN(driver.done(), qPrintable(QStringLiteral("dialogs left unanswered after ") + button));
    return !QTest::currentTestFailed();
}

// Gives false only when the login button is missing; whether the login took is seen on the stack's
// page.
bool tst_login::login(const QString &password)
{
    find<QLineEdit>("lineEdit")->setText(password);
    return click("pushButton_2");
}

// run's result is dropped here; its failed checks still fail the test.
QString tst_login::clickmessage(const char *button)
{
    return DialogDriver::message([&](DialogDriver &driver) { run(button, driver); });
}

QString tst_login::loginmessage(const QString &password)
{
    find<QLineEdit>("lineEdit")->setText(password);
    return clickmessage("pushButton_2");
}

// Unlike loginmessage, done is never checked: a login that shows nothing leaves the reader unused
// and text empty.
QString tst_login::loginanswered(const QString &password)
{
    QString text;
    DialogDriver driver;
    driver.readmessage(&text);
    driver.start();
    login(password);
    return text;
}

bool tst_login::haspicture(const char *view) const
{
    return !shownpicture(find<QGraphicsView>(view)).isNull();
}

// Samples the centre, where a picture filled with one colour shows that colour whatever its border
// or scaling.
QColor tst_login::shown(const char *view) const
{
    const QPixmap picture = shownpicture(find<QGraphicsView>(view));
    if (picture.isNull())
        return QColor();
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each channel within 40 either way allows for what JPEG compression and scaling change: shown
// (250, 12, 6) is near red (255, 0, 0), (200, 0, 0) is not. An invalid colour, from an empty view,
// is near nothing.
static bool near(const QColor &shown, const QColor &expected)
{
    return shown.isValid() && qAbs(shown.red() - expected.red()) < 40 && qAbs(shown.green() - expected.green()) < 40
        && qAbs(shown.blue() - expected.blue()) < 40;
}

// 200 by 150 is the size the stored avatar is checked to have in mainroad and chosenavatar.
static QByteArray avatar(const QColor &color)
{
    return testpictures::encoded(200, 150, color, "JPG");
}

// The prompt is recorded before answering, as title and label joined by a bar; the lambda copies
// the pointer, so the string must outlive the run.
void tst_login::answerprompt(DialogDriver &driver, const QString &answer, QString *prompt)
{
    driver.add(QStringLiteral("inputDlg"), [=](QDialog *dialog) {
        *prompt = dialog->windowTitle() + QLatin1Char('|')
            + dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
        if (answer == QLatin1String("<close>")) {
            dialog->close();
            return;
        }
        if (answer == QLatin1String("<cancel>")) {
            DialogDriver::clickbutton(dialog, QStringLiteral("pushButton_2"));
            return;
        }
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")), answer);
        DialogDriver::clickbutton(dialog, QStringLiteral("pushButton"));
    });
}

// Sets the chooser's result directly and closes it, as though the file had been picked; an empty
// answer is how these tests cancel the chooser.
void tst_login::answerchooser(DialogDriver &driver, const QString &answer)
{
    driver.add(QStringLiteral("fd_Dialog"), [answer](QDialog *dialog) {
        auto *chooser = qobject_cast<fd_Dialog *>(dialog);
        *chooser->result = answer;
        chooser->close();
    });
}

// Fills the name, password and repeat fields and clicks pushButton; what comes next, the chooser
// or a refusal, is for the handlers added after it.
void tst_login::fillnewuser(DialogDriver &driver, const QString &name, const QString &password,
                            const QString &repeat)
{
    driver.add(QStringLiteral("newDialog"), [=](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(password);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_3"))->setText(repeat);
        DialogDriver::clickbutton(dialog, QStringLiteral("pushButton"));
    });
}

// Create, refuse, log in, change, log out, log in, quit, start again.
void tst_login::mainroad()
{
    const QString name = QStringLiteral("王小明");
    const QString password = QStringLiteral("密码 1");
    const QString file = path("王小明.zbu");
    // No paths: setprogram is skipped, and with the settings removed by init the window starts
    // with every slot empty.
    start();
    QVERIFY2(find<QLabel>("label_5")->text().isEmpty(), "someone was selected at the first start");
    QVERIFY2(QTest::qWaitForWindowActive(window.data()), "the window did not become active");
    // With the focus on the login box's view, the later check shows the password field taking it
    // once a user is made.
    find<QGraphicsView>("graphicsView_5")->setFocus();
    QVERIFY2(!find<QLineEdit>("lineEdit")->hasFocus(), "the password field had the focus at first");

    DialogDriver create;
    // The blanks around the name must be gone from the label and the file.
    fillnewuser(create, QStringLiteral("  ") + name + QStringLiteral(" "), password, password);
    answerchooser(create, file);
    // pushButton_11 makes the user in the third slot, as the checks of graphicsView_3 and usr2
    // below show.
    QVERIFY(run("pushButton_11", create));
    QCOMPARE(find<QLabel>("label_5")->text(), name);
    QVERIFY2(haspicture("graphicsView_3"), "slot 3 did not show the avatar");
    QVERIFY2(haspicture("graphicsView_5"), "the login box did not show the avatar");
    QVERIFY2(!haspicture("graphicsView"), "slot 1 was filled");
    // Offscreen, no window is active once the dialogs have closed.
    window->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(window.data()), "the window did not become active again");
    QVERIFY2(find<QLineEdit>("lineEdit")->hasFocus(), "the password field did not get the focus");

    // The wrong password differs from the right one only by the missing blank; the refused text
    // stays in the field and the page stays 0.
    QCOMPARE(loginmessage(QStringLiteral("密码1")), QStringLiteral("密码不正确"));
    QCOMPARE(stack()->currentIndex(), 0);
    QCOMPARE(find<QLineEdit>("lineEdit")->text(), QStringLiteral("密码1"));

    QVERIFY(login(password));
    QCOMPARE(stack()->currentIndex(), 1);
    QVERIFY2(find<QLabel>("label_10")->text().isEmpty(), "a textbook name showed");
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("打开教材"));
    QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("寻找教材"));
    QVERIFY2(find<QPushButton>("pushButton_80")->toolTip().isEmpty(), "the button had a tooltip");
    QVERIFY2(haspicture("graphicsView_6"), "the default textbook picture did not show");
    // 20 is the option's value before this user ever saved one; 33 and 16 must come back at the
    // next login.
    QCOMPARE(find<QSpinBox>("spinBox_14")->value(), 20);
    find<QSpinBox>("spinBox_14")->setValue(33);
    find<QSpinBox>("spinBox_19")->setValue(16);

    QVERIFY(click("pushButton_4"));
    QCOMPARE(stack()->currentIndex(), 0);
    QVERIFY2(find<QLineEdit>("lineEdit")->text().isEmpty(), "the password was not emptied");
    QCOMPARE(find<QLabel>("label_5")->text(), name);
    // Changed while logged out: the next login must bring the user's 33 back over it.
    find<QSpinBox>("spinBox_14")->setValue(20);

    QVERIFY(login(password));
    QCOMPARE(stack()->currentIndex(), 1);
    QCOMPARE(find<QSpinBox>("spinBox_14")->value(), 33);
    QCOMPARE(find<QSpinBox>("spinBox_19")->value(), 16);
    QVERIFY(click("pushButton_92"));
    // The window is dropped so the settings it writes as it goes can be read.
    window.reset();

    const QMap<QString, QString> ini = readini(testfiles::programsettings());
    // Settings count slots from 0: the third slot on screen is usr2, and default 2 selects it.
    QCOMPARE(ini.value(QStringLiteral("usr/default")), QStringLiteral("2"));
    QCOMPARE(ini.value(QStringLiteral("sys/defaultpath")), dir->path());
    QSettings program(testfiles::programsettings(), QSettings::IniFormat);
    QCOMPARE(program.value(QStringLiteral("/usr/usr2")).toString(), file);

    // The file is read back with MUser itself, so name, password digest and avatar are checked as
    // the program stores them.
    MUser saved;
    QVERIFY2(saved.readhead(file), "the user file could not be read");
    QCOMPARE(saved.getname(), name);
    QVERIFY2(saved.checkpassword(password), "the password digest did not match");
    QImage avatar;
    QVERIFY2(avatar.loadFromData(saved.getavatar(), "JPG"), "the avatar is not a JPEG");
    QCOMPARE(avatar.size(), QSize(200, 150));

    // With no paths the settings just written stand, so the second start must bring back the slot
    // and the selection, but no password.
    start();
    QCOMPARE(find<QLabel>("label_5")->text(), name);
    QVERIFY2(haspicture("graphicsView_3"), "slot 3 did not show the avatar again");
    QVERIFY2(haspicture("graphicsView_5"), "the user was not preselected");
    QVERIFY2(find<QLineEdit>("lineEdit")->text().isEmpty(), "the password field was not empty");
    QVERIFY(login(password));
    QCOMPARE(find<QSpinBox>("spinBox_14")->value(), 33);
}

void tst_login::newdialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");

    // Rows with an empty chosen never reach the chooser, the dialog refusing first; an empty
    // message means no refusal is shown.
    QTest::newRow("no name") << "" << "pw" << "pw" << "" << "请输入用户姓名";
    QTest::newRow("blank name") << "   " << "pw" << "pw" << "" << "请输入用户姓名";
    QTest::newRow("nothing at all") << "" << "" << "" << "" << "请输入用户姓名";
    QTest::newRow("no password") << "Tom" << "" << "" << "" << "请输入用户密码";
    QTest::newRow("repeat differs") << "Tom" << "pw" << "pw " << "" << "两次输入的密码不一致";
    // A folder, a missing folder and an unread pipe as the user file are each refused with the
    // same message.
    QTest::newRow("folder chosen") << "Tom" << "pw" << "pw" << "." << "文件名错误，或者不可写";
    QTest::newRow("missing folder") << "Tom" << "pw" << "pw" << "no/such/t.zbu" << "文件名错误，或者不可写";
    // A chosen name of pipe.zbu is made a pipe that nobody reads.
    QTest::newRow("pipe chosen") << "Tom" << "pw" << "pw" << "pipe.zbu" << "文件名错误，或者不可写";
    // cancel becomes an empty answer, which closes the chooser without a file.
    QTest::newRow("chooser cancelled") << "Tom" << "pw" << "pw" << "cancel" << "";
}

// A refused input keeps the dialog open; cancelling it creates nothing.
void tst_login::newdialog()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    // The pipe lies there before the window starts; nobody reads it, so a blocking opening of it
    // for writing would wait for a reader.
    if (chosen == QLatin1String("pipe.zbu"))
        QVERIFY2(mkfifo(QFile::encodeName(path(chosen)).constData(), 0600) == 0, "no pipe made");
    start();
    QString shown;
    DialogDriver driver;
    fillnewuser(driver, name, password, repeat);
    // Only rows that pass the dialog's own checks meet the chooser.
    if (!chosen.isEmpty())
        answerchooser(driver, chosen == QLatin1String("cancel") ? QString() : path(chosen));
    if (!message.isEmpty())
        driver.readmessage(&shown);
    // The second newDialog handler meets the same dialog again after the refusal or the cancelled
    // chooser; it checks that the typed fields survived and cancels with pushButton_2.
    driver.add(QStringLiteral("newDialog"), [=](QDialog *dialog) {
        const auto typed = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QLatin1String(name))->text();
        };
        QVERIFY2(typed("lineEdit") == name && typed("lineEdit_2") == password && typed("lineEdit_3") == repeat,
                 "the dialog lost what was typed");
        DialogDriver::clickbutton(dialog, QStringLiteral("pushButton_2"));
    });
    // Whatever the row, the first slot, graphicsView and usr0, must stay empty.
    QVERIFY(run("pushButton_5", driver));
    QCOMPARE(shown, message);
    QVERIFY2(find<QLabel>("label_5")->text().isEmpty(), "a user was made");
    QVERIFY2(!haspicture("graphicsView"), "slot 1 was filled");
    // No regular file may be left, not even a half-written user file; QDir::Files without
    // QDir::System leaves the row's pipe out.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
    // The window goes first so the settings are written before usr0 is read.
    window.reset();
    QVERIFY2(readini(testfiles::programsettings()).value(QStringLiteral("usr/usr0")).isEmpty(), "the slot was filled");
}

void tst_login::chosenavatar_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("backtodefault");
    // The refusal shown: none, or that of a picture too large or not.
    QTest::addColumn<QString>("refusal");

    const QString none;
    const QString unreadable = QStringLiteral("unreadable");
    const QString toolarge = QStringLiteral("too large");
    // none, unreadable and too large name the three outcomes; refusedpicture builds the text for
    // the last two.
    QTest::newRow("chosen picture") << "red.jpg" << false << none;
    QTest::newRow("chosen, then the default") << "red.jpg" << true << none;
    QTest::newRow("unreadable picture") << "broken.jpg" << false << unreadable;
    QTest::newRow("progressive JPEG stating 11585x11585") << "progressive.jpg" << false << toolarge;
    QTest::newRow("JPEG of 20000 scans") << "scans.jpg" << false << toolarge;
    QTest::newRow("JPEG of 20000 scans within the coefficient budget") << "budgetscans.jpg" << false << toolarge;
    // Each generated picture's row name comes with it; its file is written under the same index in
    // chosenavatar.
    const auto arithmetic = testpictures::arithmeticjpegs();
    for (int i = 0; i < arithmetic.size(); ++i)
        QTest::newRow(arithmetic.at(i).first) << QStringLiteral("arithmetic%1.jpg").arg(i) << false << unreadable;
    const auto costly = testpictures::costlyjpegs();
    for (int i = 0; i < costly.size(); ++i)
        QTest::newRow(costly.at(i).first) << QStringLiteral("costly%1.jpg").arg(i) << false << toolarge;
    // A 5760 by 3840 progressive photo, large but ordinary, must be taken.
    QTest::newRow("largest progressive camera photo") << "camera.jpg" << false << none;
    const auto photos = testpictures::cameraphotos();
    for (int i = 0; i < photos.size(); ++i)
        QTest::newRow(photos.at(i).first) << QStringLiteral("photo%1.jpg").arg(i) << false << none;
    QTest::newRow(OrdinaryPhotos::goals().first().name) << "goal.jpg" << false << none;
}

// The avatar is the picture last chosen, stored as a 200 x 150 JPEG; one that
// cannot be read, or is too large to, is refused with a message that says
// which, and the avatar stays the one before.
void tst_login::chosenavatar()
{
    QFETCH(QString, picture);
    QFETCH(bool, backtodefault);
    QFETCH(QString, refusal);
    // init gives each row a fresh folder, so every picture is written again here, whichever one
    // the row chooses.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path("red.jpg"), "JPG"));
    QVERIFY(testfiles::writeall(path("broken.jpg"), QByteArray("no picture")));
    QVERIFY(testfiles::writeall(path("progressive.jpg"), testpictures::progressivebomb()));
    QVERIFY(testfiles::writeall(path("scans.jpg"), testpictures::manyscansjpeg()));
    QVERIFY(testfiles::writeall(path("budgetscans.jpg"), testpictures::manyscansjpeg(20000, 1024)));
    const auto arithmetic = testpictures::arithmeticjpegs();
    for (int i = 0; i < arithmetic.size(); ++i)
        QVERIFY(testfiles::writeall(path(QStringLiteral("arithmetic%1.jpg").arg(i)), arithmetic.at(i).second));
    const auto costly = testpictures::costlyjpegs();
    for (int i = 0; i < costly.size(); ++i)
        QVERIFY(testfiles::writeall(path(QStringLiteral("costly%1.jpg").arg(i)), costly.at(i).second));
    QVERIFY(testfiles::writeall(path("camera.jpg"), testpictures::progressivejpeg(5760, 3840, Qt::red)));
    const auto photos = testpictures::cameraphotos();
    for (int i = 0; i < photos.size(); ++i)
        QVERIFY(testfiles::writeall(path(QStringLiteral("photo%1.jpg").arg(i)), photos.at(i).second));
    // The goal photo is linked into the folder, not copied.
    const QString goal = this->photos.file(OrdinaryPhotos::goals().first());
    QVERIFY2(!goal.isEmpty() && QFile::link(goal, path("goal.jpg")), "the photo could not be made");
    start();
    QString shown;
    DialogDriver create;
    // pushButton_4 of the new user dialog opens the picture chooser answered next; in
    // backtodefault rows pushButton_5 puts the default avatar back afterwards.
    create.click(QStringLiteral("newDialog"), QStringLiteral("pushButton_4"));
    answerchooser(create, path(picture));
    if (!refusal.isEmpty())
        create.readmessage(&shown);
    if (backtodefault)
        create.click(QStringLiteral("newDialog"), QStringLiteral("pushButton_5"));
    // Then the dialog is filled and submitted, and the chooser after it names pic.zbu; the
    // handlers follow the order the dialogs appear in.
    fillnewuser(create, QStringLiteral("Pic"), QStringLiteral("pw"), QStringLiteral("pw"));
    answerchooser(create, path("pic.zbu"));
    QVERIFY(run("pushButton_14", create));
    // Empty when no refusal is expected; otherwise refusedpicture's text for this path, too large
    // or unreadable.
    const QString expected = refusal.isEmpty() ? QString() : refusedpicture(path(picture), refusal == "too large");
    QVERIFY2(shown == expected, qPrintable("the refusal shown: " + shown));
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Pic"));
    MUser saved;
    QVERIFY(saved.readhead(path("pic.zbu")));
    QImage avatar;
    QVERIFY2(avatar.loadFromData(saved.getavatar(), "JPG"), "no avatar was stored");
    QCOMPARE(avatar.size(), QSize(200, 150));
    // The other pictures chosen are red all over; the photos are not.
    if (picture.startsWith(QLatin1String("photo")) || picture == QLatin1String("goal.jpg"))
        return;
    // The centre pixel of the stored avatar tells which picture it came from.
    const QColor middle = avatar.pixelColor(100, 75);
    const QColor standard = QImage(":/default.jpg").scaled(200, 150).pixelColor(100, 75);
    // Red above 200 with green below 60 is how a red JPEG scaled to 200 by 150 comes out.
    const bool isred = middle.red() > 200 && middle.green() < 60;
    // Red exactly when the picture was taken and not put back: a refusal keeps the avatar before,
    // which here is the default.
    QVERIFY2(isred == (refusal.isEmpty() && !backtodefault), "the avatar is not the picture last shown");
    // Otherwise the centre must be within 40, summed over the three channels, of the default
    // picture's centre at the same size.
    QVERIFY2(isred || qAbs(middle.red() - standard.red()) + qAbs(middle.green() - standard.green())
                              + qAbs(middle.blue() - standard.blue()) < 40,
             "the avatar is neither the picture chosen nor the default");
}

void tst_login::overexisting_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("ok") << "ok" << true;
    // The answer is trimmed before it is compared, but not folded to lower case, as the next row
    // shows.
    QTest::newRow("ok with blanks") << "  ok " << true;
    QTest::newRow("upper case") << "OK" << false;
    QTest::newRow("other word") << "yes" << false;
    QTest::newRow("empty line") << "" << false;
    QTest::newRow("cancel") << "<cancel>" << false;
    // <cancel> and <close> are read by answerprompt, never typed.
    QTest::newRow("title bar") << "<close>" << false;
}

// Choosing an existing user file asks first; only "ok" stores the new user
// over it, anything else keeps the dialog open and the old file whole.
void tst_login::overexisting()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    // Its bytes are kept to show that a refused replacement leaves the file byte for byte.
    QVERIFY(testfiles::writereader(path("old.zbu"), QStringLiteral("Old"), {{10, true}}));
    const QByteArray old = readall(path("old.zbu"));
    start();
    QString prompt;
    DialogDriver create;
    fillnewuser(create, QStringLiteral("New"), QStringLiteral("new"), QStringLiteral("new"));
    answerchooser(create, path("old.zbu"));
    answerprompt(create, answer, &prompt);
    // When refused, the new user dialog comes back with its fields and is cancelled from here.
    if (!replaced) {
        create.add(QStringLiteral("newDialog"), [](QDialog *dialog) {
            QVERIFY2(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text() == QLatin1String("New"),
                     "the dialog lost the name");
            DialogDriver::clickbutton(dialog, QStringLiteral("pushButton_2"));
        });
    }
    // The creation starts from slot 6, whose view is checked empty below when nothing was
    // replaced.
    QVERIFY(run("pushButton_90", create));
    QCOMPARE(prompt, QStringLiteral("Zembrix Rozo|输入“ok”将覆盖该用户文件及其学习记录"));
    MUser saved;
    QVERIFY(saved.readhead(path("old.zbu")));
    if (!replaced) {
        QVERIFY2(readall(path("old.zbu")) == old, "the old user file was changed");
        QVERIFY2(find<QLabel>("label_5")->text().isEmpty(), "someone was selected");
        QVERIFY2(!haspicture("graphicsView_11"), "slot 6 was filled");
        return;
    }
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("New"));
    QCOMPARE(saved.getname(), QStringLiteral("New"));
    QVERIFY2(saved.checkpassword(QStringLiteral("new")), "the new password did not match");
}

// A user file that cannot be written is reported and the old file is kept whole.
void tst_login::failedcreation()
{
    // writeuser makes a readable file; renamed to Unreplaceable, it lies where this test expects
    // the save to fail.
    QVERIFY(testfiles::writeuser(path("u.zbu"), QStringLiteral("Old"), QStringLiteral("old"))
            && QFile::rename(path("u.zbu"), path(Unreplaceable)));
    const QByteArray old = readall(path(Unreplaceable));
    start();
    QString message;
    DialogDriver create;
    fillnewuser(create, QStringLiteral("New"), QStringLiteral("new"), QStringLiteral("new"));
    answerchooser(create, path(Unreplaceable));
    QString prompt;
    // The file exists, so the replacement prompt comes first and is answered ok; the failure
    // message follows it.
    answerprompt(create, QStringLiteral("ok"), &prompt);
    create.readmessage(&message);
    QVERIFY(run("pushButton_8", create));
    QCOMPARE(message, QStringLiteral("用户信息无法保存"));
    QVERIFY2(readall(path(Unreplaceable)) == old, "the old user file was changed");
    QVERIFY2(find<QLabel>("label_5")->text().isEmpty(), "someone was selected");
    QVERIFY2(!haspicture("graphicsView_2"), "slot 2 was filled");
    // With nobody selected, the login button only shows a message.
    QCOMPARE(clickmessage("pushButton_2"), QStringLiteral("请先选择用户再登陆"));
}

void tst_login::import()
{
    QVERIFY(testfiles::writeuser(path("a.zbu"), QStringLiteral("Alice"), QStringLiteral("a"), QString(), {},
                                 avatar(Qt::red)));
    QVERIFY(testfiles::writeuser(path("b.zbu"), QStringLiteral("Bob"), QStringLiteral("b"), QString(), {},
                                 avatar(Qt::blue)));
    // Alice fills the first slot, usr0 in the settings, and is selected.
    start({path("a.zbu")}, 0);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Alice"));
    QVERIFY2(near(shown("graphicsView"), Qt::red) && near(shown("graphicsView_5"), Qt::red),
             "Alice's avatar was missing in slot 1 or the login box");

    // A cancelled chooser must change neither the selection nor slot 5.
    DialogDriver cancel;
    answerchooser(cancel, QString());
    QVERIFY(run("pushButton_88", cancel));
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Alice"));
    QVERIFY2(!haspicture("graphicsView_10"), "a cancelled import filled slot 5");

    // Bob lands in slot 5, graphicsView_10 on screen and usr4 in the settings, and becomes the
    // selected user; Alice stays in slot 1.
    DialogDriver bob;
    answerchooser(bob, path("b.zbu"));
    QVERIFY(run("pushButton_88", bob));
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Bob"));
    QVERIFY2(near(shown("graphicsView_10"), Qt::blue), "Bob's avatar was not in slot 5");
    QVERIFY2(near(shown("graphicsView_5"), Qt::blue), "Bob's avatar was not in the login box");
    QVERIFY2(near(shown("graphicsView"), Qt::red), "Alice's avatar left slot 1");
    QVERIFY2(find<QLineEdit>("lineEdit")->text().isEmpty(), "the password field was not empty");

    window.reset();
    QSettings program(testfiles::programsettings(), QSettings::IniFormat);
    QCOMPARE(program.value(QStringLiteral("/usr/usr0")).toString(), path("a.zbu"));
    QCOMPARE(program.value(QStringLiteral("/usr/usr4")).toString(), path("b.zbu"));
    // default 4 selects Bob's usr4.
    QCOMPARE(program.value(QStringLiteral("/usr/default")).toInt(), 4);
}

void tst_login::refusedimport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("slot");
    // slot indexes views in refusedimport and the usr keys: 5 is empty, 1 holds Bob, selected, 0
    // holds Alice.
    QTest::newRow("garbage into an empty slot") << QByteArray("not a user file") << "pushButton_91" << 5;
    QTest::newRow("empty file into an empty slot") << QByteArray("") << "pushButton_91" << 5;
    QTest::newRow("garbage over the selected user") << QByteArray("not a user file") << "pushButton_10" << 1;
    QTest::newRow("garbage over another user") << QByteArray(4000, '\xff') << "pushButton_6" << 0;
}

// A file that is not a readable user file is refused with a message; the
// slot, the selection and the login box stay as they were.
void tst_login::refusedimport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, button);
    QFETCH(int, slot);
    QVERIFY(testfiles::writeuser(path("a.zbu"), QStringLiteral("Alice"), QStringLiteral("a"), QString(), {},
                                 avatar(Qt::red)));
    QVERIFY(testfiles::writeuser(path("b.zbu"), QStringLiteral("Bob"), QStringLiteral("b"), QString(), {},
                                 avatar(Qt::blue)));
    QVERIFY(testfiles::writeall(path("bad.zbu"), bytes));
    start({path("a.zbu"), path("b.zbu")}, 1);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Bob"));
    // Index to view: slots 0 to 3 are graphicsView to graphicsView_4, slots 4 and 5
    // graphicsView_10 and graphicsView_11; graphicsView_5 is the login box.
    const char *const views[] = {"graphicsView", "graphicsView_2", "graphicsView_3",
                                 "graphicsView_4", "graphicsView_10", "graphicsView_11"};
    const QColor before = shown(views[slot]);

    QString message;
    DialogDriver bad;
    answerchooser(bad, path("bad.zbu"));
    bad.readmessage(&message);
    QVERIFY(run(qPrintable(button), bad));
    QCOMPARE(message, QStringLiteral("用户文件无法打开，请检查"));
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Bob"));
    QVERIFY2(near(shown("graphicsView_5"), Qt::blue), "the login box no longer showed Bob");
    QVERIFY2(shown(views[slot]) == before, "the slot's picture changed");

    // Bob still logs in with his password after the refusal.
    QVERIFY(login(QStringLiteral("b")));
    QCOMPARE(stack()->currentIndex(), 1);
    QVERIFY(click("pushButton_92"));
    window.reset();
    QSettings program(testfiles::programsettings(), QSettings::IniFormat);
    // Only the clicked slot is compared: it keeps its file, or stays empty.
    const QStringList expected{path("a.zbu"), path("b.zbu"), "", "", "", ""};
    QCOMPARE(program.value(QString("/usr/usr%1").arg(slot)).toString(), expected.at(slot));
    QCOMPARE(program.value(QStringLiteral("/usr/default")).toInt(), 1);
    // The refused file is left as it was.
    QCOMPARE(readall(path("bad.zbu")), bytes);
}

void tst_login::unreadableslot_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut in the head") << "cut";
    QTest::newRow("missing") << "missing";
}

// A slot whose file cannot be read says so when clicked; the selected user
// stays selected.
void tst_login::unreadableslot()
{
    QFETCH(QString, damage);
    QVERIFY(testfiles::writeuser(path("a.zbu"), QStringLiteral("Alice"), QStringLiteral("a"), QString(), {},
                                 avatar(Qt::red)));
    QVERIFY(testfiles::writeuser(path("b.zbu"), QStringLiteral("Bob"), QStringLiteral("b")));
    const QByteArray whole = readall(path("b.zbu"));
    // cut keeps the first 12 bytes of Bob's whole file, garbage is 300 bytes of x, and empty
    // writes nothing.
    if (damage == "missing")
        QVERIFY(QFile::remove(path("b.zbu")));
    else
        QVERIFY(testfiles::writeall(path("b.zbu"), damage == "garbage" ? QByteArray(300, 'x')
                                                   : damage == "cut" ? whole.left(12) : QByteArray()));
    start({path("a.zbu"), path("b.zbu")}, 0);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Alice"));

    QString message;
    DialogDriver driver;
    driver.readmessage(&message);
    driver.start();
    // A click on the slot's view selects its user when the file can be read.
    QTest::mouseClick(find<QGraphicsView>("graphicsView_2")->viewport(), Qt::LeftButton);
    // done is polled for up to 10 seconds, the click not waiting for the message.
    QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), "no message showed", 10000);
    QCOMPARE(message, QStringLiteral("用户文件无法打开，请检查"));
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Alice"));
    QVERIFY2(near(shown("graphicsView_5"), Qt::red), "the login box no longer showed Alice");
    QVERIFY(login(QStringLiteral("a")));
    QCOMPARE(stack()->currentIndex(), 1);
}

void tst_login::remove()
{
    QVERIFY(testfiles::writeuser(path("a.zbu"), QStringLiteral("Alice"), QStringLiteral("a")));
    QVERIFY(testfiles::writeuser(path("b.zbu"), QStringLiteral("Bob"), QStringLiteral("b")));
    start({path("a.zbu"), path("b.zbu")}, 1);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Bob"));

    // pushButton_7 empties slot 1, which is not selected: its file stays, the message gives its
    // path to import it again, and Bob stays selected.
    QCOMPARE(clickmessage("pushButton_7"), QStringLiteral("如需恢复请导入：") + path("a.zbu"));
    QVERIFY2(!haspicture("graphicsView"), "slot 1 was not blanked");
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("Bob"));
    QVERIFY2(QFile::exists(path("a.zbu")), "the user file was deleted");

    find<QLineEdit>("lineEdit")->setText(QStringLiteral("b"));
    // Emptying the selected user's slot also blanks the name, the typed password and the login
    // box.
    QCOMPARE(clickmessage("pushButton_9"), QStringLiteral("如需恢复请导入：") + path("b.zbu"));
    QVERIFY2(find<QLabel>("label_5")->text().isEmpty(), "the name was not blanked");
    QVERIFY2(find<QLineEdit>("lineEdit")->text().isEmpty(), "the password was not blanked");
    QVERIFY2(!haspicture("graphicsView_5"), "the login box was not blanked");

    // An empty slot: nothing happens, no message.
    QVERIFY(click("pushButton_9"));
    QVERIFY2(QApplication::activeModalWidget() == nullptr, "a message showed");

    QCOMPARE(clickmessage("pushButton_2"), QStringLiteral("请先选择用户再登陆"));
    window.reset();
    QSettings program(testfiles::programsettings(), QSettings::IniFormat);
    QVERIFY2(program.value(QStringLiteral("/usr/usr0")).toString().isEmpty(), "slot 1 was not emptied");
    // default stays 1 though Bob's slot was emptied.
    QCOMPARE(program.value(QStringLiteral("/usr/default")).toInt(), 1);
}

void tst_login::damaged_data()
{
    QTest::addColumn<QString>("damage");
    for (const char *damage : {"garbage", "empty", "magic only", "cut in the head", "cut after the head",
                               "cut in the lists", "huge list count", "missing"})
        QTest::newRow(damage) << damage;
}

// Damaged after it was selected: the login refuses it and saves nothing.
void tst_login::damaged()
{
    QFETCH(QString, damage);
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U"), {{10, true}}));
    const QByteArray whole = readall(path("u.zbu"));
    // lists is the offset of a byte pattern writereader leaves before the word lists; each cut
    // below is measured from it.
    const int lists = whole.indexOf(QByteArray::fromHex("0000001e0000000a"));
    QVERIFY2(lists > 0, "the word coefficients were not found");
    start({path("u.zbu")}, 0);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("U"));

    QByteArray bytes;
    // Each damage is made from the whole file: magic only keeps 4 bytes, cut in the head half the
    // bytes before lists, cut after the head lists + 2, cut in the lists lists + 40, and huge list
    // count puts 7fffffff over the 4 bytes at lists.
    if (damage == "garbage")
        bytes = QByteArray(4000, '\xff');
    else if (damage == "magic only")
        bytes = whole.left(4);
    else if (damage == "cut in the head")
        bytes = whole.left(lists / 2);
    else if (damage == "cut after the head")
        bytes = whole.left(lists + 2);
    else if (damage == "cut in the lists")
        bytes = whole.left(lists + 40);
    else if (damage == "huge list count")
        bytes = whole.left(lists) + QByteArray::fromHex("7fffffff") + whole.mid(lists + 4);
    // The file is damaged after start, so the slot still shows the user whom the login then fails
    // to read.
    if (damage == "missing")
        QFile::remove(path("u.zbu"));
    else
        QVERIFY(testfiles::writeall(path("u.zbu"), bytes));

    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("用户文件无法打开，请检查"));
    QCOMPARE(stack()->currentIndex(), 0);
    window.reset();
    // Nothing is saved over the damaged file, not even as the window goes.
    QCOMPARE(readall(path("u.zbu")), bytes);
}

void tst_login::unreadablebook_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("garbage") << QByteArray(300, 'x');
    QTest::newRow("empty") << QByteArray("");
}

// A user whose textbook cannot be read stays logged out.
void tst_login::unreadablebook()
{
    QFETCH(QByteArray, book);
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    QFile::remove(path("book.zemBook"));
    // A null array means no book; a non-null empty one writes an empty file, so missing and empty
    // are different rows.
    if (!book.isNull())
        QVERIFY(testfiles::writeall(path("book.zemBook"), book));
    const QByteArray user = readall(path("u.zbu"));
    start({path("u.zbu")}, 0);
    QCOMPARE(loginmessage(QStringLiteral("pw")), path("book.zemBook") + QStringLiteral(" 无法打开，请检查"));
    QCOMPARE(stack()->currentIndex(), 0);
    window.reset();
    QVERIFY2(readall(path("u.zbu")) == user, "the user file was saved");
    // No settings file for the user is written either.
    QVERIFY2(!QFile::exists(path("u.ini")), "settings were written");
}

// Logging in removes the temporaries that interrupted saves of the user's
// file and settings left once their writer has ended; the files themselves,
// the user's copies and other names stay.
void tst_login::loginleftovers()
{
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    testfiles::writesettings(path("u.ini"), {{QStringLiteral("spin/s1"), 7}});
    // The names endedsave gives for this user's file and settings, two of the settings' with extra
    // suffixes, are what the login must remove.
    const QStringList leftovers = {endedsave("u.zbu"), endedsave("u.ini"),
                                   endedsave("u.ini", ".lock"), endedsave("u.ini", ".Qw9eRt")};
    // Names alike but not endedsave's for u.zbu or u.ini, and one of another user, must keep their
    // one byte.
    const QStringList strangers = {"u.zbu.backup", "u.zbu.old001", "u.zbu.copy12", "u.ini.backup", "u.ini.old001",
                                   "u.ini.copy12", "u.zbu.aB3xYz", "u.zbu.lock", "u.ini.lock",
                                   endedsave("v.zbu")};
    for (const QString &name : leftovers + strangers)
        QVERIFY2(testfiles::writeall(path(name), "x"), qPrintable("could not plant " + name));
    const QByteArray user = readall(path("u.zbu"));
    const QByteArray settings = readall(path("u.ini"));
    start({path("u.zbu")}, 0);
    // The page is checked next instead of login's result.
    login(QStringLiteral("pw"));
    QVERIFY2(stack()->currentIndex() != 0, "the user was not logged in");
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(path(name)), qPrintable(name + " stayed after the login"));
    for (const QString &name : strangers)
        QVERIFY2(readall(path(name)) == "x", qPrintable(name + ", no leftover of this user, was not kept"));
    QVERIFY2(readall(path("u.zbu")) == user, "the login changed the user file");
    QVERIFY2(readall(path("u.ini")) == settings, "the login changed the settings");
}

// A user logged in in one running learner is refused in another until the
// first logs out, so that the second neither shows nor saves a stale state.
void tst_login::userinuse()
{
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    start({path("u.zbu")}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QVERIFY2(stack()->currentIndex() != 0, "the first learner was not logged in");
    // The first window is taken out of window, so start builds a second beside it while the first
    // holds the user.
    QScopedPointer<Widget> first(window.take());
    // However old the lock, its holder runs.
    QFile lock(path(".u.zbu.inuse"));
    // An hour-old file time must not free a lock whose holder runs.
    QVERIFY(lock.open(QIODevice::ReadWrite)
            && lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();
    start();
    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("该用户正在使用中"));
    QCOMPARE(stack()->currentIndex(), 0);
    // The first learner changes spinBox_15 and logs out, which saves it to u.ini; the refused
    // second window must add nothing to u.zbu as it goes.
    first->findChild<QSpinBox *>(QStringLiteral("spinBox_15"))->setValue(77);
    first->findChild<QPushButton *>(QStringLiteral("pushButton_4"))->click();
    QCOMPARE(first->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    const QByteArray user = readall(path("u.zbu"));
    window.reset();
    QVERIFY2(readall(path("u.zbu")) == user, "the refused learner wrote the user file");
    QCOMPARE(readini(path("u.ini")).value(QStringLiteral("spin/s15val")), QStringLiteral("77"));
    // Logged out in the first, the user logs in in the other.
    start();
    // loginanswered, since a login that succeeds shows no message.
    const QString message = loginanswered(QStringLiteral("pw"));
    QVERIFY2(message.isEmpty() && stack()->currentIndex() != 0,
             qPrintable("the user was refused after logging out elsewhere: " + message));
}

void tst_login::lockgoeswithsave_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("logout") << false;
    QTest::newRow("window closed") << true;
}

// The lock goes as soon as the user is saved: at the logout, and as the
// closed window goes, before its player does.
void tst_login::lockgoeswithsave()
{
    QFETCH(bool, closing);
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    start({path("u.zbu")}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QVERIFY2(stack()->currentIndex() != 0, "the user was not logged in");
    find<QSpinBox>("spinBox_15")->setValue(77);
    // What another learner finds then: the saved option, and whether it
    // can take the lock.
    QString saved;
    bool free = false;
    // look records what another learner would find at the moment it runs.
    const auto look = [&] {
        saved = readini(path("u.ini")).value(QStringLiteral("spin/s15val"));
        free = !UserLock(path(".u.zbu.inuse")).heldelsewhere();
    };
    if (closing) {
        // When the window closes, look runs as the player's sound process is destroyed, in the
        // midst of the window's going.
        connect(window->findChild<MPlay *>()->findChild<SoundProcess *>(), &QObject::destroyed, look);
        window->close();
        window.reset();
    } else {
        // At a logout the state is looked at right after the click.
        QVERIFY(click("pushButton_4"));
        look();
    }
    QVERIFY2(saved == QStringLiteral("77"),
             qPrintable(QStringLiteral("the option saved by then reads \"%1\", not 77").arg(saved)));
    QVERIFY2(free, "the lock was still held once the user was saved");
}

// Who logs in beside a lock: the account that runs the test, the owner of
// the lock, or another account than the lock's. Root passes every file
// permission; only another file system user does not: as root, the login
// of the last two runs as nobody, and a lock of its own goes to nobody.
enum Account { ThisAccount, LockOwner, AnotherAccount };
static const uid_t Nobody = 65534;

static bool asroot()
{
    return geteuid() == 0;
}

// For ThisAccount, or when not root, nothing changes. Otherwise the folder is opened to everyone
// and the user file and book made readable, so nobody can log in; for LockOwner the lock is handed
// to nobody too.
bool tst_login::giveaccount(int account, const QString &lockpath)
{
    if (!asroot() || account == ThisAccount)
        return true;
    return chmod(QFile::encodeName(dir->path()).constData(), 0777) == 0
        && chmod(QFile::encodeName(path("u.zbu")).constData(), 0644) == 0
        && chmod(QFile::encodeName(path("book.zemBook")).constData(), 0644) == 0
        && (account == AnotherAccount || lchown(QFile::encodeName(lockpath).constData(), Nobody, Nobody) == 0);
}

// This thread's file operations are the login's account's until the result
// goes (setfsuid).
static auto loginaccount(int account)
{
    // setfsuid gives back the previous file system user id; -1 marks that none was changed, so the
    // guard leaves it.
    const int previous = asroot() && account != ThisAccount ? setfsuid(Nobody) : -1;
    return qScopeGuard([previous]() {
        if (previous >= 0)
            setfsuid(previous);
    });
}

// What lies at path, followed through links, to tell whether it was touched;
// of a file its size and first bytes.
static QString lying(const QString &path)
{
    // A link is described by its target and what lies there, a folder by its entries, a file by
    // its size and first 64 bytes in hex, anything else only by whether it exists.
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget() + QStringLiteral(": ") + lying(info.symLinkTarget());
    if (info.isDir())
        return QStringLiteral("folder of ") + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',');
    QFile file(path);
    if (info.isFile() && file.open(QIODevice::ReadOnly))
        return QStringLiteral("file of %1 bytes: ").arg(info.size()) + QString::fromLatin1(file.read(64).toHex());
    return info.exists() ? QStringLiteral("something") : QStringLiteral("nothing");
}

void tst_login::stalelock_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("account");
    QTest::addColumn<bool>("pipebeside");
    // What QLockFile writes: the holder's process id, program and host.
    const QByteArray killed = QByteArray::number((1 << 22) + 1) + "\nlearner\n<host>\n";
    QTest::newRow("holder killed") << killed << 0 << 0644 << int(ThisAccount) << false;
    // <sleep> becomes the id of a running sleep: a live process that is no learner.
    QTest::newRow("id taken by another program")
        << QByteArray("<sleep>\nlearner\n<host>\n") << 0 << 0644 << int(ThisAccount) << false;
    // An empty lock, as a holder killed between making and writing it leaves, a second old here
    // and just made in the next row.
    QTest::newRow("holder killed before writing it") << QByteArray() << 1 << 0644 << int(ThisAccount) << false;
    QTest::newRow("holder killed before writing it, just now")
        << QByteArray() << 0 << 0644 << int(ThisAccount) << false;
    // QLockFile takes a lock over through a second one of this name.
    QTest::newRow("holder killed, a pipe at .rmlock") << killed << 0 << 0644 << int(ThisAccount) << true;
    // Read-only and, as root, owned by nobody, the account that then logs in.
    QTest::newRow("holder killed, read-only") << killed << 0 << 0444 << int(LockOwner) << false;
    // The lock stays root's while the login runs as nobody.
    QTest::newRow("holder of another account killed") << killed << 0 << 0644 << int(AnotherAccount) << false;
}

// The lock a killed learner left locks nobody out, however young, whoever
// made it and whatever lies beside it, and goes at logout.
void tst_login::stalelock()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, age);
    QFETCH(int, mode);
    QFETCH(int, account);
    QFETCH(bool, pipebeside);
    if (account == AnotherAccount && !asroot())
        QSKIP("only root makes a lock of another account");
    // The sleeper runs in every row, since the <sleep> row needs a live id.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY2(sleeper.waitForStarted(), "no process to take the id");
    lock.replace("<sleep>", QByteArray::number(sleeper.processId()));
    lock.replace("<host>", QSysInfo::machineHostName().toUtf8());
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    const QString lockpath = path(".u.zbu.inuse");
    QFile file(lockpath);
    // The lock is written, flushed and aged before the window starts.
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(lock) == lock.size() && file.flush()
                 && file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime),
             "could not plant the lock");
    file.close();
    const QString beside = lockpath + QStringLiteral(".rmlock");
    // Mode, owner and the pipe beside come after writing, so a mode that takes away writing does
    // not stop the planting.
    QVERIFY2(chmod(QFile::encodeName(lockpath).constData(), mode_t(mode)) == 0 && giveaccount(account, lockpath)
                 && (!pipebeside || mkfifo(QFile::encodeName(beside).constData(), 0600) == 0),
             "could not plant the lock");
    // What lies beside the lock before, to compare after the logout.
    const QString besidebefore = lying(beside);
    start({path("u.zbu")}, 0);
    // OpenPipe opens both ends before FileEvents starts watching, so its own opening is not
    // counted; while held open, the pipe cannot keep a login that opens it waiting.
    const OpenPipe ends(beside);
    const FileEvents opened(beside, IN_OPEN);
    QVERIFY2(opened.watching() || !pipebeside, "could not watch the pipe");
    {
        // The login and logout run under the row's account; the guard gives the test's account
        // back before the checks after the block.
        const auto as = loginaccount(account);
        const QString message = loginanswered(QStringLiteral("pw"));
        // The sleeper lives until the login is over, so its id is taken all the while.
        sleeper.kill();
        sleeper.waitForFinished();
        QVERIFY2(message.isEmpty(), qPrintable("the login showed " + message));
        QVERIFY2(stack()->currentIndex() != 0, "the stale lock kept the user out");
        QVERIFY(click("pushButton_4"));
        QCOMPARE(stack()->currentIndex(), 0);
    }
    QVERIFY2(!QFile::exists(lockpath), "the lock stayed after the logout");
    // An IN_OPEN on the pipe since the watch began means the login opened it.
    QVERIFY2(!opened.any(), "the login opened the pipe beside the lock");
    QCOMPARE(lying(beside), besidebefore);
}

// A lock keeps the user out while the process that holds it runs, whatever
// process it is, and no longer once that is killed.
void tst_login::killedholder()
{
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    const QString lockpath = path(".u.zbu.inuse");
    QProcess holder;
    // flock holds the lock itself, not the command it runs (-o).
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), lockpath, QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    // flock prints held once it holds the lock, so the lock is taken before the window starts.
    QVERIFY2(holder.waitForReadyRead(), "no process took the lock");
    start({path("u.zbu")}, 0);
    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("该用户正在使用中"));
    QCOMPARE(stack()->currentIndex(), 0);
    // Only flock's death frees the lock; the login after it must succeed.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    const QString message = loginanswered(QStringLiteral("pw"));
    QVERIFY2(message.isEmpty() && stack()->currentIndex() != 0,
             qPrintable("the killed holder kept the user out: " + message));
    QVERIFY(click("pushButton_4"));
    QVERIFY2(!QFile::exists(lockpath), "the lock stayed after the logout");
}

// Whatever the umask, the lock is made readable to all: a learner of another
// account who can read the user file is kept out by it.
void tst_login::lockofanotheraccount()
{
    // Under umask 077 a file made plainly comes out 0600; the lock must still be 0644. The guard
    // restores the umask as the test ends.
    const mode_t umaskbefore = umask(077);
    const auto restore = qScopeGuard([umaskbefore] { umask(umaskbefore); });
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    const QString lockpath = path(".u.zbu.inuse");
    start({path("u.zbu")}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QVERIFY2(stack()->currentIndex() != 0, "the first learner was not logged in");
    QScopedPointer<Widget> first(window.take());
    struct stat lock;
    QVERIFY2(stat(QFile::encodeName(lockpath).constData(), &lock) == 0, "no lock was made");
    // The mode is printed as four octal digits, such as 0600.
    QVERIFY2((lock.st_mode & 07777) == 0644, qPrintable(QStringLiteral("the lock was made with mode %1")
                                                            .arg(lock.st_mode & 07777, 4, 8, QLatin1Char('0'))));
    if (!asroot())
        QSKIP("only root logs in as another account");
    // Root only: the folder and files are opened to nobody, who then meets the first window's
    // lock.
    QVERIFY2(giveaccount(AnotherAccount, lockpath), "could not open the folder to another account");
    start();
    const auto as = loginaccount(AnotherAccount);
    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("该用户正在使用中"));
    QCOMPARE(stack()->currentIndex(), 0);
}

// Where another file lies at the lock's name each time the lock is taken,
// learners are coming and going: the user is not logged in without it.
void tst_login::changinglock()
{
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    const QString lockpath = path(".u.zbu.inuse");
    start({path("u.zbu")}, 0);
    const QString next = path("next");
    int openings = 0;
    // The first callback does nothing; the second, run on each opening of the lock's name, renames
    // a fresh empty file over it, so the lock just taken no longer lies at the name. openings
    // counts the swaps that worked.
    const OpenHook replaced(lockpath, [](int) {}, [&]() {
        openings += testfiles::writeall(next, QByteArray())
            && rename(QFile::encodeName(next).constData(), QFile::encodeName(lockpath).constData()) == 0;
    });
    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("该用户正在使用中"));
    QCOMPARE(stack()->currentIndex(), 0);
    // More than one swap shows the login tried again before refusing.
    QVERIFY2(openings > 1, qPrintable(QStringLiteral("the lock was opened %1 times").arg(openings)));
}

// What lies at the lock's name before the login, one kind per lockname row.
enum LockName {
    Folder,
    DanglingLink,
    FileLink,
    Pipe,
    LonePipe,
    Held,
    BeingWritten,
    HeldByAnotherAccount,
    Unreadable,
    Large
};

void tst_login::lockname_data()
{
    QTest::addColumn<int>("name");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("account");
    QTest::newRow("folder") << int(Folder) << false << int(ThisAccount);
    QTest::newRow("link to nothing") << int(DanglingLink) << false << int(ThisAccount);
    QTest::newRow("link to a file") << int(FileLink) << false << int(ThisAccount);
    QTest::newRow("pipe") << int(Pipe) << false << int(ThisAccount);
    QTest::newRow("pipe nobody writes") << int(LonePipe) << false << int(ThisAccount);
    QTest::newRow("pipe nobody writes, another account") << int(LonePipe) << false << int(AnotherAccount);
    QTest::newRow("held by a running learner") << int(Held) << true << int(ThisAccount);
    QTest::newRow("being written by a running learner") << int(BeingWritten) << true << int(ThisAccount);
    QTest::newRow("held by a running learner of another account")
        << int(HeldByAnotherAccount) << true << int(AnotherAccount);
    QTest::newRow("unreadable") << int(Unreadable) << false << int(LockOwner);
    QTest::newRow("2 GiB file") << int(Large) << false << int(ThisAccount);
}

// Only a running learner's lock keeps the user out; anything else at the
// lock's name lets the user in, is never read and stays as it was.
void tst_login::lockname()
{
    QFETCH(int, name);
    QFETCH(bool, refused);
    QFETCH(int, account);
    if (account == AnotherAccount && !asroot())
        QSKIP("only root makes a lock of another account");
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U")));
    const QString lockpath = path(".u.zbu.inuse");
    const QByteArray lockname = QFile::encodeName(lockpath);
    // A QLockFile held by this running test process stands for a running learner's lock.
    QLockFile held(lockpath);
    // Opened and flocked for the being-written rows, grown for Large.
    QFile written(lockpath);
    switch (name) {
    case Folder:
        QVERIFY(QDir().mkdir(lockpath) && testfiles::writeall(lockpath + "/x", "x"));
        break;
    case DanglingLink:
        QVERIFY(QFile::link(path("gone"), lockpath));
        break;
    case FileLink:
        QVERIFY(testfiles::writeall(path("x"), "x") && QFile::link(path("x"), lockpath));
        break;
    case Pipe:
        QVERIFY(mkfifo(lockname.constData(), 0600) == 0);
        break;
    case LonePipe:
        QVERIFY(mkfifo(lockname.constData(), 0600) == 0 && chmod(lockname.constData(), 0644) == 0);
        break;
    case Held:
        QVERIFY(held.tryLock(0));
        break;
    case BeingWritten:
    case HeldByAnotherAccount:
        // Made and locked, its process id not written yet.
        QVERIFY(written.open(QIODevice::WriteOnly) && chmod(lockname.constData(), 0644) == 0
                && flock(written.handle(), LOCK_EX | LOCK_NB) == 0);
        break;
    case Unreadable:
        // Mode 0, and as root handed to nobody, the login's account, so not even its owner can
        // read it.
        QVERIFY(testfiles::writeall(lockpath, "1\nlearner\n") && chmod(lockname.constData(), 0) == 0);
        break;
    case Large:
        // qint64(2) << 30 is 2147483648 bytes, reached by resizing, not writing.
        QVERIFY(written.open(QIODevice::WriteOnly) && written.resize(qint64(2) << 30));
        written.close();
        break;
    }
    // As root the folder and files are opened and, for Unreadable, the lock given to nobody before
    // its look is taken.
    QVERIFY2(giveaccount(account, lockpath), "could not give the lock its owner");
    const QString before = lying(lockpath);
    start({path("u.zbu")}, 0);
    // A pipe nobody holds open would keep a blocking opening waiting.
    const OpenPipe ends(name == LonePipe ? QString() : lockpath);
    // IN_ACCESS catches reading; a dangling link cannot be watched, the watch following it to
    // nothing.
    const FileEvents read(lockpath, IN_ACCESS);
    QVERIFY2(read.watching() || name == DanglingLink, "could not watch the lock's name");
    {
        // Everything in this block, logout included, runs under the row's account.
        const auto as = loginaccount(account);
        const QString message = loginanswered(QStringLiteral("pw"));
        if (refused) {
            QCOMPARE(message, QStringLiteral("该用户正在使用中"));
            QCOMPARE(stack()->currentIndex(), 0);
        } else {
            QVERIFY2(message.isEmpty() && stack()->currentIndex() != 0,
                     qPrintable("the user was kept out: " + message));
            QVERIFY(click("pushButton_4"));
            QCOMPARE(stack()->currentIndex(), 0);
        }
    }
    // Any read of the lock's name since the watch began fails the row, a refused login included.
    QVERIFY2(!read.any(), "the login read what lies at the lock's name");
    QCOMPARE(lying(lockpath), before);
}

void tst_login::failedsave_data()
{
    QTest::addColumn<bool>("logout");
    QTest::newRow("logout") << true;
    QTest::newRow("exit") << false;
}

// A user file that cannot be replaced at logout or exit is reported and kept
// whole; a failed logout keeps the learner logged in.
void tst_login::failedsave()
{
    QFETCH(bool, logout);
    // The readable user file is renamed to Unreplaceable, where saving it fails.
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U"))
            && QFile::rename(path("u.zbu"), path(Unreplaceable)));
    const QByteArray user = readall(path(Unreplaceable));
    start({path(Unreplaceable)}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QCOMPARE(stack()->currentIndex(), 1);
    QString message;
    if (logout) {
        // The password is typed again before pushButton_96; its message is the failure, and the
        // textbook page stays.
        find<QLineEdit>("lineEdit")->setText(QStringLiteral("pw"));
        message = clickmessage("pushButton_96");
        QCOMPARE(stack()->currentIndex(), 1);
        QCOMPARE(find<QLabel>("label_15")->text(), QStringLiteral("第一册"));
        // Still logged in: the exit tries again.
        QString atexit;
        DialogDriver exit;
        exit.readmessage(&atexit);
        exit.start();
        // The window's going tries the save again, the user still being logged in, and shows the
        // failure once more.
        window.reset();
        QVERIFY2(exit.done(), "the failure at exit was not shown");
        QCOMPARE(atexit, QStringLiteral("用户信息无法保存"));
    } else {
        DialogDriver failed;
        failed.readmessage(&message);
        failed.start();
        // Without a logout the only save is at exit; it fails, and the slot still names the file.
        window.reset();
        QVERIFY2(failed.done(), "the failure was not shown");
        QSettings program(testfiles::programsettings(), QSettings::IniFormat);
        QCOMPARE(program.value(QStringLiteral("/usr/usr0")).toString(), path(Unreplaceable));
    }
    QCOMPARE(message, QStringLiteral("用户信息无法保存"));
    QVERIFY2(readall(path(Unreplaceable)) == user, "the user file was not kept whole");
}

void tst_login::textbook_data()
{
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("title");
    QTest::newRow("natural order") << false << QStringLiteral("远帆英语课,青禾社制作于2013年 05月 01日。");
    QTest::newRow("random order") << true << QStringLiteral("远帆英语课【单词随机序】,青禾社制作于2013年 05月 01日。");
}

void tst_login::textbook()
{
    QFETCH(bool, random);
    QFETCH(QString, title);
    // Only random changes the book; the title then carries the random-order mark.
    testfiles::Book book;
    book.random = random;
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U"), {}, book));
    start({path("u.zbu")}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QCOMPARE(stack()->currentIndex(), 1);
    QCOMPARE(find<QLabel>("label_10")->text(), title);
    QCOMPARE(find<QLabel>("label_15")->text(), QStringLiteral("第一册"));
    QCOMPARE(find<QLabel>("label_17")->text(), QStringLiteral("版权所有"));
    QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("关闭教材"));
    QCOMPARE(find<QPushButton>("pushButton_69")->toolTip(), QStringLiteral("关闭教材将同时删除学习记录，慎用"));
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("找回忽略"));
    QCOMPARE(find<QPushButton>("pushButton_80")->toolTip(), QStringLiteral("找回忽略的内容重新学习"));
    QVERIFY2(find<QRadioButton>("radioButton")->isChecked(), "the plan option was not chosen");
}

// Groups 0 and 3 due: their rows in order, the first current.
void tst_login::duegroups()
{
    // Four groups of five words each; the flags make the first and the last due.
    QVERIFY(testfiles::writereader(path("u.zbu"), QStringLiteral("U"), {{5, true}, {5, false}, {5, false}, {5, true}}));
    start({path("u.zbu")}, 0);
    QVERIFY(login(QStringLiteral("pw")));
    QCOMPARE(stack()->currentIndex(), 7);
    auto *groups = find<QListWidget>("listWidget_6");
    QCOMPARE(groups->count(), 2);
    // Rows count groups from 1, so groups 0 and 3 show 1 and 4, the same numbers kept as WhatsThis
    // data.
    QCOMPARE(groups->item(0)->text(), QStringLiteral("第 1 组"));
    QCOMPARE(groups->item(1)->text(), QStringLiteral("第 4 组"));
    QCOMPARE(groups->item(0)->data(Qt::WhatsThisRole).toString(), QStringLiteral("1"));
    QCOMPARE(groups->item(1)->data(Qt::WhatsThisRole).toString(), QStringLiteral("4"));
    QCOMPARE(groups->currentRow(), 0);

    // The next user's list starts afresh.
    QVERIFY(click("pushButton_115"));
    QVERIFY(testfiles::writeuser(path("v.zbu"), QStringLiteral("V"), QStringLiteral("pw"), path("book.zemBook"),
                                 {{5, true}}));
    DialogDriver importv;
    answerchooser(importv, path("v.zbu"));
    // V is imported and selected, then logs in.
    QVERIFY(run("pushButton_10", importv));
    QVERIFY(login(QStringLiteral("pw")));
    QCOMPARE(stack()->currentIndex(), 7);
    // One row only: the earlier user's two rows are gone.
    QCOMPARE(groups->count(), 1);
    QCOMPARE(groups->item(0)->text(), QStringLiteral("第 1 组"));
}

// Every word grouped and nothing due within 1000 days: the plan option is
// disabled for this user only.
void tst_login::finished()
{
    QVERIFY(testfiles::writereader(path("done.zbu"), QStringLiteral("Done"), {{30, false}}));
    {
        // The user is loaded, changed with setstage(0, 8) and saved back before the window starts,
        // so the login meets the file as changed.
        MUser user;
        QVERIFY(user.load(path("done.zbu")));
        user.setstage(0, 8);
        QVERIFY(user.save(path("done.zbu")));
    }
    QVERIFY(testfiles::writeuser(path("new.zbu"), QStringLiteral("New"), QStringLiteral("pw"),
                                 path("book.zemBook")));
    start({path("done.zbu"), path("new.zbu")}, 0);
    // The login shows a message but still moves to page 1, with the phonetic option chosen.
    QCOMPARE(loginmessage(QStringLiteral("pw")), QStringLiteral("初记和复习已经完成"));
    QCOMPARE(stack()->currentIndex(), 1);
    QVERIFY2(find<QRadioButton>("radioButton_2")->isChecked(), "the phonetic option was not chosen");
    QVERIFY2(!find<QRadioButton>("radioButton")->isEnabled(), "the plan option was enabled");

    QVERIFY(click("pushButton_4"));
    // A click on the second slot selects New.
    QTest::mouseClick(find<QGraphicsView>("graphicsView_2")->viewport(), Qt::LeftButton);
    QCOMPARE(find<QLabel>("label_5")->text(), QStringLiteral("New"));
    QVERIFY(login(QStringLiteral("pw")));
    QCOMPARE(stack()->currentIndex(), 1);
    QVERIFY2(find<QRadioButton>("radioButton")->isEnabled(), "the plan option stayed disabled");
    QVERIFY2(find<QRadioButton>("radioButton")->isChecked(), "the plan option was not chosen");
}

QTEST_MAIN(tst_login)
#include "tst_login.moc"
