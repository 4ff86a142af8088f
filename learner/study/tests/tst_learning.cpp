/*
 * Qt Test suite for the study program's main Widget, driven entirely through its child widgets
 * found by object name. Each test writes a user file, and usually a textbook, into a fresh
 * temporary directory, points the program at it, builds a Widget and logs in with the password
 * "pw". It then sets radio buttons, spin boxes and check boxes, clicks buttons and compares
 * labels, list rows, page indexes and the messages StudyWindow::messages collects, and finally
 * reads the user file written on logout. Modal dialogs are answered by DialogDriver handlers,
 * which must be added and started before the click that opens the dialog. URLs the program opens
 * are recorded by the opened slot instead of being launched.
 */
#include "checkreturn.h"
#include "dialogdriver.h"
#include "fd_dialog.h"
#include "learnbook.h"
#include "shownpicture.h"
#include "muser.h"
#include "pipeonopen.h"
#include "soundends.h"
#include "studywindow.h"
#include "testfiles.h"
#include "widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <sys/stat.h>

using testfiles::Unreplaceable;

// Progress a test user starts with beyond the adopted textbook.
struct Extra {
    // Word index to difficulty, applied through setworddiff after the textbook is adopted.
    QMap<int, int> worddiffs;
    // Phonetic entries added in this order; entry i gets a meaning made of a fixed prefix and its
    // own text.
    QStringList phonetic;
    // Difficulty of phonetic entry i; an entry with no value here gets 10 through QList::value.
    QList<int> phoneticdiffs;
    // Key entries added in this order, each linked to a word by writeuser.
    QStringList key;
    // Difficulty of key entry i, 10 when this list is shorter than key.
    QList<int> keydiffs;
    // Sentence index to difficulty, applied through setsentdiff.
    QMap<int, int> sentdiffs;
    // Words in one review group, from word 0.
    int grouped = 0;
};

// Adopting and closing the textbook, starting runs, the learning page with
// real sounds, the typing check and the difficulty buttons, in one window
// per test with a user written through the data core.
class tst_learning : public QObject
{
    Q_OBJECT

public slots:
    // Registered in initTestCase as the handler for http, https and file URLs, so every link the
    // program asks QDesktopServices to open lands here as a string and nothing is launched. It is
    // a public slot because setUrlHandler calls it by name.
    void opened(const QUrl &url) { urls << url.toString(); }

private slots:
    // QtTest runs initTestCase once, init before and cleanup after every test slot, and feeds each
    // test the rows of the _data slot with the same name.
    void initTestCase();
    void init();
    void cleanup();
    void scenario();
    void textbook();
    void adoptsavefails();
    void picturelink_data();
    void picturelink();
    void runs_data();
    void runs();
    void nobook();
    void allgrouped();
    void learnpage();
    void typing_data();
    void typing();
    void wrongraises();
    void leisuretyping();
    void returnelsewhere();
    void difficulty();
    void missingsound_data();
    void missingsound();
    void swappedsound();
    void shortitem();
    void soundnames_data();
    void soundnames();
    void leisureends();

private:
    // A file name under the current test's temporary directory.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Recursive findChild by object name; yields null when the window has no such child, which
    // most callers do not check.
    template<typename T>
    T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    // The tests read index 0 as the login page, 1 as the plan page, 2 as the word learning page, 5
    // as the knowledge page and 6 as the sentence page.
    int page() const { return find<QStackedWidget>("stackedWidget")->currentIndex(); }
    // The list of words on the learning page.
    QListWidget *words() const { return find<QListWidget>("listWidget"); }
    QString label(const char *name) const { return find<QLabel>(name)->text(); }
    // Writes the textbook and a user who adopted it, with extra progress.
    bool writeuser(const learnbook::Book &book, const Extra &extra = {}, const QString &name = "u.zbu");
    // A user "u.zbu" with no textbook yet and a textbook in random order under
    // material/ to adopt; the textbook's path, or "" when something could not be written.
    QString writenewreader();
    // Destroys any earlier window before the program settings are rewritten, then makes the new
    // Widget only after setprogram has named the user file and the temporary directory.
    void open(const QString &name = "u.zbu");
    // Types the password that writeuser and testfiles::writeuser store; true only when the plan
    // page follows.
    bool login();
    // The messages shown while the button is clicked; a missing button gives the single entry "no
    // button", so the comparison fails with a readable value instead of a crash.
    QStringList click(const char *button);
    // Picks the run option, fills the range spin boxes in the given order, sets the difficulty
    // threshold in spinBox_10 and clicks the start button; returns the messages of the start.
    QStringList startrun(const char *radio, const QList<QPair<const char *, int>> &spins, int threshold);
    // Fills the answer field and presses Return in it, which triggers the typing check; returns
    // its messages.
    QStringList answer(const QString &text);
    // Makes row the current word row and returns the messages shown while it is displayed.
    QStringList showrow(int row);
    // Index of the first row whose text equals word, or -1 when no row does.
    int rowof(const QString &word) const;
    // Whether the named graphics view currently shows a non-null picture.
    bool haspicture(const char *view) const;
    // A picture of the window into the folder SHOTDIR names, when it names one;
    // false when it could not be saved.
    bool shot(const QString &name) const;
    // Adds to driver a handler that answers the file chooser with file and closes it; the caller
    // still has to start the driver and click the button that opens the chooser.
    void adopt(DialogDriver &driver, const QString &file);
    // Clicks the close-textbook button and answers its question with typed;
    // whether the question was answered.
    bool closebook(const QString &typed);
    // The user file as last written.
    QSharedPointer<MUser> saved(const QString &name = "u.zbu") const;

    // A new temporary directory for each test, made in init.
    QScopedPointer<QTemporaryDir> dir;
    // The window under test; open replaces it, cleanup destroys it.
    QScopedPointer<Widget> window;
    // URLs recorded by opened, cleared in init.
    QStringList urls;
};

void tst_learning::initTestCase()
{
    // Sound tests need a real mp3, so the whole suite stops here when learnbook could not make
    // one.
    QVERIFY2(!learnbook::mp3().isEmpty(), "sox and lame did not make a test sound");
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "opened");
}

void tst_learning::init()
{
    // A fresh directory per test keeps users, textbooks and sound files of one test from reaching
    // the next.
    dir.reset(new QTemporaryDir);
    urls.clear();
    // The program settings file lives outside the temporary directory, so it is removed explicitly
    // before and after every test.
    QFile::remove(testfiles::programsettings());
}

void tst_learning::cleanup()
{
    // The window is put back on the first page before it is destroyed; nobook also calls cleanup
    // in the middle of a test to start over with a new user.
    if (window)
        find<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
    window.reset();
    QFile::remove(testfiles::programsettings());
}

bool tst_learning::writeuser(const learnbook::Book &book, const Extra &extra, const QString &name)
{
    // The textbook is written at the directory root; an empty path means it could not be written,
    // and the user is not written either.
    const QString bookpath = learnbook::write(dir->path(), book);
    if (bookpath.isEmpty())
        return false;
    MUser user;
    user.reset();
    user.setname(QStringLiteral("读者"));
    user.setpassword(QStringLiteral("pw"));
    // The extras below index the adopted textbook's items, so they can only be applied after
    // adoption succeeds.
    if (!user.adoptbook(bookpath))
        return false;
    for (auto it = extra.worddiffs.cbegin(); it != extra.worddiffs.cend(); ++it)
        user.setworddiff(it.key(), it.value());
    for (auto it = extra.sentdiffs.cbegin(); it != extra.sentdiffs.cend(); ++it)
        user.setsentdiff(it.key(), it.value());
    // Called even when grouped is 0.
    user.newgroup(extra.grouped);
    for (int i = 0; i < extra.phonetic.size(); ++i) {
        // Phonetic entries have no sound or position in the test data, hence the two zeros.
        user.addphonetic(extra.phonetic.at(i), QStringLiteral("音") + extra.phonetic.at(i), 0, 0);
        user.setphoneticdiff(i, extra.phoneticdiffs.value(i, 10));
    }
    for (int i = 0; i < extra.key.size(); ++i) {
        // Key entry i is linked to word i + 2.
        user.addkey(extra.key.at(i), QStringLiteral("要点") + extra.key.at(i), i + 2, 1);
        // With keydiffs = {15, 10}, entry 0 gets 15 and entry 1 gets 10; a third entry would get
        // the default 10.
        user.setkeydiff(i, extra.keydiffs.value(i, 10));
    }
    // The user file is the one open and login expect, "u.zbu" unless another name is given.
    return user.save(path(name));
}

void tst_learning::open(const QString &name)
{
    window.reset();
    // The user file is the program's argument and the temporary directory its working folder;
    // setprogram writes these before the Widget reads them.
    testfiles::setprogram({path(name)}, 0, dir->path());
    window.reset(new Widget);
}

bool tst_learning::login()
{
    find<QLineEdit>("lineEdit")->setText(QStringLiteral("pw"));
    // pushButton_2 is the login button.
    find<QPushButton>("pushButton_2")->click();
    return page() == 1;
}

QStringList tst_learning::click(const char *button)
{
    auto *target = find<QPushButton>(button);
    if (!target)
        return {QStringLiteral("no button")};
    // The lambda holds the button pointer, so the click happens inside messages and every message
    // box it raises is collected.
    return StudyWindow::messages([target]() { target->click(); });
}

QStringList tst_learning::startrun(const char *radio, const QList<QPair<const char *, int>> &spins, int threshold)
{
    find<QRadioButton>(radio)->setChecked(true);
    for (const auto &spin : spins)
        find<QSpinBox>(spin.first)->setValue(spin.second);
    // The threshold is set last, after the range spins, as the start button reads all of them
    // together.
    find<QSpinBox>("spinBox_10")->setValue(threshold);
    // pushButton_3 starts the run.
    return click("pushButton_3");
}

QStringList tst_learning::answer(const QString &text)
{
    auto *edit = find<QLineEdit>("lineEdit_19");
    edit->setText(text);
    // Return is sent as a key event to the field rather than calling the slot, so the check runs
    // the way a learner triggers it.
    return StudyWindow::messages([edit]() { QTest::keyClick(edit, Qt::Key_Return); });
}

QStringList tst_learning::showrow(int row)
{
    // Changing the current row is what makes the learning page show a word, so its messages are
    // those of that display.
    return StudyWindow::messages([this, row]() { words()->setCurrentRow(row); });
}

QString tst_learning::writenewreader()
{
    // This user has no textbook yet; the textbook goes into a material folder so adoption has to
    // go through the file chooser.
    if (!testfiles::writeuser(path("u.zbu"), QStringLiteral("U"), QStringLiteral("pw"))
        || !QDir(dir->path()).mkpath(QStringLiteral("material")))
        return QString();
    learnbook::Book book;
    // A textbook in random word order, which the plan page labels accordingly.
    book.random = true;
    return learnbook::write(path("material"), book);
}

bool tst_learning::closebook(const QString &typed)
{
    DialogDriver driver;
    // The question dialog's object name is inputDlg; the handler types into its line edit and
    // presses its button, so typed is what the program compares against "ok".
    driver.add(QStringLiteral("inputDlg"), [typed](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(typed);
        DialogDriver::clickbutton(dialog, QStringLiteral("pushButton"));
    });
    // The driver is started before the click because the question is modal and the click does not
    // return until the dialog closes.
    driver.start();
    // pushButton_69 closes an adopted textbook; without one, textbook shows it opening a web link
    // instead.
    find<QPushButton>("pushButton_69")->click();
    // False when the question never appeared, for example when no textbook was adopted.
    return driver.done();
}

int tst_learning::rowof(const QString &word) const
{
    for (int i = 0; i < words()->count(); ++i) {
        if (words()->item(i)->text() == word)
            return i;
    }
    return -1;
}

bool tst_learning::haspicture(const char *view) const
{
    // shownpicture reads what the view currently displays; a null image means nothing is shown.
    return !shownpicture(find<QGraphicsView>(view)).isNull();
}

bool tst_learning::shot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("SHOTDIR");
    // Without SHOTDIR no picture is taken and the call succeeds; with it, a failed save fails the
    // test through QVERIFY_RETURN.
    if (!folder.isEmpty())
        QVERIFY_RETURN(window->grab().save(QDir(folder).filePath(name)), qPrintable(name + " was not saved"));
    return true;
}

void tst_learning::adopt(DialogDriver &driver, const QString &file)
{
    driver.add(QStringLiteral("fd_Dialog"), [file](QDialog *dialog) {
        auto *chooser = qobject_cast<fd_Dialog *>(dialog);
        *chooser->result = file;
        chooser->close();
    });
}

QSharedPointer<MUser> tst_learning::saved(const QString &name) const
{
    QSharedPointer<MUser> user(new MUser);
    // A failed load yields a reset user rather than a null pointer, so the checks that follow
    // compare against the reset user's values.
    if (!user->load(path(name)))
        user->reset();
    return user;
}

// One learner's road: adopt a textbook, plan, learn with sound, type, set a
// difficulty, leisure mode, close the textbook.
void tst_learning::scenario()
{
    const QString bookpath = writenewreader();
    QVERIFY2(!bookpath.isEmpty(), "the user or the textbook was not written");
    open();
    QVERIFY(login());
    DialogDriver adoption;
    adopt(adoption, bookpath);
    adoption.start();
    // pushButton_80 opens the textbook chooser while no textbook is adopted.
    find<QPushButton>("pushButton_80")->click();
    QVERIFY(adoption.done());
    QCOMPARE(label("label_10"), QStringLiteral("远帆英语课【单词随机序】,青禾社制作于2013年 05月 01日。"));
    QVERIFY2(haspicture("graphicsView_6"), "the textbook picture did not show");
    QVERIFY(shot(QStringLiteral("planpage.png")));
    // The test textbook has 8 words, so the range spin box stops at 8.
    QCOMPARE(find<QSpinBox>("spinBox_4")->maximum(), 8);
    find<QSpinBox>("spinBox_9")->setValue(2);
    // Setting the lesson number to 2 selects the second lesson title in the combo box.
    QCOMPARE(find<QComboBox>("comboBox")->currentText(), QStringLiteral("第2课"));

    // Between two visits: word1 put aside, a key entry on word2.
    QCOMPARE(click("pushButton_4"), QStringList());
    {
        MUser user;
        QVERIFY(user.load(path("u.zbu")));
        // The textbook is in random order, so a word's position in the user file is found by
        // comparing item text, not by its index.
        for (int p = 0; p < user.wordcount(); ++p) {
            if (user.item(p).value(0) == learnbook::word(1))
                user.setworddiff(p, 0);
            if (user.item(p).value(0) == learnbook::word(2))
                user.addkey(QStringLiteral("k"), QStringLiteral("c"), p, 1);
        }
        QVERIFY(user.save(path("u.zbu")));
    }
    QVERIFY(login());
    // Words 1 to 8 with threshold 1: all 8 minus the word set to 0, giving the 7 rows checked
    // next.
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    QCOMPARE(page(), 2);
    QCOMPARE(words()->count(), 7);
    QCOMPARE(rowof(learnbook::word(1)), -1);
    for (int row = 0; row < words()->count(); ++row) {
        QCOMPARE(showrow(row), QStringList());
        QCOMPARE(label("label_33"), words()->item(row)->text());
    }
    QCOMPARE(showrow(rowof(learnbook::word(0))), QStringList());
    QCOMPARE(label("label_37"), learnbook::sentence(0));
    QCOMPARE(showrow(rowof(learnbook::word(2))), QStringList());
    // Word 2 now has the key entry "k" with its content "c", listed as two lines.
    QCOMPARE(find<QListWidget>("listWidget_7")->count(), 2);
    QCOMPARE(find<QListWidget>("listWidget_7")->item(0)->text(), QStringLiteral("★k"));

    SoundEnds ends;
    // spinBox_11 is how many times a word is read, and checkBox_5 starts reading; SoundEnds counts
    // finished playbacks, so two ends are awaited.
    find<QSpinBox>("spinBox_11")->setValue(2);
    find<QCheckBox>("checkBox_5")->click();
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 10000);

    // The row is taken before answering, since a right answer moves on and a right answer on the
    // last row wraps to row 0 with a message.
    const int row = words()->currentRow();
    QCOMPARE(answer(QStringLiteral("word 3")), QStringList{"输入错误，请检查"});
    // A wrong answer raises the default difficulty 10 by one, to 11.
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：11"));
    QCOMPARE(answer(QStringLiteral("word-2")), row == words()->count() - 1 ? QStringList{"最后的单词结束，返回第一个"}
                                                                          : QStringList());
    find<QPushButton>("pushButton_23")->click();
    // pushButton_23 sets the current word's difficulty to 20 regardless of its previous value.
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：20"));

    find<QSpinBox>("spinBox_11")->setValue(1);
    find<QSpinBox>("spinBox_12")->setValue(1);
    const int from = words()->currentRow();
    // The spy starts before leisure mode is switched on, so the first row change it records is
    // leisure mode's own step.
    QSignalSpy rowchanges(words(), &QListWidget::currentRowChanged);
    find<QCheckBox>("checkBox_11")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rowchanges.isEmpty(), 15000);
    // Read once, wait one second, then the next row, wrapping at 7: from row 6 the next is row 0.
    QCOMPARE(rowchanges.first().first().toInt(), (from + 1) % 7);

    // pushButton_62 leaves the learning page for the plan page.
    find<QPushButton>("pushButton_62")->click();
    QVERIFY(closebook(QStringLiteral("ok")));
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("打开教材"));
    // With the textbook closed, a run only reports that no textbook is open.
    QCOMPARE(startrun("radioButton", {}, 1), QStringList{"没有打开教材，无法开始学习"});
    QCOMPARE(click("pushButton_4"), QStringList());
    // The closed textbook and its key entries are gone from the file only after the logout above
    // saved it.
    QCOMPARE(saved()->getbookpath(), QString());
    QCOMPARE(saved()->keycount(), 0);
}

// Adopt through the chooser (a damaged file first), the plan page filled,
// close with a typed "ok" only.
void tst_learning::textbook()
{
    const QString bookpath = writenewreader();
    QVERIFY2(!bookpath.isEmpty(), "the user or the textbook was not written");
    QVERIFY(testfiles::writeall(path("bad.zemBook"), "not a textbook"));
    open();
    QVERIFY(login());
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("打开教材"));

    // Before any adoption this button opens a web page to find textbooks instead of closing one.
    find<QPushButton>("pushButton_69")->click();
    QCOMPARE(urls.size(), 1);
    QVERIFY2(urls.last().startsWith("http") && urls.last().endsWith("/show/2.html"),
             qPrintable("wrong link " + urls.last()));

    QString message;
    DialogDriver bad;
    adopt(bad, path("bad.zemBook"));
    // The driver also records the text of the message box that follows the chooser, answering it.
    bad.readmessage(&message);
    bad.start();
    find<QPushButton>("pushButton_80")->click();
    QVERIFY2(bad.done(), "the chooser or the message was not answered");
    QCOMPARE(message, QStringLiteral("无法加载教材文件“book.zemBook”"));
    // A file that cannot be loaded leaves the program without a textbook.
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("打开教材"));

    // The chooser opens where the last one left; Cancel changes nothing.
    QString startpath;
    DialogDriver cancel;
    cancel.add(QStringLiteral("fd_Dialog"), [&startpath](QDialog *dialog) {
        auto *chooser = qobject_cast<fd_Dialog *>(dialog);
        // path is the folder the chooser opens in; the comparison below expects the temporary
        // directory, where the damaged file was chosen.
        startpath = chooser->path;
        *chooser->result = QString();
        chooser->close();
    });
    cancel.start();
    find<QPushButton>("pushButton_80")->click();
    QVERIFY(cancel.done());
    QCOMPARE(startpath, dir->path());
    QVERIFY2(label("label_10").isEmpty(), "a cancelled choice adopted a textbook");

    DialogDriver good;
    adopt(good, bookpath);
    good.start();
    find<QPushButton>("pushButton_80")->click();
    QVERIFY(good.done());
    QCOMPARE(label("label_10"), QStringLiteral("远帆英语课【单词随机序】,青禾社制作于2013年 05月 01日。"));
    QCOMPARE(label("label_15"), QStringLiteral("第一册"));
    QCOMPARE(label("label_17"), QStringLiteral("版权所有"));
    QVERIFY2(haspicture("graphicsView_6"), "the textbook picture did not show");
    // Once a textbook is adopted, pushButton_80 becomes the button that brings ignored items back.
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("找回忽略"));
    QCOMPARE(find<QPushButton>("pushButton_80")->toolTip(), QStringLiteral("找回忽略的内容重新学习"));
    QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("关闭教材"));
    QCOMPARE(find<QSpinBox>("spinBox")->maximum(), 8);
    QCOMPARE(find<QSpinBox>("spinBox_5")->maximum(), 8);
    // Adoption writes the user file at once, before any logout.
    QCOMPARE(saved()->getbookpath(), bookpath);
    // Adoption also selects the plan option for the next run.
    QVERIFY2(find<QRadioButton>("radioButton")->isChecked(), "the plan option was not chosen");

    // The lesson number and the lesson title move together.
    auto *lessons = find<QComboBox>("comboBox");
    auto *lesson = find<QSpinBox>("spinBox_9");
    QCOMPARE(lessons->count(), 2);
    QCOMPARE(lessons->itemText(1), QStringLiteral("第2课"));
    lesson->setValue(2);
    QCOMPARE(lessons->currentIndex(), 1);
    lessons->setCurrentIndex(0);
    QCOMPARE(lesson->value(), 1);

    find<QGraphicsView>("graphicsView_6")->viewport()->setFocus();
    QTest::mouseClick(find<QGraphicsView>("graphicsView_6")->viewport(), Qt::LeftButton);
    // A click on the textbook picture opens the textbook's own link, which learnbook writes as
    // this local web page.
    QCOMPARE(urls.last(), QStringLiteral("http://127.0.0.1:8080/book.html"));

    // Closing asks for "ok", trimmed and case-sensitive.
    for (const QString &typed : {QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("o k"), QString()}) {
        QVERIFY(closebook(typed));
        QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("关闭教材"));
    }
    // Blanks around "ok" are accepted.
    QVERIFY(closebook(QStringLiteral("  ok ")));
    QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("寻找教材"));
    QCOMPARE(find<QPushButton>("pushButton_80")->text(), QStringLiteral("打开教材"));
    QVERIFY2(find<QPushButton>("pushButton_69")->toolTip().isEmpty(), "the button kept its tooltip");
    QVERIFY2(label("label_10").isEmpty() && label("label_15").isEmpty(), "the textbook texts were not emptied");
    QCOMPARE(find<QSpinBox>("spinBox")->maximum(), 0);
    QVERIFY2(haspicture("graphicsView_6"), "the default picture did not show");
    // Closing alone does not rewrite the file; the path goes only when logout saves it.
    QCOMPARE(saved()->getbookpath(), bookpath);
    QCOMPARE(click("pushButton_4"), QStringList());
    QCOMPARE(saved()->getbookpath(), QString());
}

// The adopted state stays when the user file cannot be written, and the
// failure is reported.
void tst_learning::adoptsavefails()
{
    // A user file under the Unreplaceable name, so the program's later save of it fails.
    QVERIFY(testfiles::writeuser(path("u.zbu"), QStringLiteral("U"), QStringLiteral("pw"))
            && QFile::rename(path("u.zbu"), path(Unreplaceable)));
    // An empty Book gives the default, non-random textbook, whose description lacks the
    // random-order note.
    const QString bookpath = learnbook::write(dir->path(), {});
    QVERIFY(!bookpath.isEmpty());
    open(Unreplaceable);
    QVERIFY(login());
    QString message;
    DialogDriver driver;
    adopt(driver, bookpath);
    driver.readmessage(&message);
    driver.start();
    find<QPushButton>("pushButton_80")->click();
    QVERIFY(driver.done());
    // The expected message is the save failure, yet the next checks show the adoption itself stays
    // in effect.
    QCOMPARE(message, QStringLiteral("用户信息无法保存"));
    QCOMPARE(find<QPushButton>("pushButton_69")->text(), QStringLiteral("关闭教材"));
    QCOMPARE(label("label_10"), QStringLiteral("远帆英语课,青禾社制作于2013年 05月 01日。"));
    // A planned run of 2 words still starts on the adopted textbook.
    QCOMPARE(startrun("radioButton", {{"spinBox", 2}}, 1), QStringList());
    QCOMPARE(page(), 2);
}

void tst_learning::picturelink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    // Only the https row opens its own link; a file link, a bare name and an empty link all fall
    // back to the home page.
    QTest::newRow("web page") << "https://127.0.0.1/b.html" << "https://127.0.0.1/b.html";
    QTest::newRow("local file") << "file:///etc/passwd" << "home";
    QTest::newRow("no scheme") << "book.html" << "home";
    QTest::newRow("empty") << "" << "home";
}

// Only a web link of the textbook opens; anything else opens the home page.
void tst_learning::picturelink()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    learnbook::Book book;
    book.link = link;
    QVERIFY(writeuser(book));
    open();
    QVERIFY(login());
    QTest::mouseClick(find<QGraphicsView>("graphicsView_6")->viewport(), Qt::LeftButton);
    QCOMPARE(urls.size(), 1);
    // The home page is recognised by a web scheme and a trailing slash, as its exact address is
    // not fixed here.
    if (opened == QLatin1String("home"))
        QVERIFY2(urls.last().startsWith("http") && urls.last().endsWith("/"), qPrintable("wrong link " + urls.last()));
    else
        QCOMPARE(urls.last(), opened);
}

using Spins = QList<QPair<const char *, int>>;
// QTest::addColumn needs Spins registered as a metatype to store it in a data row.
Q_DECLARE_METATYPE(Spins)

void tst_learning::runs_data()
{
    QTest::addColumn<QByteArray>("radio");
    QTest::addColumn<Spins>("spins");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("rows");

    const QStringList none;
    // Plan of 3 words: words 0 to 2, with word 1 at difficulty 0 left out, leaving word 0 and word
    // 2.
    QTest::newRow("plan, ignored left out") << QByteArray("radioButton") << Spins{{"spinBox", 3}} << 1 << none << 2
                                            << QByteArray("listWidget") << QStringList{"ice cream", "word2"};
    // Start 6 and count 8 reach past the 8 words: only words 5 to 7 remain, so the count is cut to
    // 3 with a message.
    QTest::newRow("range past the end") << QByteArray("radioButton_6") << Spins{{"spinBox_4", 6}, {"spinBox_5", 8}} << 1
                                        << QStringList{"将学习仅剩下的 3 个单词中符合条件的内容"} << 2
                                        << QByteArray("listWidget") << QStringList{"word5", "word6", "word7"};
    // Threshold 15 over all 8 words keeps word 3 at 15 and word 4 at 20; the rest are at the
    // default 10.
    QTest::newRow("threshold reached") << QByteArray("radioButton_6") << Spins{{"spinBox_4", 1}, {"spinBox_5", 8}} << 15
                                       << none << 2 << QByteArray("listWidget") << QStringList{"word3", "word4"};
    // Words 0 to 2 are at 10 or 0, none reaches 20, so a message is shown and the plan page stays.
    QTest::newRow("nothing qualifies") << QByteArray("radioButton_6") << Spins{{"spinBox_4", 1}, {"spinBox_5", 3}} << 20
                                       << QStringList{"无符合条件的单词（难度系数大于等于 20 )"} << 1
                                       << QByteArray("listWidget") << QStringList();
    // Phonetic entries 1 to 3 with threshold 1: p1 is at 0, leaving p0 and p2 on the knowledge
    // page.
    QTest::newRow("phonetic") << QByteArray("radioButton_2") << Spins{{"spinBox_2", 1}, {"spinBox_3", 3}} << 1 << none
                              << 5 << QByteArray("listWidget_4") << QStringList{"p0\n", "p2\n"};
    // Start 2 count 1 is p1 alone, at difficulty 0, so nothing qualifies.
    QTest::newRow("phonetic none") << QByteArray("radioButton_2") << Spins{{"spinBox_2", 2}, {"spinBox_3", 1}} << 1
                                   << QStringList{"无符合条件的语音知识（难度系数大于等于 1 )"} << 1
                                   << QByteArray("listWidget_4") << QStringList();
    // Key entries from 2 with count 2: only k1 remains, at 10, so one item and a message about the
    // single remaining entry.
    QTest::newRow("key past the end") << QByteArray("radioButton_9") << Spins{{"spinBox_6", 2}, {"spinBox_7", 2}} << 1
                                      << QStringList{"将学习仅剩下的 1 个重点知识中符合条件的内容"} << 5
                                      << QByteArray("listWidget_4") << QStringList{"k1\n"};
    // k0 is at 15 and k1 at 10, both below 16.
    QTest::newRow("key none") << QByteArray("radioButton_9") << Spins{{"spinBox_6", 1}, {"spinBox_7", 2}} << 16
                              << QStringList{"无符合条件的重点知识（难度系数大于等于 16 )"} << 1
                              << QByteArray("listWidget_4") << QStringList();
    // Lesson 1's sentences are listed by index in lesson order: sentence 0 is at 0 and left out,
    // and 2 comes before 1.
    QTest::newRow("lesson in its order") << QByteArray("radioButton_10") << Spins{{"spinBox_9", 1}} << 1 << none << 6
                                         << QByteArray("listWidget_5") << QStringList{"2", "1"};
    // Lesson 2 has no sentences, so the plan page stays with a message.
    QTest::newRow("lesson without sentences") << QByteArray("radioButton_10") << Spins{{"spinBox_9", 2}} << 1
                                              << QStringList{"课文中无符合条件的句子（难度系数大于等于 1 )"} << 1
                                              << QByteArray("listWidget_5") << QStringList();
}

// Runs by option, range and threshold: the messages, the page and the rows
// (sorted for the shuffled runs, in lesson order for lessons).
void tst_learning::runs()
{
    QFETCH(QByteArray, radio);
    QFETCH(Spins, spins);
    QFETCH(int, threshold);
    QFETCH(QStringList, messages);
    QFETCH(int, shown);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, rows);
    Extra extra;
    extra.worddiffs = {{1, 0}, {3, 15}, {4, 20}};
    extra.phonetic = QStringList{"p0", "p1", "p2"};
    extra.phoneticdiffs = {10, 0, 10};
    extra.key = QStringList{"k0", "k1"};
    extra.keydiffs = {15, 10};
    extra.sentdiffs = {{0, 0}};
    // One user file for every row: word 1 ignored, words 3 and 4 raised, one phonetic entry and
    // sentence 0 at 0.
    QVERIFY(writeuser({}, extra));
    open();
    QVERIFY(login());
    QCOMPARE(startrun(radio.constData(), spins, threshold), messages);
    QCOMPARE(page(), shown);
    auto *widget = find<QListWidget>(list.constData());
    QStringList got;
    for (int i = 0; i < widget->count(); ++i)
        got << (list == "listWidget_5" ? widget->item(i)->data(Qt::WhatsThisRole).toString() : widget->item(i)->text());
    if (list != "listWidget_5")
        std::sort(got.begin(), got.end());
    QCOMPARE(got, rows);
    if (!rows.isEmpty())
        QCOMPARE(widget->currentRow(), 0);
    // Only the range past the end matches this: the count spin box must have been cut to the 3
    // remaining words.
    if (radio == "radioButton_6" && messages.size() == 1 && shown == 2)
        QCOMPARE(find<QSpinBox>("spinBox_5")->value(), 3);
}

// No textbook: a message and nothing else; a count of 0 starts nothing.
void tst_learning::nobook()
{
    QVERIFY(testfiles::writeuser(path("u.zbu"), QStringLiteral("U"), QStringLiteral("pw")));
    open();
    QVERIFY(login());
    QCOMPARE(startrun("radioButton", {}, 1), QStringList{"没有打开教材，无法开始学习"});
    // Without a textbook the plan page stays.
    QCOMPARE(page(), 1);

    // cleanup destroys the first window and the settings before the second user is written into
    // the same directory.
    cleanup();
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    // A phonetic run on a user with no phonetic entries and untouched spins reports nothing and
    // starts nothing.
    QCOMPARE(startrun("radioButton_2", {}, 1), QStringList());
    QCOMPARE(page(), 1);
}

// Every word in a review group: the planned run has nothing left.
void tst_learning::allgrouped()
{
    Extra extra;
    // All 8 words in one group, from word 0.
    extra.grouped = 8;
    QVERIFY(writeuser({}, extra));
    open();
    find<QLineEdit>("lineEdit")->setText(QStringLiteral("pw"));
    // login() would drop the message, so the login button is clicked through click to collect it.
    QCOMPARE(click("pushButton_2"), QStringList{"初记和复习已经完成"});
    QCOMPARE(page(), 1);
    QCOMPARE(startrun("radioButton", {{"spinBox", 3}}, 1),
             (QStringList{"将学习仅剩下的 0 个单词中符合条件的单词", "无符合条件的单词（难度系数大于等于 1 )"}));
    QCOMPARE(page(), 1);
}

// The learning page through a whole run: rows in work order with their
// material, pictures in rotation, delayed meaning, reading n times, the
// sentence layout and leisure mode.
void tst_learning::learnpage()
{
    Extra extra;
    extra.key = QStringList{"k0"};
    QVERIFY(writeuser({}, extra));
    open();
    QVERIFY(login());
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    QCOMPARE(page(), 2);
    QCOMPARE(words()->count(), 8);
    QCOMPARE(words()->currentRow(), 0);
    auto *choices = find<QListWidget>("listWidget_3");
    QStringList captions;
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(showrow(row), QStringList());
        // learnbook::words(8) is the textbook's word list, so n is the word's index whatever the
        // shuffled row order.
        const int n = learnbook::words(8).indexOf(words()->item(row)->text());
        QVERIFY2(n >= 0, "a row is not a word of the textbook");
        QCOMPARE(label("label_33"), learnbook::word(n));
        QCOMPARE(label("label_35"), QStringLiteral("[w%1]").arg(n));
        QCOMPARE(label("label_36"), QStringLiteral("词%1").arg(n));
        // The choice list holds one meaning per row, aligned with the word rows.
        QCOMPARE(choices->item(row)->text(), QStringLiteral("词%1").arg(n));
        // Only words 0 to 2 have an example sentence and its translation.
        QCOMPARE(label("label_37"), n < 3 ? learnbook::sentence(n) : QString());
        QCOMPARE(label("label_41"), n < 3 ? QStringLiteral("句子%1").arg(n) : QString());
        QCOMPARE(label("label_60"), QStringLiteral("难度系数：10"));
        // Key entry k0 is linked to word 2 by writeuser, so only that word lists the entry and its
        // content.
        const QStringList keys = n == 2 ? QStringList{"★k0", "☆要点k0"} : QStringList();
        QStringList listed;
        for (int i = 0; i < find<QListWidget>("listWidget_7")->count(); ++i)
            listed << find<QListWidget>("listWidget_7")->item(i)->text();
        QCOMPARE(listed, keys);
        captions << label("label_34");
    }
    // The first five rows show five different captions; the pictures then repeat with period 5, so
    // row 5 shows row 0's and row 7 row 2's.
    QStringList cycle = captions.mid(0, 5);
    std::sort(cycle.begin(), cycle.end());
    QCOMPARE(cycle, (QStringList{"图1", "图2", "图3", "图4", "图5"}));
    QCOMPARE(captions.at(5), captions.at(0));
    QCOMPARE(captions.at(7), captions.at(2));
    QVERIFY2(haspicture("graphicsView_7"), "no display picture showed");

    // The meaning a second late.
    find<QCheckBox>("checkBox_4")->click();
    QCOMPARE(showrow(1), QStringList());
    QVERIFY2(find<QLabel>("label_36")->isHidden(), "the meaning was not held back");
    QTRY_VERIFY2_WITH_TIMEOUT(!find<QLabel>("label_36")->isHidden(), "the meaning did not show", 3000);
    find<QCheckBox>("checkBox_4")->click();

    // Through the example sentence: the sentence layout, or the word's with a note.
    const int linked = rowof(learnbook::word(1));
    const int plain = rowof(learnbook::word(5));
    QCOMPARE(showrow(linked), QStringList());
    find<QCheckBox>("checkBox_12")->click();
    // Word 1 has a sentence, so the sentence layout applies and the note stays hidden.
    QVERIFY2(find<QLabel>("label_82")->isHidden(), "the note showed for a word with a sentence");
    QCOMPARE(find<QLabel>("label_33")->alignment(), Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(showrow(plain), QStringList());
    // Word 5 has no sentence: the word layout stays and a note says so.
    QVERIFY2(!find<QLabel>("label_82")->isHidden(), "the note did not show for a word without a sentence");
    QCOMPARE(find<QLabel>("label_33")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    find<QCheckBox>("checkBox_12")->click();
    QVERIFY2(find<QLabel>("label_82")->isHidden(), "the word layout did not come back");

    // Upper case and the transcription.
    find<QCheckBox>("checkBox_2")->click();
    // Word 5 is still the current row, so the upper-case word is checked against it.
    QCOMPARE(label("label_33"), learnbook::word(5).toUpper());
    find<QCheckBox>("checkBox_2")->click();
    // Unchecking first makes the click below check the box whatever its start state.
    find<QCheckBox>("checkBox_3")->setChecked(false);
    find<QCheckBox>("checkBox_3")->click();
    QVERIFY2(!find<QLabel>("label_35")->isHidden(), "the transcription did not show");
    find<QCheckBox>("checkBox_3")->click();
    QVERIFY2(find<QLabel>("label_35")->isHidden(), "the transcription was not hidden");

    // Read three times: three ends of sound, then silence.
    SoundEnds ends;
    find<QSpinBox>("spinBox_11")->setValue(3);
    find<QCheckBox>("checkBox_5")->click();
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 3, 10000);
    // A fourth reading would start at once and end within a sound's length.
    QVERIFY2(!QTest::qWaitFor([&ends]() { return ends.count() > 3; }, 800), "the word was read a fourth time");
    QVERIFY(shot(QStringLiteral("learnpage.png")));
    ends.reset();
    // pushButton_43 repeats the reading, again three times.
    find<QPushButton>("pushButton_43")->click();
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 3, 10000);

    // Leisure mode: read three times, wait a second, next row by itself. The
    // readings are counted as each row comes, not when the test looks.
    ends.reset();
    find<QSpinBox>("spinBox_12")->setValue(1);
    const int from = words()->currentRow();
    QList<QPair<int, int>> rows;
    // The lambda is tied to counting, so the connection ends when counting goes out of scope with
    // this test.
    QObject counting;
    connect(words(), &QListWidget::currentRowChanged, &counting,
            [&rows, &ends](int row) { rows.append({row, ends.count()}); });
    find<QCheckBox>("checkBox_11")->click();
    QTRY_VERIFY_WITH_TIMEOUT(rows.size() >= 2, 30000);
    QCOMPARE(rows.at(0), qMakePair((from + 1) % 8, 3));
    QCOMPARE(rows.at(1), qMakePair((from + 2) % 8, 6));

    // Leaving the page ends leisure mode.
    find<QPushButton>("pushButton_62")->click();
    QCOMPARE(page(), 1);
    // Leaving the learning page unchecks leisure mode.
    QVERIFY2(!find<QCheckBox>("checkBox_11")->isChecked(), "leisure mode stayed on");
}

void tst_learning::typing_data()
{
    QTest::addColumn<QString>("typed");
    // upper checks checkBox_2 before answering, so the word is shown in capitals and must be typed
    // in capitals.
    QTest::addColumn<bool>("upper");
    // sentence checks checkBox_12, so the example sentence must be typed instead of the word.
    QTest::addColumn<bool>("sentence");
    QTest::addColumn<bool>("right");

    // Word 0 is "ice cream"; blanks and hyphens, a final full stop and Chinese characters do not
    // count, while case does.
    QTest::newRow("as shown") << "ice cream" << false << false << true;
    QTest::newRow("hyphen") << "ice-cream" << false << false << true;
    QTest::newRow("no blank") << "icecream" << false << false << true;
    QTest::newRow("full stop") << "ice cream." << false << false << true;
    QTest::newRow("Chinese removed") << "ice cream 冰淇淋" << false << false << true;
    QTest::newRow("accented letter removed") << "ice créam" << false << false << false;
    QTest::newRow("other case") << "Ice cream" << false << false << false;
    QTest::newRow("punctuation only") << "?!" << false << false << false;
    QTest::newRow("another word") << "ice creams" << false << false << false;
    QTest::newRow("capitals shown") << "ICE CREAM" << true << false << true;
    QTest::newRow("capitals not typed") << "ice cream" << true << false << false;
    QTest::newRow("sentence") << "Sentence 0" << false << true << true;
    QTest::newRow("sentence, word typed") << "ice cream" << false << true << false;
    QTest::newRow("sentence, other case") << "sentence 0." << false << true << false;
}

// Right moves to the next row silently (or back to row 0 with a message);
// wrong shows a message, keeps the text and raises the difficulty.
void tst_learning::typing()
{
    QFETCH(QString, typed);
    QFETCH(bool, upper);
    QFETCH(bool, sentence);
    QFETCH(bool, right);
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    // The row of word 0 is looked up because the run's order is shuffled.
    const int row = rowof(learnbook::word(0));
    QCOMPARE(showrow(row), QStringList());
    if (upper)
        find<QCheckBox>("checkBox_2")->click();
    if (sentence)
        find<QCheckBox>("checkBox_12")->click();
    // Only the last row wraps to row 0 on a right answer, with a message.
    const bool last = row == words()->count() - 1;
    const QStringList messages = answer(typed);
    if (right) {
        QCOMPARE(messages, last ? QStringList{"最后的单词结束，返回第一个"} : QStringList());
        QCOMPARE(words()->currentRow(), last ? 0 : row + 1);
        QVERIFY2(find<QLineEdit>("lineEdit_19")->text().isEmpty(), "the answer field was not emptied");
    } else {
        QCOMPARE(messages, QStringList{"输入错误，请检查"});
        QCOMPARE(words()->currentRow(), row);
        QCOMPARE(find<QLineEdit>("lineEdit_19")->text(), typed);
        QCOMPARE(label("label_60"), QStringLiteral("难度系数：11"));
    }
    // A blank answer raises no message.
    QCOMPARE(answer(QStringLiteral("   ")), QStringList());
    QCOMPARE(click("pushButton_4"), QStringList());
    // Logout saves the file; a wrong answer leaves word 0 at 11, a right one at the default 10.
    QCOMPARE(saved()->worddiff(0), right ? 10 : 11);
}

// A wrong answer raises the difficulty up to 20 and no further.
void tst_learning::wrongraises()
{
    QVERIFY(writeuser({}, {}));
    open();
    QVERIFY(login());
    // Start 2 count 1 is word 1 alone, so the list has one row.
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 2}, {"spinBox_5", 1}}, 1), QStringList());
    QCOMPARE(words()->count(), 1);
    // pushButton_22 sets 15, so the six wrong answers below give 16, 17, 18, 19, 20 and 20.
    find<QPushButton>("pushButton_22")->click();
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：15"));
    for (int d = 16; d <= 21; ++d) {
        QCOMPARE(answer(QStringLiteral("wrong")), QStringList{"输入错误，请检查"});
        QCOMPARE(label("label_60"), QStringLiteral("难度系数：%1").arg(qMin(d, 20)));
    }
    // The last row of a one-row list: right goes back to row 0 with a message.
    QCOMPARE(answer(QStringLiteral("word1")), QStringList{"最后的单词结束，返回第一个"});
    QCOMPARE(words()->currentRow(), 0);
    QCOMPARE(click("pushButton_4"), QStringList());
    QCOMPARE(saved()->worddiff(1), 20);
}

// In leisure mode right moves on silently, wrong does nothing at all.
void tst_learning::leisuretyping()
{
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    // A ten-second wait keeps leisure mode from stepping rows by itself during the test.
    find<QSpinBox>("spinBox_12")->setValue(10);
    find<QCheckBox>("checkBox_11")->click();
    QCOMPARE(showrow(7), QStringList());
    // In leisure mode a wrong answer raises no message, keeps the row and leaves the difficulty at
    // 10.
    QCOMPARE(answer(QStringLiteral("nothing like it")), QStringList());
    QCOMPARE(words()->currentRow(), 7);
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：10"));
    QCOMPARE(answer(words()->item(7)->text()), QStringList());
    // A right answer on the last row wraps to row 0 without the message given outside leisure
    // mode.
    QCOMPARE(words()->currentRow(), 0);
    QCOMPARE(answer(words()->item(0)->text()), QStringList());
    QCOMPARE(words()->currentRow(), 1);
}

// The check acts only while the learning page is shown.
void tst_learning::returnelsewhere()
{
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    find<QLineEdit>("lineEdit_19")->setText(QStringLiteral("wrong"));
    find<QPushButton>("pushButton_62")->click();
    QCOMPARE(page(), 1);
    bool invoked = false;
    const QStringList messages = StudyWindow::messages(
        [this, &invoked]() { invoked = QMetaObject::invokeMethod(window.data(), "on_lineEdit_19_returnPressed"); });
    QVERIFY2(invoked, "the answer check could not be invoked");
    QCOMPARE(messages, QStringList());
    // The difficulty label stays at the default 10.
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：10"));
    QCOMPARE(click("pushButton_4"), QStringList());
    // After logout every word of the textbook is still at 10, so the wrong text in the field
    // counted nowhere.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(saved()->worddiff(i), 10);
}

// The six buttons on the learning, knowledge and sentence pages; none acts
// without a current row.
void tst_learning::difficulty()
{
    Extra extra;
    extra.phonetic = QStringList{"p0"};
    extra.key = QStringList{"k0"};
    QVERIFY(writeuser({}, extra));
    open();
    QVERIFY(login());
    // The six learning buttons and the difficulty each sets; pushButton_19 sets 0, which ignores
    // the word.
    const QList<QPair<const char *, int>> learning = {{"pushButton_23", 20}, {"pushButton_22", 15}, {"pushButton_61", 10},
                                                      {"pushButton_21", 5},  {"pushButton_20", 1},  {"pushButton_19", 0}};
    // Start 4 count 1 is word 3 alone; the buttons change its difficulty but not the row.
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 4}, {"spinBox_5", 1}}, 1), QStringList());
    for (const auto &button : learning) {
        find<QPushButton>(button.first)->click();
        QCOMPARE(label("label_60"), QStringLiteral("难度系数：%1").arg(button.second));
        QCOMPARE(words()->currentRow(), 0);
    }
    find<QPushButton>("pushButton_23")->click();
    find<QPushButton>("pushButton_23")->click();
    // Two clicks on the 20 button still give 20: the buttons set a value, they do not add.
    QCOMPARE(label("label_60"), QStringLiteral("难度系数：20"));
    find<QPushButton>("pushButton_19")->click();
    find<QPushButton>("pushButton_62")->click();
    // Ignored: left out of every later run.
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    QCOMPARE(rowof(learnbook::word(3)), -1);
    QCOMPARE(words()->count(), 7);

    find<QPushButton>("pushButton_62")->click();
    // One phonetic entry: pushButton_107 on the knowledge page sets 15 in label_65.
    QCOMPARE(startrun("radioButton_2", {{"spinBox_2", 1}, {"spinBox_3", 1}}, 1), QStringList());
    find<QPushButton>("pushButton_107")->click();
    QCOMPARE(label("label_65"), QStringLiteral("难度系数：15"));
    find<QPushButton>("pushButton_62")->setEnabled(true);
    // The plan page is restored directly, with its back button enabled by hand.
    find<QStackedWidget>("stackedWidget")->setCurrentIndex(1);
    // One key entry: pushButton_105 sets 5.
    QCOMPARE(startrun("radioButton_9", {{"spinBox_6", 1}, {"spinBox_7", 1}}, 1), QStringList());
    find<QPushButton>("pushButton_105")->click();
    QCOMPARE(label("label_65"), QStringLiteral("难度系数：5"));

    find<QStackedWidget>("stackedWidget")->setCurrentIndex(1);
    QCOMPARE(startrun("radioButton_10", {{"spinBox_9", 1}}, 1), QStringList());
    // The sentence's index is kept for the check on the saved file.
    const int sentence = find<QListWidget>("listWidget_5")->currentItem()->data(Qt::WhatsThisRole).toString().toInt();
    find<QPushButton>("pushButton_132")->click();
    QCOMPARE(label("label_30"), QStringLiteral("当前句子的难度系数：10"));
    find<QPushButton>("pushButton_81")->click();
    QCOMPARE(label("label_30"), QStringLiteral("当前句子的难度系数：1"));

    // No current row: nothing.
    find<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    find<QLabel>("label_62")->setText(QStringLiteral("x"));
    find<QPushButton>("pushButton_30")->click();
    QCOMPARE(label("label_62"), QStringLiteral("x"));
    find<QStackedWidget>("stackedWidget")->setCurrentIndex(1);

    QCOMPARE(click("pushButton_4"), QStringList());
    const QSharedPointer<MUser> user = saved();
    // The ignored word, the phonetic and key entries and the sentence all keep their last values
    // after logout.
    QCOMPARE(user->worddiff(3), 0);
    QCOMPARE(user->phoneticdiff(0), 15);
    QCOMPARE(user->keydiff(0), 5);
    QCOMPARE(user->sentdiff(sentence), 1);
}

void tst_learning::missingsound_data()
{
    QTest::addColumn<QString>("kind");
    // Beyond no file at all: a FIFO, a link to /dev/zero and a 65 MiB file, none of which is a
    // regular file of a recording's size.
    QTest::newRow("no file") << "none";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("file far above any recording") << "huge";
}

// Puts a file of the given kind where the sound is looked for.
static bool plantsound(const QString &kind, const QString &path)
{
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "device")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == "huge") {
        QFile file(path);
        // resize extends the empty file to 65 << 20 = 68157440 bytes without writing any data.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(65) << 20);
    }
    // The "none" kind plants nothing, leaving the name absent.
    return true;
}

// A sound file of the current word that is missing, or is no regular file of
// a recording's size: the message, then logout with the progress saved.
void tst_learning::missingsound()
{
    QFETCH(QString, kind);
    learnbook::Book book;
    // w3.mp3 is listed in book.missing, and plantsound then puts the chosen kind of file at its
    // path.
    book.missing = QStringList{"w3.mp3"};
    QVERIFY(writeuser(book));
    QVERIFY2(plantsound(kind, path("w3.mp3")), "the sound file could not be planted");
    open();
    QVERIFY(login());
    QStringList messages = startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1);
    // If word 2 is not row 0, a difficulty is set on the first row and word 2's row is then shown,
    // so its sound is looked up.
    if (messages.isEmpty()) {
        find<QPushButton>("pushButton_23")->click();
        messages = showrow(rowof(learnbook::word(2)));
    }
    QCOMPARE(messages, QStringList{"素材不存在：w3.mp3"});
    QCOMPARE(page(), 0);
    // The program went back to the login page and emptied the password field.
    QVERIFY2(find<QLineEdit>("lineEdit")->text().isEmpty(), "the password was not emptied");
    const QSharedPointer<MUser> user = saved();
    QCOMPARE(user->getbookpath(), path("book.zemBook"));
    // The progress was saved: the textbook path and all 8 words remain in the user file.
    QCOMPARE(user->wordcount(), 8);
}

// A sound file swapped for a pipe after a look at its name, just before it is
// opened, is not waited on: the word is shown without its sound.
void tst_learning::swappedsound()
{
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    // PipeOnOpen watches w3.mp3, word 2's sound, for the duration of the test.
    const PipeOnOpen pipe(path("w3.mp3"));
    QStringList messages = startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1);
    // The sound is reached either at the start, when word 2 is row 0, or by showing its row.
    if (messages.isEmpty())
        messages = showrow(rowof(learnbook::word(2)));
    QVERIFY2(pipe.openings() > 0, "the sound file was not opened");
    QVERIFY2(pipe.waited() == 0, "the learner waited on the pipe for a writer");
    // No message, and the learning page stays.
    QCOMPARE(messages, QStringList());
    QCOMPARE(page(), 2);
}

// Words the textbook no longer holds are missing material, never read.
void tst_learning::shortitem()
{
    QVERIFY(writeuser({}));
    learnbook::Book shorter;
    shorter.words = 4;
    // The textbook is rewritten with 4 words in the same directory after the user adopted 8, so
    // the later words no longer exist in it.
    QVERIFY(!learnbook::write(dir->path(), shorter).isEmpty());
    open();
    QVERIFY(login());
    QStringList messages = startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1);
    // Rows are shown one by one until a message appears or the learning page is left.
    for (int row = 1; messages.isEmpty() && row < 8 && page() == 2; ++row)
        messages = showrow(row);
    // The message names no file after the colon.
    QCOMPARE(messages, QStringList{"素材不存在："});
    QCOMPARE(page(), 0);
}

void tst_learning::soundnames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("name in the folder") << "w2.mp3" << QStringList();
    // A folder part in the stored name, with either separator, is dropped and w2.mp3 is found in
    // the textbook folder.
    QTest::newRow("folder part ignored") << "sub/w2.mp3" << QStringList();
    QTest::newRow("Windows folder part ignored") << "sub\\w2.mp3" << QStringList();
    // Names leaving the folder, the parent folder and the empty name are each reported as missing
    // material.
    QTest::newRow("outside the folder") << "../outside.mp3" << QStringList{"素材不存在：../outside.mp3"};
    QTest::newRow("the parent folder") << ".." << QStringList{"素材不存在：.."};
    QTest::newRow("empty") << "" << QStringList{"素材不存在："};
}

// A stored sound name is a file name in the textbook's folder, never a path.
void tst_learning::soundnames()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);
    // The textbook goes into book/, one level below outside.mp3.
    QDir(dir->path()).mkdir(QStringLiteral("book"));
    // A real recording sits just outside the textbook folder, so only a name that stays inside the
    // folder can explain the message.
    QVERIFY(testfiles::writeall(path("outside.mp3"), learnbook::mp3()));
    learnbook::Book book;
    // Word 0 has w1.mp3 and word 1 the stored name under test.
    book.wordsounds = QStringList{"w1.mp3", stored};
    // These names are listed in book.missing.
    book.missing = QStringList{"../outside.mp3", "..", ""};
    const QString bookpath = learnbook::write(path("book"), book);
    QVERIFY(!bookpath.isEmpty());
    // The user is written here by hand because writeuser would put the textbook at the directory
    // root.
    MUser user;
    user.reset();
    user.setname(QStringLiteral("读者"));
    user.setpassword(QStringLiteral("pw"));
    QVERIFY(user.adoptbook(bookpath));
    QVERIFY(user.save(path("u.zbu")));
    open();
    QVERIFY(login());
    // Start 2 count 1 is word 1 alone, so its stored name is looked up at once.
    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 2}, {"spinBox_5", 1}}, 1), messages);
    // Missing material sends the program back to the login page; otherwise the learning page
    // shows.
    QCOMPARE(page(), messages.isEmpty() ? 2 : 0);
}

// Leisure mode with an empty list does nothing; on the last of several rows
// it shows row 0 once.
void tst_learning::leisureends()
{
    QVERIFY(writeuser({}));
    open();
    QVERIFY(login());
    // The learning page with no run yet, so the word list is empty.
    find<QStackedWidget>("stackedWidget")->setCurrentIndex(2);
    find<QCheckBox>("checkBox_11")->setChecked(true);
    QSignalSpy changes(words(), &QListWidget::currentRowChanged);
    // The update slots are called by name because with an empty list no timer would reach them.
    QVERIFY(QMetaObject::invokeMethod(window.data(), "jgupdate"));
    QVERIFY(QMetaObject::invokeMethod(window.data(), "hcupdate"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(words()->currentRow(), -1);
    // The meaning label is hidden by hand to see whether an update without a row would show it.
    find<QLabel>("label_36")->hide();
    QVERIFY(QMetaObject::invokeMethod(window.data(), "hcupdate"));
    QVERIFY2(find<QLabel>("label_36")->isHidden(), "without a row the meaning was shown");
    find<QStackedWidget>("stackedWidget")->setCurrentIndex(1);

    QCOMPARE(startrun("radioButton_6", {{"spinBox_4", 1}, {"spinBox_5", 8}}, 1), QStringList());
    // The display pictures come in a cycle of five: one row change, one step.
    QStringList captions;
    // Rows 1 to 7 are seven changes after the first display of row 0, so captions.at(2) is the
    // picture of the third change.
    for (int row = 1; row <= 7; ++row) {
        QCOMPARE(showrow(row), QStringList());
        captions << label("label_34");
    }
    find<QCheckBox>("checkBox_11")->setChecked(true);
    // From row 7, the last, leisure mode steps to row 0: the eighth change, and 8 mod 5 = 3, the
    // same step as row 3's, so its caption equals captions.at(2).
    QVERIFY(QMetaObject::invokeMethod(window.data(), "jgupdate"));
    QCOMPARE(words()->currentRow(), 0);
    QCOMPARE(label("label_34"), captions.at(2));
}

// QTEST_MAIN creates the application object and runs every test slot; the moc include supplies the
// meta-object of the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_learning)
#include "tst_learning.moc"
