/*
 * Drives the bookmaker Widget offscreen through its buttons, found by object name, and answers the
 * modal dialogs they open with a DialogDriver whose answers are set up before the click. init
 * gives each test a fresh temporary folder with material and sources subfolders; start writes the
 * settings that point the window at them and builds a new Widget; cleanup destroys the window,
 * gives a read-only material folder back its write permission and removes the settings. Results
 * are read back from the files: projects and textbooks through MBook and MUser, sounds through
 * soundcheck. Shell scripts written into sources/bin replace the encoder or the capture program
 * where a test needs them slow, failing or hung.
 */
#include "bookmakerfiles.h"
#include "captureprotocol.h"
#include "checkreturn.h"
#include "dialogdriver.h"
#include "drawntext.h"
#include "fd_dialog.h"
#include "endedsave.h"
#include "filesizelimit.h"
#include "pipeonopen.h"
#include "mbook.h"
#include "mreader.h"
#include "mrecord.h"
#include "muser.h"
#include "mythread.h"
#include "ordinaryphotos.h"
#include "shownpicture.h"
#include "soundcheck.h"
#include "testpictures.h"
#include "textbookfixture.h"
#include "threadgap.h"
#include "widget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace textbookfixture;

// Registers MBook with the meta-type system so that interruptedrenames_data can add a column of
// MBook and interruptedrenames can QFETCH it.
Q_DECLARE_METATYPE(MBook)

// The author's work in the bookmaker window, offscreen, with the dialogs
// answered by a timer: the project, the words and sentences with their
// import and sounds, association, lessons, display infos and generation.
// Every file is checked by its content.
class tst_authoring : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainroad();
    void newproject();
    void unwritableproject_data();
    void unwritableproject();
    void importsaved();
    void refusedimport_data();
    void refusedimport();
    void unsavedfolderchange_data();
    void unsavedfolderchange();
    void unsavedclose_data();
    void unsavedclose();
    void finishedfolder();
    void lonetextbook_data();
    void lonetextbook();
    void generationleftovers();
    void interruptedrenames_data();
    void interruptedrenames();
    void interruptedcopy();
    void failedrecovery();
    void generationfinished();
    void linkedfiles_data();
    void linkedfiles();
    void damagedproject();
    void clearproject();
    void importfile_data();
    void importfile();
    void sentenceimport();
    void reimportkeepssounds();
    void wordediting();
    void longfields();
    void storedfieldsstart();
    void nextwithoutsound();
    void staleassociation();
    void association();
    void lessons();
    void displayinfos();
    void camerapicture_data();
    void camerapicture();
    void storedpictures();
    void unreadablepicture_data();
    void unreadablepicture();
    void vanishedpicture_data();
    void vanishedpicture();
    void findencoder();
    void recordrefused_data();
    void recordrefused();
    void encodingclosed();
    void slowencoder_data();
    void slowencoder();
    void escapedencoder();
    void materialgone();
    void rawunwritable();
    void pagechangestopsrecording();
    void recordlate_data();
    void recordlate();
    void leftbeforecapture_data();
    void leftbeforecapture();
    void lastsamples_data();
    void lastsamples();
    void copiedsound();
    void missingsound();
    void swappedsound();
    void generatedonce();
    void danglingtextbook_data();
    void danglingtextbook();
    void failedwrite();
    void importgenerates_data();
    void importgenerates();
    void failedgenerationsaves();
    void pendingedits_data();
    void pendingedits();
    void fixtureadopts();
    void maketextbookprogram();

private:
    // Paths inside the test's temporary folder; material() is the folder the window is pointed at
    // by start, where the project, textbooks and sounds live.
    QString path(const QString &name) const { return dir->filePath(name); }
    QString material(const QString &name) const { return dir->filePath("material/" + name); }
    template<typename T>
    T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    QListWidget *list(const char *name) const { return find<QListWidget>(name); }
    QString text(const char *label) const { return find<QLabel>(label)->text(); }
    // The stacked widget's index tells which page shows: startproject checks 4 after
    // pushButton_23, slowencoder 5 after pushButton_22.
    int page() const { return find<QStackedWidget>("stackedWidget")->currentIndex(); }
    void start(const QString &lame = QString());
    // A new project with words and sentences from n-item import files.
    bool startproject(int words, int sentences, const QString &lame = QString());
    bool click(const char *button);
    bool run(const char *button, DialogDriver &driver);
    QString clickmessage(const char *button);
    bool importwords(const QByteArray &file, const QString &confirm = QString());
    bool importsentences(const QByteArray &file, const QString &confirm = QString());
    void clickview(const char *view);
    // Waits until the window's recorder has captured ms milliseconds.
    bool captured(qint64 ms) const;
    // Clicks the record button that stops the recording, answering the
    // dialogs, and waits until the encoding has ended.
    bool stoprecording(const char *button, DialogDriver &driver);
    bool stoprecording(const char *button);
    // A script of the given shell lines named name, in the sources folder.
    QString script(const QString &name, const QString &lines);
    QString encoderscript(const QString &lines);
    bool blockproject(const QString &how, bool blocked);
    bool stillblocked(const QString &how) const;
    // Read-only folders bind root as well while this thread lacks the
    // capability to override permissions; false when that cannot be set.
    bool overridepermissions(bool allowed);
    // Set by blockproject for the "readonly" way, so cleanup can restore the folder's write
    // permission and the capability even when the test failed before doing so.
    bool readonlyfolder = false;
    // Closes the window while the driver answers its dialogs.
    bool closewindow(DialogDriver &driver);
    QStringList rows(const char *name) const;
    // Closes the window, which saves the project, and reads it back.
    MBook savedproject();
    MBook textbook(const QString &name);
    void shot(const QString &name);
    bool haspicture(const char *view, const QSize &size) const;
    // "" where the field draws its text from its first character on.
    QString shownfromstart(const char *field) const;
    // Chooses file in the chooser that button opens; false when dialogs were left unanswered.
    bool choosepicture(const char *button, const QString &file);
    QColor showncolor(const char *view) const;
    QString makemp3(const QString &name, double seconds = 0.4);
    // Words with long meanings that fill book, saved as a project, up to room
    // bytes below the file ceiling (or a byte less), each with an empty
    // sound file in the material folder.
    QList<QStringList> fillbelowceiling(const MBook &book, qint64 room);

    // Replaced by init for each test; the QTemporaryDir removes its folder when it is destroyed.
    QScopedPointer<QTemporaryDir> dir;
    // Reset before each new Widget so that the old window is gone before the next one reads the
    // settings file and the material folder.
    QScopedPointer<Widget> window;
    // Source of the costliest ordinary photo that camerapicture_data adds as a row.
    OrdinaryPhotos photos;
};

// A QVERIFY2 failing here fails the test before its body runs, so no test works without both
// subfolders.
void tst_authoring::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY2(dir->isValid() && QDir(dir->path()).mkpath("material") && QDir(dir->path()).mkpath("sources"),
             "no temporary folders");
}

// The window goes first so that it has finished with the folder and its settings file. A read-only
// material folder is made writable again, as entries of a folder without write permission cannot
// be removed when the temporary folder is deleted.
void tst_authoring::cleanup()
{
    window.reset();
    if (readonlyfolder)
        blockproject("readonly", false);
    QFile::remove(bookmakerfiles::settingspath());
}

// The old window is destroyed before the settings are written: findencoder shows that a window's
// destruction writes the settings, which would otherwise overwrite these. With no lame given, the
// settings name /usr/bin/lame.
void tst_authoring::start(const QString &lame)
{
    window.reset();
    writesettings(path("material"), path("sources"), lame.isEmpty() ? QStringLiteral("/usr/bin/lame") : lame);
    window.reset(new Widget);
}

// An empty driver answers nothing, so a button that opens any dialog makes run fail.
bool tst_authoring::click(const char *button)
{
    DialogDriver none;
    return run(button, none);
}

// QVERIFY_RETURN records a failure and returns false from this helper instead of from the test, so
// callers wrap the result in QVERIFY. False when the button is missing or its dialogs were not all
// answered.
bool tst_authoring::run(const char *button, DialogDriver &driver)
{
    QVERIFY_RETURN(find<QPushButton>(button), qPrintable(QStringLiteral("no button ") + button));
    QVERIFY_RETURN(textbookfixture::run(window.data(), button, driver),
                   qPrintable(QStringLiteral("dialogs left unanswered after ") + button));
    return true;
}

// The text of the message box the button shows, as read by DialogDriver::message; the run inside
// is checked as well.
QString tst_authoring::clickmessage(const char *button)
{
    return DialogDriver::message([&](DialogDriver &driver) { QVERIFY(run(button, driver)); });
}

// The confirmation answers the input dialog that asks before words already in the project are
// replaced; the chooser is then answered with the written file, and pushButton_37 starts the word
// import.
bool tst_authoring::importwords(const QByteArray &file, const QString &confirm)
{
    QVERIFY_RETURN(writefile(path("sources/words.txt"), file), "the word file was not written");
    DialogDriver driver;
    if (!confirm.isEmpty())
        answerinput(driver, confirm);
    answerchooser(driver, path("sources/words.txt"));
    return run("pushButton_37", driver);
}

// The same as importwords for the sentence page, with pushButton_151 as its import button.
bool tst_authoring::importsentences(const QByteArray &file, const QString &confirm)
{
    QVERIFY_RETURN(writefile(path("sources/sentences.txt"), file), "the sentence file was not written");
    DialogDriver driver;
    if (!confirm.isEmpty())
        answerinput(driver, confirm);
    answerchooser(driver, path("sources/sentences.txt"));
    return run("pushButton_151", driver);
}

// Creates the project in the empty material folder and goes to the word page, index 4.
// pushButton_22 is clicked whether or not words were imported, so the window ends on the sentence
// page: startproject(2, 0) leaves two words and the sentence page showing, and tests go back with
// pushButton_23. The && chain stops at the first step that fails.
bool tst_authoring::startproject(int words, int sentences, const QString &lame)
{
    start(lame);
    if (!click("pushButton_shengchengxiangmu"))
        return false;
    QVERIFY_RETURN(QFile::exists(material("book.pro")), "no project created");
    if (!click("pushButton_23"))
        return false;
    QCOMPARE_RETURN(page(), 4);
    return (words <= 0 || importwords(wordfile(words))) && click("pushButton_22")
           && (sentences <= 0 || importsentences(sentencefile(sentences)));
}

// With no position given, QTest clicks the middle of the viewport, where the display views take a
// click as choosing their display info.
void tst_authoring::clickview(const char *view)
{
    QTest::mouseClick(find<QGraphicsView>(view)->viewport(), Qt::LeftButton);
}

// The item texts in list order, for comparing a whole list at once.
QStringList tst_authoring::rows(const char *name) const
{
    QStringList texts;
    const QListWidget *widget = list(name);
    for (int i = 0; i < widget->count(); ++i)
        texts.append(widget->item(i)->text());
    return texts;
}

// The close makes the window save book.pro. qFail records the failure but does not return from the
// test, so the empty book returned then makes the later compares fail as well.
MBook tst_authoring::savedproject()
{
    window->close();
    MBook book;
    if (!book.readproject(material("book.pro")))
        QTest::qFail("the saved project does not read", __FILE__, __LINE__);
    return book;
}

// readbook reads the file as a finished textbook, unlike readproject for book.pro.
MBook tst_authoring::textbook(const QString &name)
{
    MBook book;
    if (!book.readbook(material(name)))
        QTest::qFail(qPrintable(name + " does not read as a finished textbook"), __FILE__, __LINE__);
    return book;
}

// Screenshots only when SHOTS_DIR names a folder; without it this does nothing.
void tst_authoring::shot(const QString &name)
{
    const QString folder = qEnvironmentVariable("SHOTS_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QDir::separator() + name + ".png");
}

// A field counts as shown from its start when the drawn text begins with the field's first three
// characters and its ink does not reach left of x 0. An empty field is reported too, since it
// shows nothing of the stored text. The returned text is a piece of the failure message.
QString tst_authoring::shownfromstart(const char *field) const
{
    auto *edit = find<QLineEdit>(field);
    const DrawnText drawn(edit);
    const QString start = edit->text().left(3);
    if (edit->text().isEmpty() || !drawn.text().startsWith(start) || drawn.inkbounds().left() < 0)
        return QStringLiteral("%1 draws \"%2…\" from x %3; ").arg(field, drawn.text().left(6)).arg(drawn.inkbounds().left());
    return QString();
}

// Searches the scene for a pixmap item of exactly that size; a view with no scene has no picture.
bool tst_authoring::haspicture(const char *view, const QSize &size) const
{
    const QGraphicsScene *scene = find<QGraphicsView>(view)->scene();
    if (!scene)
        return false;
    for (const QGraphicsItem *item : scene->items()) {
        const auto *picture = qgraphicsitem_cast<const QGraphicsPixmapItem *>(item);
        if (picture && picture->pixmap().size() == size)
            return true;
    }
    return false;
}

// The MP3 is made in the sources folder; after a failure the path is still returned, and the
// checks that read it then fail as well.
QString tst_authoring::makemp3(const QString &name, double seconds)
{
    const QString mp3 = path("sources/" + name);
    if (!soundcheck::makemp3(mp3, seconds))
        QTest::qFail("sox or lame failed", __FILE__, __LINE__);
    return mp3;
}

// Word items whose project file comes to room bytes below MReader::filelimit. projectsize writes a
// copy of book with the items to sources/measured.pro and takes its size, or -1 when it cannot be
// written.
QList<QStringList> tst_authoring::fillbelowceiling(const MBook &book, qint64 room)
{
    const auto projectsize = [this, &book](const QList<QStringList> &items) {
        MBook filled = book;
        filled.replacewords(items);
        const QString file = path("sources/measured.pro");
        return filled.write(file, false) ? QFileInfo(file).size() : -1;
    };
    // The longest field, half of MReader::stringlimit, which longfields also uses as the longest
    // field a project holds.
    const int longest = int(MReader::stringlimit / 2);
    const qint64 target = MReader::filelimit - room;
    // Each meaning can carry at most longest characters, about 2 * longest bytes written as
    // UTF-16, so count is how many words the remaining bytes need, plus one. When the gap is 10
    // such meanings and some bytes more, count is 11.
    const int count = int((target - projectsize({})) / (2 * qint64(longest))) + 1;
    QList<QStringList> items;
    for (int i = 1; i <= count; ++i) {
        items.append(QStringList() << QStringLiteral("w%1").arg(i) << "[a]" << "m" << QStringLiteral("w%1.mp3").arg(i));
        // Every word gets an empty sound file in the material folder so that a generation finds no
        // sound missing.
        writefile(material(items.last().at(3)), QByteArray());
    }
    // What still lacks, halved into characters: a gap of 1001 bytes gives 500 characters, the byte
    // left over being the "byte less" of the declaration.
    qint64 more = (target - projectsize(items)) / 2;
    for (QStringList &item : items) {
        // A meaning starts as "m", so at most longest - 1 characters are added, keeping each at
        // longest; more runs down as the items are filled in order.
        const int add = int(qMin<qint64>(more, longest - 1));
        item[2] += QString(add, QLatin1Char('m'));
        more -= add;
    }
    QFile::remove(path("sources/measured.pro"));
    return items;
}

// A file that cannot be opened reads as empty, so a missing file and an empty one compare alike.
static QByteArray readall(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static QByteArray jpegfile(const QColor &color, int width, int height)
{
    return testpictures::encoded(width, height, color, "JPG");
}

// Bytes that do not decode give the null image's size, which fails any compare with a real size.
static QSize jpegsize(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "JPG").size();
}

// Whether a sound of the pulse server plays within a few seconds.
static bool soundplays()
{
    // Polls pactl for sink inputs, where a playing stream shows as a line; each poll waits up to 5
    // s for pactl, and one that does not run yields no output and counts as nothing playing.
    return QTest::qWaitFor([] {
        QProcess pactl;
        pactl.start("pactl", QStringList() << "list" << "short" << "sink-inputs");
        pactl.waitForFinished(5000);
        return !pactl.readAllStandardOutput().trimmed().isEmpty();
    }, 5000);
}

void tst_authoring::mainroad()
{
    // A red cover of 640x480 and a blue display picture of 100x300, so that the generated
    // textbook's 400x300 pictures can be told apart by the colour in their middle.
    QVERIFY(writefile(path("sources/cover.jpg"), jpegfile(Qt::red, 640, 480)));
    QVERIFY(writefile(path("sources/show2.jpg"), jpegfile(Qt::blue, 100, 300)));
    start();
    // Project creation is offered only where the material folder holds no project and no textbook.
    QVERIFY2(find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled(), "an empty folder cannot get a project");

    // Page 0: the title block and its picture, then the project.
    find<QDateEdit>("dateEdit")->setDate(QDate(2026, 5, 4));
    find<QLineEdit>("lineEdit_jiaocaimingcheng")->setText(QStringLiteral("初中英语"));
    find<QLineEdit>("lineEdit_zhizuoren")->setText(QStringLiteral("王老师"));
    find<QLineEdit>("lineEdit_shuoming")->setText(QStringLiteral("七年级上册"));
    find<QLineEdit>("lineEdit_jiyu")->setText(QStringLiteral("加油"));
    find<QLineEdit>("lineEdit_lianjie")->setText("http://127.0.0.1:8080/book.html");
    DialogDriver cover;
    answerchooser(cover, path("sources/cover.jpg"));
    QVERIFY(run("pushButton_xuantu", cover));
    // The label shows the chosen cover's path, which the project stores as the last field of the
    // title block.
    QCOMPARE(text("label_tupianweizhi"), path("sources/cover.jpg"));
    QVERIFY(click("pushButton_shengchengxiangmu"));
    QVERIFY2(find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled(), "no project after creating one");
    MBook created;
    QVERIFY2(created.readproject(material("book.pro")), "book.pro does not read");
    QCOMPARE(created.getinfo(), QStringList() << QStringLiteral("初中英语") << QStringLiteral("王老师")
                                              << QStringLiteral("七年级上册") << QStringLiteral("加油")
                                              << "http://127.0.0.1:8080/book.html" << path("sources/cover.jpg"));
    QCOMPARE(created.getdate(), QDate(2026, 5, 4));
    QCOMPARE(created.wordcount(), 0);
    shot("page0-project");

    // Page 4: words from a UTF-8 file, one transcription corrected through the keys.
    QVERIFY(click("pushButton_23"));
    // Each word takes three lines, the word, its transcription and its meaning, with blank lines
    // allowed between words. The transcription letters are typed the way the line edit's key
    // mapping takes them; the stored words at the end show what each became.
    QVERIFY(importwords(QByteArray("hat\n[h1t]\n帽子\n\nthink\n[0i3k]\n想，认为\nshe\n[7i:]\n她\n")));
    QCOMPARE(rows("listWidget"), QStringList() << "w1_hat" << "w2_think" << "w3_she");
    // The listing beside the project holds each row's name with Windows line ends.
    QCOMPARE(readall(material("_words_.txt")), QByteArray("w1_hat\r\nw2_think\r\nw3_she\r\n"));
    QCOMPARE(text("label_77"), QString("hat"));
    QCOMPARE(find<QLineEdit>("lineEdit")->text(), QStringLiteral("hæt"));
    list("listWidget")->setCurrentRow(2);
    find<QLineEdit>("lineEdit")->clear();
    QTest::keyClicks(find<QLineEdit>("lineEdit"), "7i:");
    QCOMPARE(find<QLineEdit>("lineEdit")->text(), QStringLiteral("ʃi:"));
    // The surrounding spaces are dropped when the meaning is stored, as the natural textbook's
    // third word shows.
    find<QLineEdit>("lineEdit_2")->setText(QStringLiteral(" 她（主格） "));
    QVERIFY(click("pushButton_baocun_7"));

    // Word 1 recorded through the null source and the real encoder.
    list("listWidget")->setCurrentRow(0);
    QVERIFY2(find<QPushButton>("pushButton_32")->isEnabled(), "recording is not offered for a row without sound");
    QVERIFY(click("pushButton_32"));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("停止"));
    // While a capture runs, listening, import and delete are all refused, so nothing else can
    // reach the row's sound.
    for (const char *other : {"pushButton_34", "pushButton_46", "pushButton_35"})
        QVERIFY2(!find<QPushButton>(other)->isEnabled(), other);
    QVERIFY2(captured(1200), "the recorder captured too little");
    // The captured length is read before the stop, so the MP3 is checked against what the capture
    // held: 1.3 s captured accepts an MP3 of 0.78 s to 1.82 s.
    const double seconds = window->recorder().capturedms() / 1000.0;
    QVERIFY(stoprecording("pushButton_32"));
    const double recorded = soundcheck::seconds(material("w1.mp3"));
    QVERIFY2(recorded > 0.6 * seconds && recorded < 1.4 * seconds,
             qPrintable(QString("w1.mp3 lasts %1 s after %2 s were captured").arg(recorded).arg(seconds)));
    QVERIFY2(find<QPushButton>("pushButton_34")->isEnabled() && find<QPushButton>("pushButton_35")->isEnabled(),
             "listening and deleting are not offered after recording");
    QVERIFY(click("pushButton_34"));
    QVERIFY2(soundplays(), "listening plays nothing");

    // Words 2 and 3 copied in.
    for (int row : {1, 2}) {
        list("listWidget")->setCurrentRow(row);
        DialogDriver copy;
        answerchooser(copy, makemp3(QString("word%1.mp3").arg(row)));
        QVERIFY(run("pushButton_46", copy));
        QCOMPARE(readall(material(QString("w%1.mp3").arg(row + 1))),
                 readall(path(QString("sources/word%1.mp3").arg(row))));
    }
    shot("page4-words");

    // Page 5: sentences, one copied in, one recorded.
    QVERIFY(click("pushButton_22"));
    QVERIFY(importsentences(QByteArray("She thinks so.\n她是这么想的。\nA red hat.\n一顶红帽子。\n")));
    QCOMPARE(rows("listWidget_6"), QStringList() << "s1_She thinks so." << "s2_A red hat.");
    QCOMPARE(readall(material("_sentences_.txt")), QByteArray("s1_She thinks so.\r\ns2_A red hat.\r\n"));
    DialogDriver copy;
    // No row is chosen here: the import leaves the first sentence current, so this sound becomes
    // s1.mp3.
    answerchooser(copy, makemp3("sentence1.mp3", 1));
    QVERIFY(run("pushButton_156", copy));
    list("listWidget_6")->setCurrentRow(1);
    QVERIFY(click("pushButton_155"));
    QVERIFY2(captured(800), "the recorder captured too little");
    QVERIFY(stoprecording("pushButton_155"));
    QVERIFY2(soundcheck::seconds(material("s2.mp3")) > 0.4, "s2.mp3 does not decode");
    shot("page5-sentences");

    // Page 2: every word to the sentence of its number, then word 3 to sentence 1.
    QVERIFY(click("pushButton_3"));
    // The association page lists the words without their numbered names.
    QCOMPARE(rows("listWidget_danci_danci"), QStringList() << "hat" << "think" << "she");
    list("listWidget_danci_juzi")->setCurrentRow(1);
    // With the second sentence chosen, the automatic association links each word to the sentence
    // of its number where there is one; the third word gets its sentence by hand next.
    QVERIFY(click("pushButton_zidongzhiding"));
    list("listWidget_danci_danci")->setCurrentRow(2);
    QCOMPARE(text("label_xuanzeyinbiao"), QStringLiteral("[ʃi:]"));
    list("listWidget_danci_juzi")->setCurrentRow(0);
    QVERIFY(click("pushButton_zhiding"));
    QCOMPARE(text("label_8"), QStringLiteral("当前句子（已经和当前单词关联）"));
    QCOMPARE(text("label_guanlianjuzi"), QString("She thinks so."));
    shot("page2-association");

    // Page 3: a lesson of sentences 2 and 1.
    QVERIFY(click("pushButton_4"));
    find<QLineEdit>("lineEdit_kewenmingcheng")->setText(QStringLiteral(" 第一课 "));
    QVERIFY(click("pushButton_17"));
    QCOMPARE(rows("listWidget_wenzhang"), QStringList() << QStringLiteral("第一课"));
    // Sentence 2 is added before sentence 1, and the candidate list keeps the order in which they
    // were added, which the lesson then stores as items 1 and 0.
    list("listWidget_wenzhang_wei")->clearSelection();
    list("listWidget_wenzhang_wei")->item(1)->setSelected(true);
    QVERIFY(click("pushButton_jiaru"));
    list("listWidget_wenzhang_wei")->clearSelection();
    list("listWidget_wenzhang_wei")->item(0)->setSelected(true);
    QVERIFY(click("pushButton_jiaru"));
    QCOMPARE(rows("listWidget_wenzhang_han"), QStringList() << "A red hat." << "She thinks so.");
    QVERIFY(click("pushButton_xinjianorguanlian"));
    QCOMPARE(rows("listWidget_wenzhang_han_2"), QStringList() << "A red hat." << "She thinks so.");
    QVERIFY2(rows("listWidget_wenzhang_han").isEmpty(), "candidates left after use");
    shot("page3-lessons");

    // Page 1: display infos 1 and 2.
    QVERIFY(click("pushButton_2"));
    QCOMPARE(text("label_15"), QStringLiteral("当前显示第一个展示信息"));
    find<QLineEdit>("lineEdit_shuoming_2")->setText(QStringLiteral("第一个展示"));
    // Clicking a thumbnail switches the page to that display info; the first one's text typed
    // above is kept as it was left.
    clickview("graphicsView_3");
    QCOMPARE(text("label_15"), QStringLiteral("当前显示第二个展示信息"));
    find<QLineEdit>("lineEdit_shuoming_2")->setText(QStringLiteral("第二个展示"));
    find<QLineEdit>("lineEdit_lianjie_2")->setText("http://127.0.0.1:8080/2.html");
    DialogDriver picture;
    answerchooser(picture, path("sources/show2.jpg"));
    QVERIFY(run("pushButton_xuantu_2", picture));
    shot("page1-display");

    // Generation from page 1 stores the display info being edited.
    QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材已经在素材位置生成"));
    // A finished generation returns to page 0.
    QCOMPARE(page(), 0);
    const MBook natural = textbook("book.zemBook");
    const MBook random = textbook("rand.zemBook");
    // Both textbooks hold the same content; only the order mode and the order of the words differ,
    // so the random one is compared as a sorted list.
    for (const MBook *book : {&natural, &random}) {
        MBook copy = *book;
        QCOMPARE(copy.getinfo().at(0), QStringLiteral("初中英语"));
        // The cover is stored at 400x300 whatever its file's size, and so are all five display
        // pictures, including those never chosen.
        QCOMPARE(jpegsize(copy.getinfopic()), QSize(400, 300));
        QCOMPARE(QImage::fromData(copy.getinfopic()).pixelColor(200, 150).red() > 200, true);
        QCOMPARE(copy.getdate(), QDate(2026, 5, 4));
        QCOMPARE(copy.showtext1(), QStringList() << QStringLiteral("第一个展示") << "" << "");
        QCOMPARE(copy.showtext2(), QStringList() << QStringLiteral("第二个展示") << "http://127.0.0.1:8080/2.html"
                                                 << path("sources/show2.jpg"));
        QCOMPARE(copy.showtext3(), QStringList() << "" << "" << "");
        for (const QByteArray &bytes : {copy.getshowpic1(), copy.getshowpic2(), copy.getshowpic3(),
                                        copy.getshowpic4(), copy.getshowpic5()})
            QCOMPARE(jpegsize(bytes), QSize(400, 300));
        QVERIFY2(QImage::fromData(copy.getshowpic2()).pixelColor(200, 150).blue() > 200, "display picture 2 is not blue");
        QCOMPARE(copy.sentcount(), 2);
        QCOMPARE(copy.sentence(1), QStringList() << "A red hat." << QStringLiteral("一顶红帽子。") << "s2.mp3");
        QCOMPARE(copy.lessoncount(), 1);
        QCOMPARE(copy.lessontitle(0), QStringLiteral("第一课"));
        QCOMPARE(copy.getlessonitems(0), QList<int>() << 1 << 0);
    }
    QCOMPARE(natural.getordermode(), 0);
    QCOMPARE(random.getordermode(), 1);
    QCOMPARE(natural.word(0), QStringList() << "hat" << QStringLiteral("[hæt]") << QStringLiteral("帽子") << "w1.mp3");
    QCOMPARE(natural.word(1), QStringList() << "think" << QStringLiteral("[θiŋk]") << QStringLiteral("想，认为") << "w2.mp3");
    QCOMPARE(natural.word(2), QStringList() << "she" << QStringLiteral("[ʃi:]") << QStringLiteral("她（主格）") << "w3.mp3");
    QCOMPARE(QList<int>() << natural.wordsentence(0) << natural.wordsentence(1) << natural.wordsentence(2),
             QList<int>() << 0 << 1 << 0);
    QStringList randomwords;
    for (int p = 0; p < 3; ++p)
        randomwords.append(random.word(p).value(0));
    randomwords.sort();
    QCOMPARE(randomwords, QStringList() << "hat" << "she" << "think");

    // The pages are closed now; the project file keeps the work.
    QCOMPARE(clickmessage("pushButton_23"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    const MBook project = savedproject();
    QCOMPARE(project.wordcount(), 3);
    QCOMPARE(project.word(2).value(2), QStringLiteral("她（主格）"));

    // The learner adopts the textbook and finds every sound beside it.
    MUser user;
    // A learner's item holds the word's four fields and its sentence's three, so the fourth and
    // the seventh are the word and sentence sounds.
    QVERIFY2(user.adoptbook(material("book.zemBook")), "the learner cannot adopt book.zemBook");
    QCOMPARE(user.wordcount(), 3);
    for (int p = 0; p < user.wordcount(); ++p) {
        const QStringList item = user.item(p);
        QVERIFY2(item.size() == 7, qPrintable("wrong item " + item.join('|')));
        QVERIFY2(QFile::exists(material(item.at(3))) && QFile::exists(material(item.at(6))),
                 qPrintable("a sound is missing for " + item.join('|')));
    }
    QCOMPARE(user.lessonitems(0), QList<int>() << 1 << 0);
}

// An empty folder: the project holds the date and the title block only.
void tst_authoring::newproject()
{
    start();
    find<QDateEdit>("dateEdit")->setDate(QDate(2026, 1, 2));
    find<QLineEdit>("lineEdit_zhizuoren")->setText("maker");
    QVERIFY(click("pushButton_shengchengxiangmu"));
    // Creation is refused once book.pro exists.
    QVERIFY(!find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled());
    MBook expected;
    expected.setdate(QDate(2026, 1, 2));
    expected.setinfo(QStringList() << "" << "maker" << "" << "" << "" << "");
    MBook project;
    QVERIFY(project.readproject(material("book.pro")));
    // MBook compares field by field, so any field written beyond the date and the title block
    // makes this fail.
    QVERIFY2(project == expected, "book.pro holds more than the date and the title block");

    // Opened again at the next start.
    window.reset(new Widget);
    QCOMPARE(find<QLineEdit>("lineEdit_zhizuoren")->text(), QString("maker"));
    QVERIFY(find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled());
}

void tst_authoring::unwritableproject_data()
{
    QTest::addColumn<QString>("how");
    // A folder at book.pro makes the write fail; a missing material folder is reported by the
    // folder's name instead.
    QTest::newRow("folder named book.pro") << "folder";
    QTest::newRow("material folder gone") << "gone";
}

// A project that cannot be created says so and keeps what was typed.
void tst_authoring::unwritableproject()
{
    QFETCH(QString, how);
    start();
    if (how == "folder")
        QVERIFY(QDir(path("material")).mkdir("book.pro"));
    else
        QVERIFY(QDir(path("material")).removeRecursively());
    find<QLineEdit>("lineEdit_jiaocaimingcheng")->setText("title");
    DialogDriver driver;
    // Only the folder row meets an input dialog, as the window asks before replacing a book.pro it
    // cannot read, as damagedproject also shows.
    if (how == "folder")
        answerinput(driver, "ok");
    QString shown;
    driver.readmessage(&shown);
    QVERIFY(run("pushButton_shengchengxiangmu", driver));
    const QString expected = how == "folder" ? QStringLiteral("项目文件无法写入：") + material("book.pro")
                                             : QStringLiteral("素材位置不存在：") + path("material");
    QCOMPARE(shown, expected);
    // The typed title must survive the failed creation, so the author can retry without typing
    // again.
    QVERIFY2(find<QLineEdit>("lineEdit_jiaocaimingcheng")->text() == "title", "the typed title was blanked");
    QVERIFY2(find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled(), "a project that was not written is open");
}

// A finished import is in book.pro before the window closes.
void tst_authoring::importsaved()
{
    QVERIFY(startproject(0, 0));
    // book.pro is read while the window is still open, so only a save made by the import itself
    // passes.
    QVERIFY(importwords("hat\n[h1t]\n帽子\n"));
    MBook project;
    QVERIFY(project.readproject(material("book.pro")));
    QVERIFY2(project.wordcount() == 1, "the imported words were not stored in book.pro");
}

void tst_authoring::refusedimport_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("picturebytes");
    QTest::addColumn<QString>("message");
    const QString toolong = QStringLiteral("单词文件第 1 行太长，无法导入");
    // A word one character past the longest field a project holds.
    QTest::newRow("word past the string ceiling")
        << QByteArray(int(MReader::stringlimit / 2) + 1, 'a') + "\n[a]\n一\n" << 0 << toolong;
    // 10 << 20 is 10,485,760 bytes on a single line without a line end.
    QTest::newRow("one line of 10 MB") << QByteArray(10 << 20, 'a') << 0 << toolong;
    // Three pictures fill the project file up to 64 KiB below its ceiling.
    QTest::newRow("project past its file ceiling")
        << wordfile(2000) << int(MReader::byteslimit - (64 << 10) / 3)
        << QStringLiteral("单词太多，项目文件装不下，无法导入");
}

// An import the project could not read back is refused before the old words
// are cleared; book.pro and the listing stay as they were.
void tst_authoring::refusedimport()
{
    QFETCH(QByteArray, file);
    QFETCH(int, picturebytes);
    QFETCH(QString, message);
    MBook project;
    project.addword(QStringList() << "old" << "[o]" << QStringLiteral("旧") << "w1.mp3");
    if (picturebytes > 0) {
        project.setshowpic1(QByteArray(picturebytes, 'p'));
        project.setshowpic2(QByteArray(picturebytes, 'p'));
        project.setshowpic3(QByteArray(picturebytes, 'p'));
    }
    // The project is written before start, so the window opens it with one word and, in the last
    // row, the three large pictures.
    QVERIFY2(project.write(material("book.pro"), false), "the starting project was not written");
    const QByteArray before = readall(material("book.pro"));
    start();
    QVERIFY(click("pushButton_23"));
    QVERIFY(writefile(path("sources/words.txt"), file));
    DialogDriver driver;
    // Old words are there, so the input dialog comes first and is answered with ok, letting the
    // import reach the check that refuses it.
    answerinput(driver, "ok");
    answerchooser(driver, path("sources/words.txt"));
    QString shown;
    driver.readmessage(&shown);
    QVERIFY(run("pushButton_37", driver));
    QCOMPARE(shown, message);
    QVERIFY2(rows("listWidget") == QStringList() << "w1_old", "the old words left the list");
    QVERIFY2(!QFile::exists(material("_words_.txt")), "a refused import wrote its listing");
    // The bytes of book.pro must match those written before start, not just read back alike.
    QVERIFY2(readall(material("book.pro")) == before, "a refused import changed book.pro");
    QVERIFY2(savedproject().word(0).value(0) == "old", "the old word was not kept");
}

bool tst_authoring::captured(qint64 ms) const
{
    // Polls the recorder for up to 10 s; the capture runs in real time, so waiting for 1200 ms
    // takes at least that long.
    return QTest::qWaitFor([&] { return window->recorder().capturedms() >= ms; }, 10000);
}

bool tst_authoring::stoprecording(const char *button, DialogDriver &driver)
{
    QPushButton *record = find<QPushButton>(button);
    // The caption must say 停止, a running capture, or the click would start a new one instead of
    // stopping.
    QCOMPARE_RETURN(record->text(), QStringLiteral("停止"));
    // The driver starts before the click because the encoding ends later and any message comes
    // then, outside this call.
    driver.start();
    record->click();
    // The wait ends only when the caption is back at 录音 and every answer the driver holds has been
    // given; an encoder can take up to 60 s.
    QVERIFY_RETURN(QTest::qWaitFor([&] { return record->text() == QStringLiteral("录音") && driver.done(); }, 60000),
                   qPrintable(QStringLiteral("the encoding did not end, or its dialogs were left unanswered: ")
                              + record->text()));
    return true;
}

bool tst_authoring::stoprecording(const char *button)
{
    DialogDriver none;
    return stoprecording(button, none);
}

QString tst_authoring::script(const QString &name, const QString &lines)
{
    const QString program = path("sources/bin/" + name);
    // The script starts with a shell line and gets read, write and execute for its owner only.
    if (!QDir().mkpath(path("sources/bin")) || !writefile(program, ("#!/bin/sh\n" + lines + "\n").toUtf8())
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        QTest::qFail("the script was not written", __FILE__, __LINE__);
    return program;
}

QString tst_authoring::encoderscript(const QString &lines)
{
    // Named lame, like the encoder it takes the place of.
    return script("lame", lines);
}

bool tst_authoring::closewindow(DialogDriver &driver)
{
    // The driver starts before close because the close can show modal dialogs while it runs; the
    // result tells whether all its answers were used.
    driver.start();
    window->close();
    return driver.done();
}

bool tst_authoring::overridepermissions(bool allowed)
{
    // Without root, permissions already bind and there is nothing to change.
    if (geteuid() != 0)
        return true;
    // Version 3 of the capability interface uses two 32-bit data words; pid 0 in the header means
    // the calling thread, whose effective set alone is changed, so the permitted set keeps the bit
    // and it can be raised again.
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &head, data) != 0)
        return false;
    // The word is CAP_DAC_OVERRIDE / 32 and the bit within it CAP_DAC_OVERRIDE % 32.
    const quint32 bit = 1u << (CAP_DAC_OVERRIDE % 32);
    if (allowed)
        data[CAP_DAC_OVERRIDE / 32].effective |= bit;
    else
        data[CAP_DAC_OVERRIDE / 32].effective &= ~bit;
    return syscall(SYS_capset, &head, data) == 0;
}

// Makes book.pro unwritable (or writable again): a folder in its place, a
// file in place of the material folder, or a material folder that can be
// read but not written.
bool tst_authoring::blockproject(const QString &how, bool blocked)
{
    if (how == "readonly") {
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        readonlyfolder = blocked;
        // Unblocking raises the capability first, then gives the owner write permission back.
        if (!blocked)
            return overridepermissions(true) && QFile::setPermissions(path("material"), readable | QFile::WriteOwner);
        // Blocking removes write permission, drops the capability, and then proves the block: a
        // probe file that could be opened for writing means the folder is still writable and the
        // call reports false.
        return QFile::setPermissions(path("material"), readable) && overridepermissions(false)
            && !QFile(material("probe")).open(QIODevice::WriteOnly);
    }
    if (how == "folder") {
        // Any book.pro goes first, so the folder can take its name; unblocking removes only the
        // empty folder and leaves the window to write book.pro again.
        QFile::remove(material("book.pro"));
        QDir folder(path("material"));
        return blocked ? folder.mkdir("book.pro") : folder.rmdir("book.pro");
    }
    if (!blocked)
        return QFile::remove(path("material")) && QDir(dir->path()).mkdir("material");
    return QDir(path("material")).removeRecursively() && writefile(path("material"), "not a folder");
}

// Whether what blocked book.pro is still there.
bool tst_authoring::stillblocked(const QString &how) const
{
    if (how == "readonly")
        return !(QFile::permissions(path("material")) & QFile::WriteOwner);
    return how == "folder" ? QFileInfo(material("book.pro")).isDir() : QFileInfo(path("material")).isFile();
}

void tst_authoring::unsavedfolderchange_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    // Each way of blocking book.pro, answered with no to keep the edits or ok to give them up.
    QTest::newRow("folder named book.pro, stay") << "folder" << "no";
    QTest::newRow("folder named book.pro, give up") << "folder" << "ok";
    QTest::newRow("file named as the material folder, stay") << "file" << "no";
    QTest::newRow("file named as the material folder, give up") << "file" << "ok";
    QTest::newRow("read-only folder, stay") << "readonly" << "no";
    QTest::newRow("read-only folder, give up") << "readonly" << "ok";
}

// A project that cannot be saved says so and asks, as closing does: "ok"
// gives the edits up and offers another folder; else the material folder
// stays, and the edits reach book.pro once it can be written.
void tst_authoring::unsavedfolderchange()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    find<QLineEdit>("lineEdit_2")->setText("edited meaning");
    QVERIFY(blockproject(how, true));
    QVERIFY(QDir(dir->path()).mkdir("other"));
    DialogDriver driver;
    QString shown;
    driver.readmessage(&shown);
    QString prompt;
    // Records the prompt's text; the next handler types the answer into the same dialog.
    driver.add("inputDlg", [&prompt](QDialog *dialog) { prompt = dialog->findChild<QLabel *>("label")->text(); });
    answerinput(driver, answer);
    bool chooser = false;
    // Answers the folder chooser with the other folder, and notes that it came.
    driver.add("fd_Dialog", [&](QDialog *dialog) {
        chooser = true;
        *qobject_cast<fd_Dialog *>(dialog)->result = path("other");
        dialog->close();
    });
    // The result is not checked: which dialogs come differs by row, and the checks below tell what
    // happened.
    textbookfixture::run(window.data(), "pushButton_genggaisucai", driver);
    QCOMPARE(shown, QStringLiteral("项目文件无法写入：") + material("book.pro"));
    QCOMPARE(prompt, QStringLiteral("项目没有保存！ 输入“ok”放弃修改并更改素材位置"));
    QVERIFY2(stillblocked(how), "what blocked book.pro was replaced");
    if (answer == "ok") {
        QVERIFY2(chooser, "no other folder was offered after \"ok\"");
        QVERIFY2(text("label_sucaiweizhi") == path("other"), "the chosen folder was not taken");
        QVERIFY2(list("listWidget")->count() == 0, "the given-up words are still listed");
        // After ok, the new folder stays empty: the given-up edits are not written into it.
        QVERIFY2(QDir(path("other")).isEmpty(), "something was written into the chosen folder");
        return;
    }
    QVERIFY2(!chooser, "another folder was offered without \"ok\"");
    QVERIFY2(text("label_sucaiweizhi") == path("material"), "the material folder changed without a save");
    QVERIFY2(rows("listWidget") == QStringList() << "w1_word1", "the words left the list");

    // With the block gone, the close in savedproject can write the edit the window kept.
    QVERIFY(blockproject(how, false));
    QVERIFY2(savedproject().word(0).value(2) == "edited meaning", "the edit was lost");
}

void tst_authoring::unsavedclose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    // No read-only row here; the folder and file ways cover a book.pro that cannot be written.
    QTest::newRow("folder named book.pro, stay") << "folder" << "no";
    QTest::newRow("folder named book.pro, close anyway") << "folder" << "ok";
    QTest::newRow("file named as the material folder, stay") << "file" << "no";
}

// Closing with a project that cannot be saved says so and asks; the window
// stays unless "ok" is typed, and nothing is written over.
void tst_authoring::unsavedclose()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    find<QLineEdit>("lineEdit_2")->setText("edited meaning");
    QVERIFY(blockproject(how, true));
    DialogDriver driver;
    QString shown;
    driver.readmessage(&shown);
    answerinput(driver, answer);
    // The driver holds the message and the answer, so true means the close showed the error and
    // asked.
    QVERIFY2(closewindow(driver), "closing did not ask whether to close anyway");
    QCOMPARE(shown, QStringLiteral("项目文件无法写入：") + material("book.pro"));
    QVERIFY2(stillblocked(how), "what blocked book.pro was replaced");
    if (answer == "ok") {
        QVERIFY2(!window->isVisible(), "the window stayed after \"ok\"");
        return;
    }
    QVERIFY2(window->isVisible(), "the window closed with its project unsaved");
    QVERIFY(blockproject(how, false));
    QVERIFY2(savedproject().word(0).value(2) == "edited meaning", "the edit was lost");
}

void tst_authoring::finishedfolder()
{
    MBook project;
    QVERIFY(project.write(material("book.pro"), false));
    QVERIFY(project.write(material("rand.zemBook"), true));
    QVERIFY(project.write(material("book.zemBook"), true));
    // What a kill during the project save that follows a generation left.
    QVERIFY(project.write(material(endedsave("book.pro")), false));
    // The bytes of book.pro, compared after the close to show the window wrote nothing.
    const QByteArray before = readall(material("book.pro"));
    start();
    QVERIFY2(!QFile::exists(material(endedsave("book.pro"))), "the interrupted project save's temporary stayed");
    QVERIFY2(find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled(), "create is not offered");
    // Creation is offered but refused in a finished folder, and so is the word page.
    QCOMPARE(clickmessage("pushButton_shengchengxiangmu"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QCOMPARE(clickmessage("pushButton_23"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QCOMPARE(page(), 0);
    window->close();
    QCOMPARE(readall(material("book.pro")), before);
}

void tst_authoring::lonetextbook_data()
{
    // Which textbook file stands alone, and whether it is a link to a path that does not exist.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("book.zemBook alone") << "book.zemBook" << false;
    QTest::newRow("rand.zemBook alone") << "rand.zemBook" << false;
    QTest::newRow("book.zemBook a link leading nowhere") << "book.zemBook" << true;
    QTest::newRow("rand.zemBook a link leading nowhere") << "rand.zemBook" << true;
}

// One textbook file alone still makes a finished folder, which learners' user
// files may name, and so does a link at its name that leads nowhere: start-up,
// the folder change, the page buttons, creating a project, generating and
// closing leave it as it is, write no book.pro and nothing where it leads.
void tst_authoring::lonetextbook()
{
    QFETCH(QString, name);
    QFETCH(bool, dangling);
    MBook finished;
    finished.setinfo(QStringList() << "title" << "" << "" << "" << "" << "");
    const QString elsewhere = path("sources/" + name);
    // The dangling link leads to a path in sources, where the checks look for anything written.
    QVERIFY(dangling ? QFile::link(elsewhere, material(name)) : finished.write(material(name), true));
    // A dangling link reads as empty, so before is empty in those rows.
    const QByteArray before = readall(material(name));
    // Checks after each step that the textbook is unchanged, no book.pro appeared, the link is
    // still a link, and nothing was created where it leads.
    const auto untouched = [&](const char *after) {
        QVERIFY_RETURN(readall(material(name)) == before, qPrintable(name + " changed after " + after));
        QVERIFY_RETURN(!QFile::exists(material("book.pro")), qPrintable(QString("book.pro was made after ") + after));
        QVERIFY_RETURN(QFileInfo(material(name)).isSymLink() == dangling && !QFile::exists(elsewhere),
                       qPrintable(QString("a file was written where ") + name + " leads after " + after));
        return true;
    };

    start();
    QVERIFY(untouched("start-up"));
    QVERIFY2(!find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled(), "a project is open in a finished folder");
    DialogDriver change;
    // The folder change chooses the same material folder, so it is opened again.
    answerchooser(change, path("material"));
    QVERIFY(run("pushButton_genggaisucai", change));
    QVERIFY(untouched("the folder change"));
    QCOMPARE(clickmessage("pushButton_23"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QCOMPARE(page(), 0);
    QVERIFY(untouched("a page button"));
    QCOMPARE(clickmessage("pushButton_shengchengxiangmu"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QVERIFY(untouched("creating a project"));
    QCOMPARE(clickmessage("pushButton_wancheng_4"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QVERIFY(untouched("generation"));
    window->close();
    QVERIFY(untouched("closing"));
}

// Opening a folder removes the temporaries that an interrupted generation
// left once their writer has ended; the author's copies stay, the folder
// opens for editing, and a generation then leaves both textbooks and nothing
// beside them.
void tst_authoring::generationleftovers()
{
    MBook project;
    project.setinfo(QStringList() << "title" << "" << "" << "" << "" << "");
    QVERIFY(project.write(material("book.pro"), false));
    // The two temporaries a generation writes through endedsave, removed at start.
    const QStringList leftovers = {endedsave("rand.zemBook"), endedsave("book.zemBook")};
    // Names that only resemble the temporaries; they must stay, as the author may keep copies so
    // named.
    const QStringList copies = {"book.zemBook.backup", "rand.zemBook.old001", "book.pro.copy12"};
    for (const QString &name : leftovers + copies)
        QVERIFY(project.write(material(name), true));
    start();
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(material(name)), qPrintable(name + " stayed"));
    for (const QString &name : copies)
        QVERIFY2(QFile::exists(material(name)), qPrintable(name + ", the author's copy, was removed"));
    QVERIFY2(find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled(), "the project was not opened");
    // The project opened, so a generation from the sentence page writes both textbooks.
    QCOMPARE(clickmessage("pushButton_wancheng_5"), QStringLiteral("教材已经在素材位置生成"));
    QVERIFY2(textbook("book.zemBook").getordermode() == 0 && textbook("rand.zemBook").getordermode() == 1,
             "the two textbooks are not in place");
    // The filter matches names that begin with a dot and hold zemBook, and QDir::Hidden lists
    // them, so any hidden temporary left beside the textbooks shows here.
    const QStringList left = QDir(path("material")).entryList({".*zemBook*"}, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable("the generation left " + left.join(' ')));
}

// Every entry of the folder by name: a file's bytes, a link's target.
static QMap<QString, QByteArray> folderfiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // All entries, hidden and system ones too, without the . and .. entries.
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &file : QDir(folder).entryInfoList(all)) {
        // A link gives its target after "-> " so it never equals a file's bytes; a folder or other
        // entry gives "not a file".
        files.insert(file.fileName(), file.isSymLink() ? "-> " + QFile::encodeName(file.symLinkTarget())
                                      : file.isFile()  ? readall(file.filePath())
                                                       : "not a file");
    }
    return files;
}

// Whether the folder holds the files expected and nothing else.
static bool samefiles(const QString &folder, const QMap<QString, QByteArray> &expected)
{
    const QMap<QString, QByteArray> found = folderfiles(folder);
    // The names must match exactly first, so an added or removed entry fails before the contents
    // are compared.
    QVERIFY_RETURN(found.keys() == expected.keys(), qPrintable(folder + " holds " + found.keys().join(' ')));
    for (const QString &name : expected.keys())
        QVERIFY_RETURN(found.value(name) == expected.value(name), qPrintable(name + " is not as it was"));
    return true;
}

// A textbook as a generation writes it, every field filled: words
// "<title> 1" .. "<title> n", two sentences, a link, a lesson, pictures.
static MBook generated(const QString &title, int words, const QDate &date, bool random)
{
    // Every field is filled so that a change to any single one, in interruptedrenames_data,
    // changes the encoded textbook.
    MBook book;
    book.setinfo(QStringList() << title << "maker" << "about" << "" << "link" << "cover.jpg");
    book.setinfopic("cover");
    book.setshowtext3(QStringList() << "text" << "link" << "show3.jpg");
    book.setshowpic3("show");
    book.setdate(date);
    for (int i = 1; i <= words; ++i)
        book.addword(QStringList() << QStringLiteral("%1 %2").arg(title).arg(i) << "[w]" << "词" << "");
    book.addsentence(QStringList() << "Sentence 1." << "句子1" << "s1.mp3");
    book.addsentence(QStringList() << "Sentence 2." << "句子2" << "s2.mp3");
    // Word 1 is linked to sentence 1.
    book.setlink(1, 1);
    book.insertlesson(0, "Lesson 1");
    book.setlessonitems(0, QList<int>() << 0 << 1);
    book.setorder(random);
    return book;
}

// An order and its mode as a textbook file holds them.
static QByteArray orderfield(const QList<int> &order, int mode)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes qint32 big-endian: the order {2, 0} with mode 1 is four numbers, 2, 2, 0
    // and 1, in 16 bytes.
    out << qint32(order.size());
    for (int p : order)
        out << qint32(p);
    out << qint32(mode);
    return bytes;
}

// The file of a textbook in natural order with another order and mode.
static QByteArray reordered(const MBook &natural, const QList<int> &order, int mode)
{
    // The natural order 0 .. n-1 with mode 0, as a natural textbook holds it, is the field
    // searched for.
    QList<int> positions;
    for (int p = 0; p < natural.wordcount(); ++p)
        positions.append(p);
    const QByteArray field = orderfield(positions, 0);
    QByteArray bytes = natural.encoded(true);
    // The replacement may differ in length from the field, as the empty order does, so the bytes
    // after it shift.
    return bytes.replace(bytes.indexOf(field), field.size(), orderfield(order, mode));
}

void tst_authoring::interruptedrenames_data()
{
    // random is written as rand.zemBook; left is what lies at the book.zemBook temporary; kind
    // says how the temporary is made; dangling puts a link leading nowhere at book.zemBook;
    // promoted tells whether the start must put the temporary in place as book.zemBook.
    QTest::addColumn<MBook>("random");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("promoted");
    const QDate day(2013, 5, 1);
    const MBook random = generated("title", 30, day, true);
    const MBook natural = generated("title", 30, day, false);
    const QByteArray whole = natural.encoded(true);
    const QString file = "file";
    // The only row that is promoted: rand.zemBook and the temporary come from the same generation,
    // day and words.
    QTest::newRow("same generation") << random << whole << file << false << true;
    QTest::newRow("another textbook left") << random << generated("other", 20, day, false).encoded(true) << file
                                           << false << false;
    QTest::newRow("rand.zemBook copied in") << generated("other", 20, day, true) << whole << file << false << false;
    // A random textbook of the previous day, otherwise the same, must not be matched.
    QTest::newRow("rand.zemBook of an earlier day") << generated("title", 30, day.addDays(-1), true) << whole << file
                                                    << false << false;
    QTest::newRow("random order left") << random << random.encoded(true) << file << false << false;
    QTest::newRow("rand.zemBook in natural order") << natural << whole << file << false << false;
    QTest::newRow("damaged temporary") << random << QByteArray("\x20\x01\x10\x13 torn", 9) << file << false << false;
    QTest::newRow("book.zemBook a dangling link") << random << whole << file << true << false;

    QList<int> order;
    // The random textbook's own order, written into a natural-mode textbook, so only the mode
    // tells them apart.
    for (int p = 0; p < random.wordcount(); ++p)
        order.append(random.rawword(p));
    QTest::newRow("random order in natural mode") << random << reordered(natural, order, 0) << file << false << false;
    QTest::newRow("order of zeros") << random << reordered(natural, QVector<int>(30, 0).toList(), 0) << file << false
                                    << false;
    QTest::newRow("empty order") << random << reordered(natural, QList<int>(), 0) << file << false << false;
    QTest::newRow("order entries of 1,000,000") << random << reordered(natural, QVector<int>(30, 1000000).toList(), 0)
                                                << file << false << false;
    // 40 << 20 is 41,943,040 zero bytes after a whole textbook.
    QTest::newRow("40 MiB of zeros after the textbook") << random << whole + QByteArray(40 << 20, '\0') << file << false
                                                        << false;
    // The temporary is a symbolic link or a hard link to a copy in sources, not a file of its own,
    // so it must not be taken.
    QTest::newRow("a link to a copy of the textbook") << random << whole << "link" << false << false;
    QTest::newRow("a hard link to a copy of the textbook") << random << whole << "hard link" << false << false;
    QTest::newRow("a pipe") << random << QByteArray() << "pipe" << false << false;
    QTest::newRow("rand.zemBook a link to the textbook") << random << whole << "linked rand.zemBook" << false << false;

    // The same textbook but for one field.
    const QList<QPair<const char *, std::function<void(MBook &)>>> changes = {
        {"title block", [](MBook &b) { b.setinfo(QStringList() << "title" << "maker" << "" << "" << "" << ""); }},
        {"title picture", [](MBook &b) { b.setinfopic("other"); }},
        {"display text", [](MBook &b) { b.setshowtext3(QStringList() << "text" << "other" << "show3.jpg"); }},
        {"display picture", [](MBook &b) { b.setshowpic5("show"); }},
        {"word", [](MBook &b) { b.setword(4, QStringList() << "other" << "[w]" << "词" << ""); }},
        {"one word more", [](MBook &b) { b.addword(QStringList() << "other" << "[w]" << "词" << ""); }},
        {"sentence", [](MBook &b) { b.setsentence(0, QStringList() << "Other." << "句子" << "s1.mp3"); }},
        {"one sentence more", [](MBook &b) { b.addsentence(QStringList() << "Other." << "句子" << "s3.mp3"); }},
        {"link", [](MBook &b) { b.setlink(3, 0); }},
        {"lesson", [](MBook &b) { b.insertlesson(1, "Lesson 2"); }},
        {"lesson items", [](MBook &b) { b.setlessonitems(0, QList<int>() << 1 << 0); }},
    };
    for (const auto &change : changes) {
        MBook other = natural;
        change.second(other);
        // The natural order mode again, in case a change altered it.
        other.setorder(false);
        QTest::newRow(qPrintable(QString("another ") + change.first)) << random << other.encoded(true) << file << false
                                                                       << false;
    }
}

// A generation killed between its two renames left rand.zemBook in place and
// book.zemBook under its temporary: the next start puts in place exactly what
// a generation writes as book.zemBook for that rand.zemBook, when the
// temporary is a file of its own that holds it, so the folder holds both;
// anything else at that name stays as it is, and so does everything else.
void tst_authoring::interruptedrenames()
{
    QFETCH(MBook, random);
    QFETCH(QByteArray, left);
    QFETCH(QString, kind);
    QFETCH(bool, dangling);
    QFETCH(bool, promoted);
    const QString temporary = material(endedsave("book.zemBook"));
    const QString copy = path("sources/copy.zemBook");
    // The linked rand.zemBook row keeps the real file in sources and puts a link to it in the
    // material folder.
    if (kind == "linked rand.zemBook")
        QVERIFY(random.write(path("sources/rand.zemBook"), true)
                && QFile::link(path("sources/rand.zemBook"), material("rand.zemBook")));
    else
        QVERIFY(random.write(material("rand.zemBook"), true));
    if (kind == "file" || kind == "linked rand.zemBook")
        QVERIFY(writefile(temporary, left));
    else if (kind == "pipe")
        QVERIFY(mkfifo(QFile::encodeName(temporary).constData(), 0600) == 0);
    else
        QVERIFY(writefile(copy, left) && (kind == "link" ? QFile::link(copy, temporary)
                                                         : ::link(QFile::encodeName(copy).constData(),
                                                                QFile::encodeName(temporary).constData()) == 0));
    QVERIFY(!dangling || QFile::link(path("sources/book.zemBook"), material("book.zemBook")));
    // What the folders hold before the start; the start may change nothing else in either.
    QMap<QString, QByteArray> expected = folderfiles(path("material"));
    const QMap<QString, QByteArray> outside = folderfiles(path("sources"));
    // In the promoted row the temporary's bytes must appear as book.zemBook and its own name must
    // be gone.
    if (promoted)
        expected.insert("book.zemBook", expected.take(endedsave("book.zemBook")));
    start();
    QVERIFY(samefiles(path("material"), expected));
    QVERIFY(samefiles(path("sources"), outside));
    QVERIFY2(!QFile::exists(path("sources/book.zemBook")), "a textbook was put where book.zemBook leads");
    // Both textbooks make a finished folder, which is never opened for editing.
    QVERIFY2(!find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled(), "the finished folder was opened for editing");
}

// What is put in place is a copy of the bytes checked: a process that still
// holds the temporary open, writing into it after the check, changes nothing
// in book.zemBook.
void tst_authoring::interruptedcopy()
{
    const QDate day(2013, 5, 1);
    QVERIFY(generated("title", 30, day, true).write(material("rand.zemBook"), true));
    const QByteArray natural = generated("title", 30, day, false).encoded(true);
    // The test keeps the temporary open for writing, as an interrupted writer that still runs
    // would.
    QFile held(material(endedsave("book.zemBook")));
    QVERIFY(held.open(QIODevice::WriteOnly) && held.write(natural) == natural.size() && held.flush());
    start();
    QVERIFY2(readall(material("book.zemBook")) == natural, "the interrupted generation was not finished");
    // Overwrites the last four bytes of the temporary after the start; a book.zemBook that shared
    // its bytes with the temporary would change with them.
    QVERIFY(held.seek(natural.size() - 4) && held.write(QByteArray("\0\0\0\1", 4)) == 4 && held.flush());
    QVERIFY2(readall(material("book.zemBook")) == natural, "book.zemBook changed with its temporary");
}

// The temporary the recovery takes stays until the book.zemBook written from
// it is in place: a write that fails leaves it for the next opening.
void tst_authoring::failedrecovery()
{
    const QDate day(2013, 5, 1);
    QVERIFY(generated("title", 30, day, true).write(material("rand.zemBook"), true));
    const QByteArray natural = generated("title", 30, day, false).encoded(true);
    const QString temporary = material(endedsave("book.zemBook"));
    QVERIFY(writefile(temporary, natural));
    {
        // While full is in scope, no file can grow to the textbook's size, so writing book.zemBook
        // fails; the limit is lifted when full is destroyed.
        const FileSizeLimit full(natural.size() - 1);
        QVERIFY2(full.set(), "the file size limit could not be set");
        start();
    }
    QVERIFY2(!QFile::exists(material("book.zemBook")), "a torn book.zemBook was put in place");
    QVERIFY2(readall(temporary) == natural, "the temporary went before book.zemBook was written");
    start();
    QVERIFY2(readall(material("book.zemBook")) == natural, "the interrupted generation was not finished");
    QVERIFY2(!QFile::exists(temporary), "the temporary stayed after book.zemBook was in place");
}

// A generation through the window, killed between its two renames: the next
// start puts book.zemBook back as the generation wrote it.
void tst_authoring::generationfinished()
{
    QVERIFY2(textbookfixture::generate(path("material"), 4, 3), "the fixture made no textbook");
    const QByteArray natural = readall(material("book.zemBook"));
    // The rename leaves what a generation killed between its two renames leaves: rand.zemBook in
    // place and book.zemBook under its temporary name.
    QVERIFY(QFile::rename(material("book.zemBook"), material(endedsave("book.zemBook"))));
    start();
    QVERIFY2(readall(material("book.zemBook")) == natural, "book.zemBook is not the one the generation wrote");
    QVERIFY2(!QFile::exists(material(endedsave("book.zemBook"))), "the temporary stayed");
}

void tst_authoring::linkedfiles_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("finished");
    // Which link is made in the material folder, what it leads to in the other folder, whether
    // that target exists, and whether the folder counts as finished.
    QTest::newRow("book.pro") << "book.pro" << "book.pro" << false << false;
    QTest::newRow("book.pro to another name") << "book.pro" << "other.pro" << false << false;
    QTest::newRow("book.pro dangling") << "book.pro" << "book.pro" << true << false;
    QTest::newRow("rand.zemBook dangling") << "rand.zemBook" << "rand.zemBook" << true << true;
    QTest::newRow("book.zemBook dangling") << "book.zemBook" << "book.zemBook" << true << true;
}

// A file of the material folder that is a symbolic link into another folder:
// the start removes the temporaries of ended saves from the material folder
// alone, and the other folder's files named like them stay. A link at a
// textbook's name, even one that leads nowhere, makes the folder finished,
// where nothing is removed.
void tst_authoring::linkedfiles()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, dangling);
    QFETCH(bool, finished);
    const QString elsewhere = path("elsewhere/");
    QVERIFY(QDir().mkpath(elsewhere));
    MBook project;
    project.setinfo(QStringList() << "title" << "" << "" << "" << "" << "");
    QVERIFY(dangling || project.write(elsewhere + target, false));
    // Files named like the target's temporary and lock, beside the target: the start must touch
    // none of them.
    QVERIFY(writefile(elsewhere + endedsave(target), "named like a temporary")
            && writefile(elsewhere + endedsave(target, ".lock"), "named like a lock"));
    QVERIFY(QFile::link(elsewhere + target, material(link)));
    // A temporary named after the link in the material folder itself; it goes only where the
    // folder is not finished.
    QVERIFY(writefile(material(endedsave(link)), "left by a save"));
    const QMap<QString, QByteArray> before = folderfiles(elsewhere);
    start();
    QVERIFY(samefiles(elsewhere, before));
    QVERIFY2(QFile::exists(material(endedsave(link))) == finished,
             finished ? "a temporary was removed from a finished folder" : "the temporary in the material folder stayed");
    // The link keeps leading to the same target.
    QVERIFY2(QFileInfo(material(link)).symLinkTarget() == elsewhere + target, "the link changed");
}

// A project file that cannot be read is replaced only after "ok".
void tst_authoring::damagedproject()
{
    QVERIFY(writefile(material("book.pro"), QByteArray("\x20\x01\x10\x13 damaged", 12)));
    start();
    QVERIFY2(!find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled(), "a damaged project was opened");
    DialogDriver refuse;
    // "OK" in capitals is refused while " ok " is taken: the answer is trimmed but its case is
    // kept.
    answerinput(refuse, "OK");
    QVERIFY(run("pushButton_shengchengxiangmu", refuse));
    QCOMPARE(readall(material("book.pro")), QByteArray("\x20\x01\x10\x13 damaged", 12));
    QVERIFY(find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled());

    DialogDriver accept;
    answerinput(accept, " ok ");
    QVERIFY(run("pushButton_shengchengxiangmu", accept));
    MBook project;
    QVERIFY2(project.readproject(material("book.pro")), "the damaged project was not replaced");
    QVERIFY(find<QPushButton>("pushButton_qingchuxiangmu")->isEnabled());
}

// Clearing the project asks for "ok"; afterwards closing writes nothing.
void tst_authoring::clearproject()
{
    QVERIFY(startproject(2, 1));
    QVERIFY(click("pushButton"));
    DialogDriver refuse;
    // Anything but ok keeps the project.
    answerinput(refuse, "no");
    QVERIFY(run("pushButton_qingchuxiangmu", refuse));
    QVERIFY2(QFile::exists(material("book.pro")), "the project was cleared without ok");
    DialogDriver accept;
    answerinput(accept, "ok");
    QVERIFY(run("pushButton_qingchuxiangmu", accept));
    QVERIFY2(!QFile::exists(material("book.pro")), "the project file stays");
    QVERIFY(find<QPushButton>("pushButton_shengchengxiangmu")->isEnabled());
    QVERIFY2(list("listWidget")->count() == 0 && list("listWidget_6")->count() == 0, "the pages still list items");
    // With the project cleared, the pages refuse to open until one is created or opened.
    QCOMPARE(clickmessage("pushButton_23"), QStringLiteral("请先打开或者新建项目"));
    window->close();
    QVERIFY2(!QFile::exists(material("book.pro")), "closing wrote a cleared project");
    // The word listing is left in the folder; only book.pro is removed.
    QVERIFY2(QFile::exists(material("_words_.txt")), "the listing was removed");
}

// Damaged import files change nothing: the two words already there stay.
void tst_authoring::importfile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("words");
    // The second word's transcription lacks its closing bracket.
    QTest::newRow("missing bracket") << QByteArray("a\n[a]\n一\nb\n[b\n二\n")
                                     << QStringLiteral("第 2 个单词的音标格式错误，单词：b") << 2;
    // A word missing its meaning shifts the next lines, so "b" becomes the meaning and "[b]" is
    // read as the second word, whose transcription check then fails.
    QTest::newRow("wrong line count shifts the lines") << QByteArray("a\n[a]\nb\n[b]\n二\n")
                                                       << QStringLiteral("第 2 个单词的音标格式错误，单词：[b]") << 2;
    QTest::newRow("invalid UTF-8") << QByteArray("a\n[a]\n\xC3\xB1\xD7\xD3\n")
                                   << QStringLiteral("单词文件不是UTF-8格式，请将文件另存为UTF-8格式") << 2;
    QTest::newRow("old Mac line ends") << QByteArray("a\r[a]\r一\rb\r[b]\r二\r")
                                       << QStringLiteral("单词文件的行尾是回车符(CR)，请将文件另存为Windows或Unix行尾格式") << 2;
    // A record missing its last lines is dropped without a message: one word is taken.
    QTest::newRow("incomplete last record") << QByteArray("a\n[a]\n一\nb\n") << QString() << 1;
    // An empty file is taken without a message and leaves no words.
    QTest::newRow("empty file") << QByteArray() << QString() << 0;
    QByteArray large;
    for (int i = 1; i <= 50000; ++i)
        large += "w" + QByteArray::number(i) + "\n[w]\n词\n";
    // 50,000 records of three lines each, all taken.
    QTest::newRow("50,000 words") << large << QString() << 50000;
}

void tst_authoring::importfile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, words);
    QVERIFY(startproject(2, 0));
    QVERIFY(click("pushButton_23"));
    // The listing before the import; a refused import must leave it byte for byte.
    const QByteArray listing = readall(material("_words_.txt"));
    QVERIFY(writefile(path("sources/words.txt"), file));
    DialogDriver driver;
    answerinput(driver, "ok");
    answerchooser(driver, path("sources/words.txt"));
    QString shown;
    if (!message.isEmpty())
        driver.readmessage(&shown);
    QVERIFY(run("pushButton_37", driver));
    QCOMPARE(shown, message);
    QCOMPARE(list("listWidget")->count(), words);
    if (!message.isEmpty())
        QCOMPARE(readall(material("_words_.txt")), listing);
    const MBook project = savedproject();
    QCOMPARE(project.wordcount(), words);
    if (!message.isEmpty())
        QCOMPARE(project.word(1).value(0), QString("word2"));
}

// Sentences over sentences ask for "ok" first; a refusal changes nothing.
void tst_authoring::sentenceimport()
{
    QVERIFY(startproject(1, 2));
    DialogDriver refuse;
    // Any answer other than ok refuses the import before the chooser opens.
    answerinput(refuse, "yes");
    QVERIFY(writefile(path("sources/other.txt"), QByteArray("Other.\n别的。\n")));
    QVERIFY(run("pushButton_151", refuse));
    QCOMPARE(rows("listWidget_6"), QStringList() << "s1_Sentence 1." << "s2_Sentence 2.");

    // A chooser cancelled after "ok" leaves the record as it was.
    DialogDriver cancel;
    answerinput(cancel, "ok");
    answerchooser(cancel, QString());
    QVERIFY(run("pushButton_151", cancel));
    // pushButton_152 reloads the page, so the list is read again from the record.
    QVERIFY(click("pushButton_152"));
    QCOMPARE(list("listWidget_6")->count(), 2);

    // Sentences exist, so the import asks first and the ok is typed before the chooser is
    // answered.
    QVERIFY(importsentences(QByteArray("Other.\n别的。\n"), "ok"));
    QCOMPARE(rows("listWidget_6"), QStringList() << "s1_Other.");
    QCOMPARE(find<QLineEdit>("lineEdit_3")->text(), QStringLiteral("别的。"));
    QCOMPARE(savedproject().sentcount(), 1);
}

// A sound left from earlier work belongs to the new item of its number;
// deleting it asks nothing.
void tst_authoring::reimportkeepssounds()
{
    QVERIFY(startproject(2, 0));
    // A sound named as the second word's is in place before the words are imported again.
    QVERIFY(QFile::copy(makemp3("old.mp3"), material("w2.mp3")));
    QVERIFY(importwords(QByteArray("new\n[nju:]\n新\nnewer\n[]\n更新\n"), "ok"));
    list("listWidget")->setCurrentRow(1);
    QVERIFY2(find<QPushButton>("pushButton_34")->isEnabled(), "the old w2.mp3 is not offered for word 2");
    QVERIFY2(!find<QPushButton>("pushButton_46")->isEnabled(), "import is offered over an existing sound");
    // Deleting asks nothing: an empty driver would fail on any dialog.
    QVERIFY(click("pushButton_35"));
    QVERIFY2(!QFile::exists(material("w2.mp3")), "the sound was not deleted");
    // With the sound gone, import and recording are offered and listening is not.
    QVERIFY(find<QPushButton>("pushButton_46")->isEnabled() && find<QPushButton>("pushButton_32")->isEnabled());
    QVERIFY(!find<QPushButton>("pushButton_34")->isEnabled());
}

void tst_authoring::wordediting()
{
    QVERIFY(startproject(5, 0));
    QVERIFY(click("pushButton_23"));
    list("listWidget")->setCurrentRow(2);
    QLineEdit *phonetic = find<QLineEdit>("lineEdit");
    phonetic->clear();
    // The key mapping turns the typed "1" into one character, so the cursor stands after two
    // characters.
    QTest::keyClicks(phonetic, "h1");
    QCOMPARE(phonetic->text(), QStringLiteral("hæ"));
    QCOMPARE(phonetic->cursorPosition(), 2);
    phonetic->setCursorPosition(1);
    // The stress mark is inserted at the cursor, before æ, and the cursor moves past it to 2.
    QTest::keyClicks(phonetic, "`");
    QCOMPARE(phonetic->text(), QStringLiteral("hˈæ"));
    QCOMPARE(phonetic->cursorPosition(), 2);
    find<QLineEdit>("lineEdit_2")->setText("meaning 3");
    // Moving to another row stores the row left.
    list("listWidget")->setCurrentRow(4);
    list("listWidget")->setCurrentRow(2);
    QCOMPARE(phonetic->text(), QStringLiteral("hˈæ"));
    QCOMPARE(find<QLineEdit>("lineEdit_2")->text(), QString("meaning 3"));
    // Reloading drops an edit not stored.
    find<QLineEdit>("lineEdit_2")->setText("lost");
    // pushButton_149 reloads the words: the list goes back to row 0 and the field shows the stored
    // meaning.
    QVERIFY(click("pushButton_149"));
    QCOMPARE(list("listWidget")->currentRow(), 0);
    list("listWidget")->setCurrentRow(2);
    QCOMPARE(find<QLineEdit>("lineEdit_2")->text(), QString("meaning 3"));
    // An empty transcription is stored as [].
    phonetic->setText("  ");
    QVERIFY(click("pushButton_baocun_7"));
    const MBook project = savedproject();
    QCOMPARE(project.word(2), QStringList() << "word3" << "[]" << "meaning 3" << "w3.mp3");
    // An untouched word keeps the transcription it was imported with.
    QCOMPARE(project.word(3).value(1), QStringLiteral("[wæd]"));
}

// Fields as long as a project holds are shown, stored and saved whole;
// typing cannot make them longer.
void tst_authoring::longfields()
{
    const int longest = int(MReader::stringlimit / 2);
    // Two characters shorter than longest, so with its brackets the transcription is longest
    // characters.
    const QByteArray transcription(longest - 2, 'e');
    const QByteArray meaning(longest, 'm');
    const QByteArray translation(longest, 't');
    start();
    QVERIFY(click("pushButton_shengchengxiangmu"));
    QVERIFY(click("pushButton_23"));
    QVERIFY(importwords("one\n[" + transcription + "]\n" + meaning + "\ntwo\n[t]\n二\n"));
    list("listWidget")->setCurrentRow(1);
    // Moving away and back fills the fields from the stored word.
    list("listWidget")->setCurrentRow(0);
    QVERIFY2(find<QLineEdit>("lineEdit_2")->text() == QString(meaning), "the long meaning was cut in its field");
    // The fields are already at their longest, so the typed x must be refused and the stored
    // values stay equal to those imported.
    QTest::keyClicks(find<QLineEdit>("lineEdit_2"), "x");
    QTest::keyClicks(find<QLineEdit>("lineEdit"), "x");
    QVERIFY(click("pushButton_22"));
    QVERIFY(importsentences("Go!\n" + translation + "\n"));
    QTest::keyClicks(find<QLineEdit>("lineEdit_3"), "x");
    QVERIFY(click("pushButton_baocun_8"));
    QVERIFY(click("pushButton_23"));
    const MBook project = savedproject();
    QVERIFY2(project.word(0).value(1) == "[" + QString(transcription) + "]", "the long transcription was not kept whole");
    QVERIFY2(project.word(0).value(2) == QString(meaning), "the long meaning was not kept whole");
    QVERIFY2(project.sentence(0).value(1) == QString(translation), "the long translation was not kept whole");
}

// Every one-line field the program fills with a stored text wider than
// itself shows the text's beginning.
void tst_authoring::storedfieldsstart()
{
    const QString text = QStringLiteral("星期天我们沿着河边骑车。小路很泥泞，鸭子很吵，但我们一点也没淋湿。"
                                        "回家以后妈妈给我们做了热汤面，大家都吃得很开心。");
    const char *const projectfields[] = {"lineEdit_jiaocaimingcheng", "lineEdit_zhizuoren", "lineEdit_shuoming",
                                         "lineEdit_jiyu", "lineEdit_lianjie"};
    start();
    for (const char *field : projectfields)
        find<QLineEdit>(field)->setText(text);
    QVERIFY(click("pushButton_shengchengxiangmu"));
    QVERIFY(click("pushButton_2"));
    clickview("graphicsView_2");
    find<QLineEdit>("lineEdit_shuoming_2")->setText(text);
    find<QLineEdit>("lineEdit_lianjie_2")->setText(text);
    QVERIFY(click("pushButton_baocun_2"));
    QVERIFY(click("pushButton_23"));
    // A transcription of 80 characters, wider than its field as the text is.
    QVERIFY(importwords("one\n[" + QByteArray("wVn ").repeated(20) + "]\n" + text.toUtf8() + "\n"));
    QVERIFY(click("pushButton_22"));
    QVERIFY(importsentences("Go!\n" + text.toUtf8() + "\n"));
    window->close();

    // A new window fills the fields from the saved project, which is what must show from the
    // start.
    start();
    QString problems;
    for (const char *field : projectfields)
        problems += shownfromstart(field);
    QVERIFY(click("pushButton_2"));
    problems += shownfromstart("lineEdit_shuoming_2") + shownfromstart("lineEdit_lianjie_2");
    QVERIFY(click("pushButton_23"));
    problems += shownfromstart("lineEdit") + shownfromstart("lineEdit_2");
    QVERIFY(click("pushButton_22"));
    problems += shownfromstart("lineEdit_3");
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void tst_authoring::nextwithoutsound()
{
    QVERIFY(startproject(4, 0));
    // Words 1, 2 and 4 get sounds; word 3 alone has none.
    for (int n : {1, 2, 4})
        QVERIFY(QFile::copy(makemp3(QString("%1.mp3").arg(n)), material(QString("w%1.mp3").arg(n))));
    QVERIFY(click("pushButton_149"));
    list("listWidget")->setCurrentRow(3);
    // From row 3, the next word without a sound is row 2: the search goes on past the end from the
    // start of the list.
    QVERIFY(click("pushButton_baocun_4"));
    QCOMPARE(list("listWidget")->currentRow(), 2);
    // Row 2 still lacks its sound, so a second click stays on it.
    QVERIFY(click("pushButton_baocun_4"));
    QCOMPARE(list("listWidget")->currentRow(), 2);
    QVERIFY(QFile::copy(path("sources/1.mp3"), material("w3.mp3")));
    QCOMPARE(clickmessage("pushButton_baocun_4"), QStringLiteral("所有单词都已经完整"));

    QVERIFY(click("pushButton_22"));
    QVERIFY(importsentences(sentencefile(1)));
    QVERIFY(QFile::copy(path("sources/1.mp3"), material("s1.mp3")));
    QCOMPARE(clickmessage("pushButton_baocun_6"), QStringLiteral("所有句子都已经完整"));
}

// Lists of the association and lesson pages are refilled after the words or
// sentences changed, so no row stands for an item that is gone.
void tst_authoring::staleassociation()
{
    QVERIFY(startproject(3, 3));
    QVERIFY(click("pushButton_3"));
    QCOMPARE(list("listWidget_danci_danci")->count(), 3);
    QVERIFY(click("pushButton_4"));
    QCOMPARE(list("listWidget_wenzhang_wei")->count(), 3);
    QVERIFY(click("pushButton_23"));
    // One word replaces the three, and the clear below leaves the sentences empty before one new
    // sentence is imported.
    QVERIFY(importwords(QByteArray("only\n[]\n唯一\n"), "ok"));
    QVERIFY(click("pushButton_22"));
    DialogDriver clear;
    answerinput(clear, "ok");
    QVERIFY(run("pushButton_150", clear));
    QVERIFY(importsentences(QByteArray("One.\n一。\n")));
    QVERIFY(click("pushButton_3"));
    QCOMPARE(rows("listWidget_danci_danci"), QStringList() << "only");
    QCOMPARE(rows("listWidget_danci_juzi"), QStringList() << "One.");
    QCOMPARE(text("label_xuanzedanci"), QString("only"));
    // No sentence is chosen, so the automatic association links nothing and the word keeps -1.
    QVERIFY(click("pushButton_zidongzhiding"));
    QCOMPARE(savedproject().wordsentence(0), -1);
    // A new window opens the saved project; its association page must show the same single word
    // and sentence.
    window.reset(new Widget);
    QVERIFY(click("pushButton_3"));
    list("listWidget_danci_juzi")->setCurrentRow(0);
    QVERIFY(click("pushButton_zidongzhiding"));
    QVERIFY(click("pushButton_4"));
    QCOMPARE(rows("listWidget_wenzhang_wei"), QStringList() << "One.");
    const MBook project = savedproject();
    QCOMPARE(project.wordsentence(0), 0);
}

void tst_authoring::association()
{
    QVERIFY(startproject(5, 3));
    QVERIFY(click("pushButton_3"));
    QListWidget *words = list("listWidget_danci_danci");
    QListWidget *sentences = list("listWidget_danci_juzi");
    // The arrow keys move like a click.
    words->setFocus();
    // The list had its first row current, so Down moves to row 1, and the labels follow as they
    // would on a click.
    QTest::keyClick(words, Qt::Key_Down);
    QCOMPARE(words->currentRow(), 1);
    QCOMPARE(text("label_xuanzedanci"), QString("word2"));
    QCOMPARE(text("label_xuanzeyinbiao"), QStringLiteral("[wæd]"));
    QCOMPARE(text("label_xuanzeciyi"), QStringLiteral("词2"));
    // No sentence is chosen until the sentence list gets its own key press, which then chooses row
    // 0.
    QCOMPARE(sentences->currentRow(), -1);
    QTest::keyClick(sentences, Qt::Key_Down);
    QCOMPARE(text("label_guanlianjuzi"), QString("Sentence 1."));
    QCOMPARE(text("label_guanlianjuyi"), QStringLiteral("句子1"));

    // The first three words get the sentences of their numbers, leaving words 4 and 5 without one.
    QVERIFY(click("pushButton_zidongzhiding"));
    // Each click moves to the next word without a sentence: row 3, then row 4.
    QVERIFY(click("pushButton_xiayigedanci"));
    QCOMPARE(words->currentRow(), 3);
    QVERIFY(click("pushButton_xiayigedanci"));
    QCOMPARE(words->currentRow(), 4);
    sentences->setCurrentRow(2);
    QVERIFY(click("pushButton_zhiding"));
    // Choosing a word moves the sentence list to that word's sentence, or to none, so the sentence
    // row is set after the word row.
    words->setCurrentRow(3);
    sentences->setCurrentRow(2);
    QVERIFY(click("pushButton_zhiding"));
    QCOMPARE(clickmessage("pushButton_xiayigedanci"), QStringLiteral("所有的单词已经关联了句子"));
    words->setCurrentRow(0);
    QCOMPARE(sentences->currentRow(), 0);
    QCOMPARE(text("label_8"), QStringLiteral("当前句子（已经和当前单词关联）"));
    sentences->setCurrentRow(1);
    QCOMPARE(text("label_8"), QStringLiteral("当前句子"));
    // Cancels the link of word 1, which leaves it -1 in the saved project.
    QVERIFY(click("pushButton_quxiaozhiding"));
    QCOMPARE(sentences->currentRow(), -1);
    QCOMPARE(text("label_guanlianjuzi"), QString());
    const MBook project = savedproject();
    QCOMPARE(QList<int>() << project.wordsentence(0) << project.wordsentence(1) << project.wordsentence(2)
                          << project.wordsentence(3) << project.wordsentence(4),
             QList<int>() << -1 << 1 << 2 << 2 << 2);
}

void tst_authoring::lessons()
{
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton_4"));
    find<QLineEdit>("lineEdit_kewenmingcheng")->setText("A");
    // With no sentences, a lesson is refused even with a name typed.
    QCOMPARE(clickmessage("pushButton_17"), QStringLiteral("请先导入句子，再新建课文"));
    QVERIFY2(list("listWidget_wenzhang")->count() == 0, "a lesson the record refused is listed");
    find<QLineEdit>("lineEdit_kewenmingcheng")->clear();
    QCOMPARE(clickmessage("pushButton_17"), QStringLiteral("请在“课文”下面的文本框中输入课文名称"));

    QVERIFY(click("pushButton_22"));
    QVERIFY(importsentences(sentencefile(6)));
    QVERIFY(click("pushButton_4"));
    for (const char *name : {"A", "B", "C"}) {
        find<QLineEdit>("lineEdit_kewenmingcheng")->setText(name);
        QVERIFY(click("pushButton_17"));
    }
    list("listWidget_wenzhang")->setCurrentRow(1);
    find<QLineEdit>("lineEdit_kewenmingcheng")->setText("N");
    // With the second lesson current, the new one is inserted after it.
    QVERIFY(click("pushButton_17"));
    QCOMPARE(rows("listWidget_wenzhang"), QStringList() << "A" << "B" << "N" << "C");
    QCOMPARE(list("listWidget_wenzhang")->currentRow(), 3);

    QListWidget *all = list("listWidget_wenzhang_wei");
    all->clearSelection();
    // Items 5 and 2 are selected in that order but added in list order, sentence 3 before sentence
    // 6.
    all->item(5)->setSelected(true);
    all->item(2)->setSelected(true);
    QVERIFY(click("pushButton_jiaru"));
    all->clearSelection();
    QCOMPARE(rows("listWidget_wenzhang_han"), QStringList() << "Sentence 3." << "Sentence 6.");
    // With the first candidate current, the next selection is inserted after it, and the current
    // row moves to the last one inserted.
    list("listWidget_wenzhang_han")->setCurrentRow(0);
    all->item(0)->setSelected(true);
    all->item(2)->setSelected(true);
    QVERIFY(click("pushButton_jiaru"));
    QCOMPARE(rows("listWidget_wenzhang_han"),
             QStringList() << "Sentence 3." << "Sentence 1." << "Sentence 3." << "Sentence 6.");
    QCOMPARE(list("listWidget_wenzhang_han")->currentRow(), 2);
    list("listWidget_wenzhang_han")->clearSelection();
    list("listWidget_wenzhang_han")->item(3)->setSelected(true);
    QVERIFY(click("pushButton_quchu"));
    // Stores the candidates into the current lesson, the one at row 3 after the insertion, which
    // is C.
    QVERIFY(click("pushButton_xinjianorguanlian"));
    QCOMPARE(rows("listWidget_wenzhang_han_2"), QStringList() << "Sentence 3." << "Sentence 1." << "Sentence 3.");

    find<QCheckBox>("checkBox")->setChecked(true);
    QTest::mouseClick(list("listWidget_wenzhang")->viewport(), Qt::LeftButton, {},
                      list("listWidget_wenzhang")->visualItemRect(list("listWidget_wenzhang")->item(0)).center());
    QCOMPARE(text("label_9"), QStringLiteral("特别提示：A"));
    QVERIFY2(rows("listWidget_wenzhang_han_2").isEmpty(), "lesson A lists sentences");

    list("listWidget_wenzhang")->setCurrentRow(2);
    QVERIFY(click("pushButton_shanchukewen"));
    QCOMPARE(rows("listWidget_wenzhang"), QStringList() << "A" << "B" << "C");
    const MBook project = savedproject();
    QCOMPARE(project.lessoncount(), 3);
    // Deleting lesson N leaves A, B and C; C's items 2, 0 and 2 are sentences 3, 1 and 3 as the
    // candidate list held them.
    QCOMPARE(project.getlessonitems(2), QList<int>() << 2 << 0 << 2);
}

void tst_authoring::displayinfos()
{
    QVERIFY(writefile(path("sources/four.jpg"), jpegfile(Qt::green, 50, 50)));
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton_2"));
    // The big view and the thumbnail show a default picture before any is chosen, at their own
    // sizes.
    QVERIFY2(haspicture("graphicsView_7", QSize(175, 131)), "no default picture in the big view");
    QVERIFY2(haspicture("graphicsView_4", QSize(105, 78)), "no default thumbnail");
    clickview("graphicsView_3");
    // The spaces around this text are kept, unlike those of a word's meaning.
    find<QLineEdit>("lineEdit_shuoming_2")->setText(" two ");
    clickview("graphicsView_5");
    QCOMPARE(text("label_15"), QStringLiteral("当前显示第四个展示信息"));
    DialogDriver picture;
    answerchooser(picture, path("sources/four.jpg"));
    QVERIFY(run("pushButton_xuantu_2", picture));
    QCOMPARE(text("label_tupianweizhi_2"), path("sources/four.jpg"));
    QVERIFY(click("pushButton_baocun_2"));
    clickview("graphicsView_3");
    QCOMPARE(find<QLineEdit>("lineEdit_shuoming_2")->text(), QString(" two "));
    clickview("graphicsView_5");
    // Deletes the fourth display info's picture, which leaves its path label empty.
    QVERIFY(click("pushButton_shantu_2"));
    QCOMPARE(text("label_tupianweizhi_2"), QString());
    const MBook project = savedproject();
    MBook copy = project;
    QCOMPARE(copy.showtext2(), QStringList() << " two " << "" << "");
    QCOMPARE(copy.showtext4(), QStringList() << "" << "" << "");
}

bool tst_authoring::choosepicture(const char *button, const QString &file)
{
    DialogDriver driver;
    answerchooser(driver, file);
    // False when a dialog was left unanswered, such as a chooser still open after a refusal.
    return textbookfixture::run(window.data(), button, driver);
}

// The colour in the middle of the picture the view shows.
QColor tst_authoring::showncolor(const char *view) const
{
    // The middle pixel, so a uniformly coloured picture shows its colour at any scale.
    const QImage shown = shownpicture(find<QGraphicsView>(view)).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

static QString unreadable(const QString &path)
{
    return QStringLiteral("图片文件无法读取：") + path;
}

static QString toolarge(const QString &path)
{
    return QStringLiteral("图片文件过大，无法读取：") + path;
}

void tst_authoring::camerapicture_data()
{
    QTest::addColumn<QByteArray>("photo");
    // Red all over, so that another picture shown in its place is seen.
    QTest::addColumn<bool>("red");
    // A 6000x4000 baseline JPEG and a 5760x3840 progressive one, both red.
    QTest::newRow("baseline") << jpegfile(Qt::red, 6000, 4000) << true;
    QTest::newRow("largest progressive") << testpictures::progressivejpeg(5760, 3840, Qt::red) << true;
    // Real camera photos are not uniformly red, so their colour is not checked.
    for (const auto &photo : testpictures::cameraphotos())
        QTest::newRow(photo.first) << photo.second << false;
    const OrdinaryPhotos::Photo costliest = OrdinaryPhotos::goals().first();
    QTest::newRow(costliest.name) << photos.bytes(costliest) << false;
}

// A camera photo is shown and stored at the size of its views and the textbook.
void tst_authoring::camerapicture()
{
    QFETCH(QByteArray, photo);
    QFETCH(bool, red);
    QVERIFY(writefile(path("sources/photo.jpg"), photo));
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton"));
    QVERIFY2(choosepicture("pushButton_xuantu", path("sources/photo.jpg")), "the cover's chooser was left open");
    // The cover view shows the photo at 175x131 whatever the photo's size.
    QVERIFY2(haspicture("graphicsView", QSize(175, 131)), "the cover page does not show the photo at its view's size");
    QVERIFY2(!red || showncolor("graphicsView").red() > 200, "the cover page shows another picture than the photo");
    QVERIFY(click("pushButton_2"));
    QVERIFY2(choosepicture("pushButton_xuantu_2", path("sources/photo.jpg")), "the display's chooser was left open");
    QVERIFY2(!red || showncolor("graphicsView_7").red() > 200, "the display page does not show the photo");

    QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材已经在素材位置生成"));
    MBook book = textbook("book.zemBook");
    for (const QByteArray &bytes : {book.getinfopic(), book.getshowpic1()}) {
        const QImage stored = QImage::fromData(bytes, "JPG");
        // The generated textbook holds the cover and the display picture at 400x300.
        QVERIFY2(stored.size() == QSize(400, 300), "the textbook does not hold the photo at 400x300");
        QVERIFY2(!red || stored.pixelColor(200, 150).red() > 200, "the textbook holds another picture than the photo");
    }
}

// The textbook stores a picture's pixels only, within the bound the import
// leaves room for: not the text a picture file carries, even on noise.
void tst_authoring::storedpictures()
{
    QImage noise(400, 300, QImage::Format_RGB32);
    quint32 state = 1;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top 24 bits of each state give the colour, with full alpha, so the picture
            // hardly compresses.
            noise.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    }
    QVERIFY(noise.save(path("sources/noise.png")));
    QImage commented(800, 600, QImage::Format_RGB32);
    commented.fill(Qt::red);
    // A text field of 60,000 characters saved in the JPEG file.
    commented.setText("Description", QString(60000, QLatin1Char('c')));
    QVERIFY(commented.save(path("sources/commented.jpg")));
    QVERIFY2(QImage(path("sources/commented.jpg")).text("Description").size() == 60000, "the comment was not saved");

    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton"));
    QVERIFY(choosepicture("pushButton_xuantu", path("sources/noise.png")));
    QVERIFY(click("pushButton_2"));
    QVERIFY(choosepicture("pushButton_xuantu_2", path("sources/commented.jpg")));
    QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材已经在素材位置生成"));
    MBook book = textbook("book.zemBook");
    const QByteArray cover = book.getinfopic();
    const QByteArray shown = book.getshowpic1();
    // Noise needs most of the room the stored picture may take, but no more than
    // Widget::StoredPictureBytes.
    QVERIFY2(cover.size() > 50000 && cover.size() <= Widget::StoredPictureBytes,
             qPrintable(QString("the noise is stored in %1 bytes").arg(cover.size())));
    // The red picture compresses well, so under 20,000 bytes means the file's text was not carried
    // along.
    QVERIFY2(shown.size() < 20000, qPrintable(QString("the red picture is stored in %1 bytes").arg(shown.size())));
    const QImage stored = QImage::fromData(shown, "JPG");
    QVERIFY2(stored.size() == QSize(400, 300) && stored.textKeys().isEmpty(), "the stored picture kept the file's text");
}

void tst_authoring::unreadablepicture_data()
{
    // Which button chooses the picture, which view shows it, which label shows its path, the
    // file's bytes, and whether the refusal names its size or cost rather than no picture.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("bytes");
    // Refused for its size or cost, not as no picture.
    QTest::addColumn<bool>("large");
    const QByteArray garbage("not a picture at all");
    const QByteArray bomb = testpictures::oversizedjpeg();
    QTest::newRow("cover, no picture") << QByteArray("pushButton_xuantu") << QByteArray("graphicsView")
                                       << QByteArray("label_tupianweizhi") << garbage << false;
    QTest::newRow("cover, oversized") << QByteArray("pushButton_xuantu") << QByteArray("graphicsView")
                                      << QByteArray("label_tupianweizhi") << bomb << true;
    QTest::newRow("display, no picture") << QByteArray("pushButton_xuantu_2") << QByteArray("graphicsView_7")
                                         << QByteArray("label_tupianweizhi_2") << garbage << false;
    QTest::newRow("display, oversized") << QByteArray("pushButton_xuantu_2") << QByteArray("graphicsView_7")
                                        << QByteArray("label_tupianweizhi_2") << bomb << true;
    // A GIF's logical screen is too large; ICO and SVG are not read at all.
    for (const auto &header : testpictures::bombs()) {
        // Only the GIF row is refused as too large; the other formats are refused as not readable.
        QTest::newRow(QByteArray("cover, ") + header.first)
            << QByteArray("pushButton_xuantu") << QByteArray("graphicsView") << QByteArray("label_tupianweizhi")
            << header.second << header.second.startsWith("GIF");
    }
    QTest::newRow("cover, progressive JPEG stating 11585x11585")
        << QByteArray("pushButton_xuantu") << QByteArray("graphicsView") << QByteArray("label_tupianweizhi")
        << testpictures::progressivebomb() << true;
    QTest::newRow("cover, JPEG of 20000 scans") << QByteArray("pushButton_xuantu") << QByteArray("graphicsView")
                                                << QByteArray("label_tupianweizhi") << testpictures::manyscansjpeg()
                                                << true;
    QTest::newRow("display, JPEG of 20000 scans")
        << QByteArray("pushButton_xuantu_2") << QByteArray("graphicsView_7") << QByteArray("label_tupianweizhi_2")
        << testpictures::manyscansjpeg() << true;
    QTest::newRow("display, progressive JPEG stating 11585x11585")
        << QByteArray("pushButton_xuantu_2") << QByteArray("graphicsView_7") << QByteArray("label_tupianweizhi_2")
        << testpictures::progressivebomb() << true;
    QTest::newRow("cover, JPEG of 20000 scans within the coefficient budget")
        << QByteArray("pushButton_xuantu") << QByteArray("graphicsView") << QByteArray("label_tupianweizhi")
        << testpictures::manyscansjpeg(20000, 1024) << true;
    // Adds each picture for the cover and for a display info, with the same refusal kind.
    const auto refused = [](const QList<QPair<const char *, QByteArray>> &pictures, bool large) {
        for (const auto &picture : pictures) {
            QTest::newRow(QByteArray("cover, ") + picture.first)
                << QByteArray("pushButton_xuantu") << QByteArray("graphicsView") << QByteArray("label_tupianweizhi")
                << picture.second << large;
            QTest::newRow(QByteArray("display, ") + picture.first)
                << QByteArray("pushButton_xuantu_2") << QByteArray("graphicsView_7")
                << QByteArray("label_tupianweizhi_2") << picture.second << large;
        }
    };
    refused(testpictures::arithmeticjpegs(), false);
    refused(testpictures::costlyjpegs(), true);
}

// A file that holds no readable picture, or one too large or costly to
// read, is refused, saying which, and the picture chosen before stays.
void tst_authoring::unreadablepicture()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, view);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, large);
    // A blue picture chosen first, which the refused file must leave shown and named.
    QVERIFY(writefile(path("sources/good.jpg"), jpegfile(Qt::blue, 640, 480)));
    QVERIFY(writefile(path("sources/bad.jpg"), bytes));
    QVERIFY(startproject(0, 0));
    QVERIFY(click(label == "label_tupianweizhi" ? "pushButton" : "pushButton_2"));
    QVERIFY2(choosepicture(button, path("sources/good.jpg")), "the chooser was left open");
    QString shown;
    DialogDriver bad;
    answerchooser(bad, path("sources/bad.jpg"));
    bad.readmessage(&shown);
    QVERIFY(run(button, bad));
    const QString expected = large ? toolarge(path("sources/bad.jpg")) : unreadable(path("sources/bad.jpg"));
    QVERIFY2(shown == expected, qPrintable("not the refusal of the file, but: " + shown));
    QVERIFY2(text(label) == path("sources/good.jpg"), "the refused file replaced the chosen picture's path");
    QVERIFY2(showncolor(view).blue() > 200, "the refused file replaced the picture shown");
}

void tst_authoring::vanishedpicture_data()
{
    // What is at the picture's path when the textbook is generated: nothing
    // when empty.
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<bool>("large");
    QTest::newRow("gone") << QByteArray() << false;
    QTest::newRow("no picture") << QByteArray("not a picture at all") << false;
    for (const auto &costly : testpictures::costlyjpegs())
        QTest::newRow(costly.first) << costly.second << true;
}

// A picture file gone or changed since it was chosen stops the generation,
// saying why, instead of leaving an empty picture in the textbook.
void tst_authoring::vanishedpicture()
{
    QFETCH(QByteArray, replacement);
    QFETCH(bool, large);
    QVERIFY(writefile(path("sources/cover.jpg"), jpegfile(Qt::red, 640, 480)));
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton"));
    QVERIFY2(choosepicture("pushButton_xuantu", path("sources/cover.jpg")), "the cover's chooser was left open");
    // The chosen cover is removed, and in all rows but the first a file that is no readable
    // picture takes its path.
    QVERIFY(QFile::remove(path("sources/cover.jpg")));
    QVERIFY(replacement.isEmpty() || writefile(path("sources/cover.jpg"), replacement));
    const QString expected = large ? toolarge(path("sources/cover.jpg")) : unreadable(path("sources/cover.jpg"));
    const QString shown = clickmessage("pushButton_wancheng");
    QVERIFY2(shown == expected, qPrintable("generation did not refuse the cover picture, but said: " + shown));
    // Neither textbook may be written once the cover cannot be read.
    QVERIFY2(!QFile::exists(material("book.zemBook")) && !QFile::exists(material("rand.zemBook")),
             "a textbook was generated without its cover picture");
}

// The encoder's folder is asked for when the remembered one is gone.
void tst_authoring::findencoder()
{
    // The settings name an encoder that does not exist, so the first press asks for the encoder's
    // folder.
    QVERIFY(startproject(1, 0, path("sources/gone/lame")));
    QVERIFY(click("pushButton_23"));
    QString shown;
    DialogDriver nolame;
    // The sources folder holds no lame yet.
    answerchooser(nolame, path("sources"));
    nolame.readmessage(&shown);
    QVERIFY(run("pushButton_32", nolame));
    QCOMPARE(shown, QStringLiteral("所选位置没有lame,将无法录音"));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("录音"));

    DialogDriver cancelled;
    answerchooser(cancelled, QString());
    cancelled.readmessage(&shown);
    QVERIFY(run("pushButton_32", cancelled));
    QCOMPARE(shown, QStringLiteral("需要使用lame才能录音"));

    QVERIFY(QDir().mkpath(path("sources/bin")));
    // A link named lame in a folder of its own is enough for the folder to be taken.
    QVERIFY(QFile::link("/usr/bin/lame", path("sources/bin/lame")));
    DialogDriver found;
    answerchooser(found, path("sources/bin"));
    QVERIFY(run("pushButton_32", found));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("停止"));
    QVERIFY2(captured(500), "the recorder captured too little");
    QVERIFY(stoprecording("pushButton_32"));
    QVERIFY2(soundcheck::seconds(material("w1.mp3")) > 0.2, "no MP3 through the encoder found");
    // Destroying the window writes the settings, which must now name the found encoder.
    window.reset();
    QSettings settings(bookmakerfiles::settingspath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value("/pos/lame").toString(), path("sources/bin/lame"));
}

void tst_authoring::recordrefused_data()
{
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("message");
    const QString unconverted = QStringLiteral("lame没能把录音转换成MP3文件");
    // Leaves t as the last argument, where the encoder is told to write its output.
    const QString target = QStringLiteral("for a; do t=$a; done; ");
    QTest::newRow("failing encoder") << "exit 3" << unconverted;
    QTest::newRow("no output") << "exit 0" << unconverted;
    // A cut-off file, zero bytes, and files that are not MP3 sound must all fail the check that
    // keeps the output.
    QTest::newRow("empty output") << target + ": > \"$t\"" << unconverted;
    QTest::newRow("junk output") << target + "head -c 102400 /dev/zero | tr '\\0' x > \"$t\"" << unconverted;
    QTest::newRow("zeros") << target + "head -c 102400 /dev/zero > \"$t\"" << unconverted;
    // A pipe at the output that nobody writes: reading it must not block the window.
    QTest::newRow("pipe nobody writes") << target + "rm -f \"$t\"; mkfifo \"$t\"" << unconverted;
    // An output truncated up to 65 MiB after its first bytes.
    QTest::newRow("oversized") << target + "printf '\\377\\373\\220\\144' > \"$t\"; truncate -s 65M \"$t\"" << unconverted;
    QTest::newRow("frame sync, noise") << target + "printf '\\377\\373\\220\\144' > \"$t\"; cat NOISE >> \"$t\"" << unconverted;
    QTest::newRow("ID3v2 header, frame sync, noise")
        << target + "printf 'ID3\\3\\0\\0\\0\\0\\0\\0\\377\\373\\220\\144' > \"$t\"; cat NOISE >> \"$t\"" << unconverted;
    // The real encoder's output followed by noise.
    QTest::newRow("MP3, noise") << "/usr/bin/lame \"$@\" && " + target + "cat NOISE >> \"$t\"" << unconverted;
    // The empty script is removed after the capture starts, so the encoder is missing at the stop.
    QTest::newRow("encoder gone before the stop") << "" << QStringLiteral("需要使用lame才能录音");
}

// The capture always stops at the stop press; a failed encoding leaves no
// MP3 and says so.
void tst_authoring::recordrefused()
{
    QFETCH(QString, encoder);
    QFETCH(QString, message);
    // 102,400 bytes of noise for the rows that append it after their first bytes.
    QVERIFY(writefile(path("sources/noise"), soundcheck::noise(102400)));
    const QString lame = encoderscript(QString(encoder).replace("NOISE", "'" + path("sources/noise") + "'"));
    QVERIFY(startproject(1, 0, lame));
    QVERIFY(click("pushButton_23"));
    QVERIFY(click("pushButton_32"));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("停止"));
    QVERIFY2(captured(300), "the recorder captured too little");
    if (encoder.isEmpty())
        QVERIFY(QFile::remove(lame));
    QString shown;
    DialogDriver driver;
    // The folder chooser that the missing encoder opens is cancelled.
    if (encoder.isEmpty())
        answerchooser(driver, QString());
    driver.readmessage(&shown);
    QVERIFY(stoprecording("pushButton_32", driver));
    QCOMPARE(shown, message);
    QVERIFY2(!QFile::exists(material("w1.mp3")), "a failed encoding left an MP3");
    // After the failure the row has no sound, so recording and import are offered again.
    QVERIFY2(find<QPushButton>("pushButton_32")->isEnabled() && find<QPushButton>("pushButton_46")->isEnabled(),
             "recording and import are not offered again");
}

// Whether the process is gone or a zombie no one reaps.
static bool ended(const QByteArray &pid)
{
    QFile stat("/proc/" + QString::fromLatin1(pid) + "/stat");
    // The state follows the closing parenthesis of the command name in /proc's stat, so ") Z "
    // marks a zombie; a file that cannot be opened means the process is gone.
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}

// A hung encoder is killed at its time-out, with the process it started,
// and the author is told; a close meanwhile waits for that.
void tst_authoring::encodingclosed()
{
    const QString childpid = path("child.pid");
    // The script leaves a child sleeping in the background, writes its pid, and replaces itself
    // with another sleep, so both the encoder and its child hang.
    const QString lame = encoderscript("sleep 600 &\necho $! > '" + childpid + "'\nexec sleep 600");
    QVERIFY(startproject(1, 0, lame));
    QVERIFY(click("pushButton_23"));
    QVERIFY(click("pushButton_32"));
    QVERIFY2(captured(300), "the recorder captured too little");
    const int timeout = 1000;
    // A time-out of 1 s instead of waiting for the encoder, so the test ends soon.
    window->findChild<MyThread *>()->settimeout(timeout);
    QElapsedTimer encoding;
    encoding.start();
    QVERIFY(click("pushButton_32"));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("转换中"));
    // The child's pid is written before the close, so the kill can be checked to reach it.
    QTRY_VERIFY2(QFileInfo(childpid).size() > 0, "the encoder did not start its child");
    QString shown;
    DialogDriver driver;
    driver.readmessage(&shown);
    QVERIFY2(closewindow(driver), "the close told the author nothing");
    // The close returned only after the time-out, having waited for the encoding to end.
    QVERIFY2(encoding.elapsed() >= timeout, "the close did not wait for the encoder");
    QVERIFY2(!window->isVisible(), "the window did not close");
    QCOMPARE(shown, QStringLiteral("lame没能把录音转换成MP3文件"));
    QFile pidfile(childpid);
    QVERIFY(pidfile.open(QIODevice::ReadOnly));
    const QByteArray pid = pidfile.readAll().trimmed();
    // The child started by the encoder is ended with it.
    QTRY_VERIFY2(ended(pid), "the encoder's child outlived the time-out");
    QVERIFY2(!QFile::exists(material("w1.mp3")), "a killed encoding left an MP3");
}

void tst_authoring::slowencoder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("page change") << "page";
    QTest::newRow("close") << "close";
    QTest::newRow("generation") << "generate";
}

// An encoder slower than the author: the stopped recording becomes the
// row's sound whatever the author does meanwhile, and nothing else records,
// imports or generates with that sound while it is encoded.
void tst_authoring::slowencoder()
{
    QFETCH(QString, how);
    const QString started = path("started");
    const QString gate = path("gate");
    // Writes the started file, waits for the gate in steps of 0.01 s up to 3000 of them, about 30
    // s, then runs the real encoder, so the test acts while the encoding is under way.
    const QString lame = encoderscript(": > '" + started + "'\ni=0\nwhile [ ! -e '" + gate
                                       + "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n"
                                       + "exec /usr/bin/lame \"$@\"");
    QVERIFY(startproject(2, 1, lame));
    // Word 2 and sentence 1 have sounds, so the checks below see a row with a sound while another
    // row is encoded.
    QVERIFY(QFile::copy(makemp3("tone.mp3"), material("w2.mp3")));
    QVERIFY(QFile::copy(path("sources/tone.mp3"), material("s1.mp3")));
    QVERIFY(click("pushButton_23"));
    QVERIFY(click("pushButton_32"));
    QVERIFY2(captured(500), "the recorder captured too little");

    QString shown;
    QString later;
    DialogDriver driver;
    driver.readmessage(&shown);
    driver.readmessage(&later);
    const auto opengate = [&] { QVERIFY(writefile(gate, QByteArray())); };
    bool acted = false;
    // Acts once the encoder runs, however the stop press waits for it.
    QTimer watch;
    // Polls from a timer because the stop press may itself wait for the encoder, so its return
    // cannot be relied on to come first.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!QFile::exists(started))
            return;
        watch.stop();
        acted = true;
        QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("转换中"));
        QVERIFY2(!find<QPushButton>("pushButton_32")->isEnabled() && !find<QPushButton>("pushButton_46")->isEnabled(),
                 "recording or import is offered for the sound being encoded");
        // Row 1 has its sound, so listening is offered there but recording is not while the
        // encoding runs.
        list("listWidget")->setCurrentRow(1);
        QVERIFY2(!find<QPushButton>("pushButton_32")->isEnabled() && find<QPushButton>("pushButton_34")->isEnabled(),
                 "while encoding, another row can be recorded or not listened to");
        list("listWidget")->setCurrentRow(0);
        QVERIFY2(!find<QPushButton>("pushButton_46")->isEnabled(), "import is offered again for the sound being encoded");
        if (how == "page") {
            // The sentence row loses its sound, so only the running encoding keeps its record
            // button off.
            QVERIFY(QFile::remove(material("s1.mp3")));
            find<QPushButton>("pushButton_22")->click();
            QCOMPARE(page(), 5);
            QVERIFY2(!find<QPushButton>("pushButton_155")->isEnabled(), "a recording can start while encoding");
            opengate();
        } else if (how == "close") {
            // The gate opens from a zero timer, once the close or the generation has started;
            // should it never fire, the script's own limit ends the wait after about 30 s.
            QTimer::singleShot(0, this, opengate);
            window->close();
            QVERIFY2(!window->isVisible(), "the window did not close");
            QVERIFY2(QFile::exists(material("w1.mp3")), "the close did not wait for the encoding");
        } else {
            QTimer::singleShot(0, this, opengate);
            find<QPushButton>("pushButton_wancheng_4")->click();
        }
    });
    watch.start(10);
    driver.start();
    find<QPushButton>("pushButton_32")->click();
    // The caption at 录音 means the encoding has ended; acted makes sure the checks above ran first.
    QTRY_VERIFY2_WITH_TIMEOUT(acted && find<QPushButton>("pushButton_32")->text() == QStringLiteral("录音"),
                              "the encoding did not end", 60000);
    if (how == "page")
        QVERIFY2(find<QPushButton>("pushButton_155")->isEnabled(), "recording is not offered after the encoding");
    if (how == "generate") {
        QCOMPARE(shown, QStringLiteral("教材已经在素材位置生成"));
        shown.clear();
        // The textbook holds both words, the encoded one included.
        QCOMPARE(textbook("book.zemBook").wordcount(), 2);
    }
    // The generation's message is cleared, so any other message fails here.
    QVERIFY2(shown.isEmpty() && later.isEmpty(), qPrintable("the author was told " + shown + later));
    QVERIFY2(soundcheck::seconds(material("w1.mp3")) > 0.3, "the stopped recording was not kept");
}

// An encoder that leaves a process outside its group, writing into the
// encoder's output after that was checked: the sound kept is a file no
// encoder process can write, and the output is gone.
void tst_authoring::escapedencoder()
{
    const QString gate = path("gate");
    const QString detached = path("detached");
    const QString written = path("written");
    const QString outputname = path("outputname");
    const QString mp3 = makemp3("tone.mp3", 1.3);
    QVERIFY(writefile(path("sources/noise"), soundcheck::noise(100000)));
    // The wait template polls for the file named by the given shell parameter, up to about 30 s.
    const QString wait = "i=0; while [ ! -e \"$%1\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done; ";
    // The encoder copies a real MP3 to its output and notes the output's name; the setsid child,
    // in a session of its own, holds the output open on descriptor 3, touches detached ($1), waits
    // for the gate ($0), then appends the noise ($2) and touches written ($3). The encoder exits
    // once detached exists.
    const QString lame = encoderscript(
        "for a; do t=$a; done\n"
        "cat '" + mp3 + "' > \"$t\"\n"
        "echo \"$t\" > '" + outputname + "'\n"
        "setsid sh -c ': > \"$1\"; " + wait.arg(0) + "cat \"$2\" >&3; : > \"$3\"' '" + gate + "' '" + detached + "' '"
        + path("sources/noise") + "' '" + written + "' 3>>\"$t\" &\n"
        "d='" + detached + "'; " + wait.arg("d"));
    QVERIFY(startproject(1, 0, lame));
    QVERIFY(click("pushButton_23"));
    QVERIFY(click("pushButton_32"));
    QVERIFY2(captured(300), "the recorder captured too little");
    QVERIFY(stoprecording("pushButton_32"));
    const QByteArray tone = readall(mp3);
    // The kept sound holds the encoder's MP3 bytes.
    QVERIFY2(readall(material("w1.mp3")) == tone, "the encoder's MP3 was not kept");
    QVERIFY(writefile(gate, QByteArray()));
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(written), "the escaped process did not write", 30000);
    // The escaped process has appended its noise to the output it held, and the kept sound must
    // still be the tone.
    const QByteArray kept = readall(material("w1.mp3"));
    QVERIFY2(kept == tone, qPrintable(QString("the kept MP3 went from %1 to %2 bytes").arg(tone.size()).arg(kept.size())));
    const QString output = QString::fromLocal8Bit(readall(outputname)).trimmed();
    // The encoder's output is removed after it was copied to the row's sound.
    QVERIFY2(!QFile::exists(output), qPrintable("the encoder's output was left: " + output));
}

// The material folder gone before the recording was converted: the message
// names the folder, not the encoder.
void tst_authoring::materialgone()
{
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    QVERIFY(click("pushButton_32"));
    QVERIFY2(captured(300), "the recorder captured too little");
    // The material folder is renamed away during the capture, so the encoding cannot be kept.
    QVERIFY(QDir().rename(path("material"), path("moved")));
    QString shown;
    DialogDriver driver;
    driver.readmessage(&shown);
    const bool stopped = stoprecording("pushButton_32", driver);
    // The folder is renamed back before the checks, so a failure does not leave the test without
    // it.
    QVERIFY(QDir().rename(path("moved"), path("material")));
    QVERIFY(stopped);
    QCOMPARE(shown, QStringLiteral("素材位置不存在：") + QDir::toNativeSeparators(path("material")));
}

// A raw file that cannot be written refuses the recording.
void tst_authoring::rawunwritable()
{
    // The raw capture file lies beside the test program; a folder at its path makes it unwritable.
    const QString raw = QCoreApplication::applicationDirPath() + "/temp.raw";
    QFile::remove(raw);
    QVERIFY2(QDir().mkpath(raw), "no folder in the raw file's place");
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    const QString shown = clickmessage("pushButton_32");
    // The folder is removed before the compare, so a failure leaves nothing at the raw file's
    // path.
    QDir(raw).removeRecursively();
    QCOMPARE(shown, QStringLiteral("无法写入录音文件") + QDir::toNativeSeparators(raw));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("录音"));
    QVERIFY(find<QPushButton>("pushButton_46")->isEnabled());
}

// Leaving the page drops the capture: no MP3, the button idle again.
void tst_authoring::pagechangestopsrecording()
{
    QVERIFY(startproject(0, 1));
    QVERIFY(click("pushButton_155"));
    QCOMPARE(find<QPushButton>("pushButton_155")->text(), QStringLiteral("停止"));
    QVERIFY2(captured(300), "the recorder captured too little");
    // Leaving for the word page drops the capture, and its button goes back to 录音.
    QVERIFY(click("pushButton_23"));
    QCOMPARE(find<QPushButton>("pushButton_155")->text(), QStringLiteral("录音"));
    QVERIFY(click("pushButton_22"));
    QVERIFY2(!QFile::exists(material("s1.mp3")), "the dropped capture became an MP3");
    QVERIFY(find<QPushButton>("pushButton_155")->isEnabled());
}

void tst_authoring::recordlate_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("notbefore");
    // The real capture program started 0.6 s late, then stopped: it must record without a message.
    QTest::newRow("capture started 0.6 s late") << "" << true << "" << 0;
    // A capture program that exits with the no-server code, refusing without a stop press.
    QTest::newRow("no sound server") << "exit " + QString::number(captureprotocol::NoServer) << false
                                     << QStringLiteral("声音服务没有运行，无法录音") << 0;
    // A capture that never runs, stopped by the press: no samples are recorded.
    QTest::newRow("stopped before the capture runs") << "exec sleep 600" << true << QStringLiteral("没有录到声音") << 0;
    // A capture that never runs and is never stopped: the recorder gives up, but not before 5000
    // ms.
    QTest::newRow("capture that never runs") << "exec sleep 600" << false << QStringLiteral("录音失败") << 5000;
}

// The record button says 停止 at once, whenever the capture program starts:
// one that starts late records without a message, and where the capture
// cannot record the message comes later, never before the capture's time is
// over, the button idle again.
void tst_authoring::recordlate()
{
    QFETCH(QString, capture);
    QFETCH(bool, stopped);
    QFETCH(QString, message);
    QFETCH(int, notbefore);
    QString program = path("sources/bin/bookmakercapture");
    // The empty row wraps the real capture program in a delay; the others replace it with a
    // script.
    if (capture.isEmpty())
        QVERIFY(QDir().mkpath(path("sources/bin")) && soundcheck::delayedprogram(program, CAPTURE_PROGRAM, 0.6));
    else
        program = script("bookmakercapture", capture);
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    auto *recorder = window->findChild<MRecord *>();
    recorder->setprogram(program);
    QPushButton *record = find<QPushButton>("pushButton_32");
    QString shown;
    DialogDriver driver;
    driver.readmessage(&shown);
    driver.start();
    // Pressed, where the thread gets there, past the first quarter of a
    // second of the steady clock and before its half: there a coarse timer of
    // 5 s ends 250 ms early.
    (void)QTest::qWaitFor([] {
        QElapsedTimer now;
        now.start();
        return now.msecsSinceReference() % 1000 / 250 == 1;
    }, 2000);
    QElapsedTimer pressed;
    pressed.start();
    qint64 said = -1;
    // The message shows at the capture's end.
    connect(recorder, &MRecord::finished, this, [&] { said = pressed.elapsed(); });
    // The gap measures the longest time the window's thread was held during the press and what
    // follows.
    const ThreadGap gap;
    record->click();
    QCOMPARE(record->text(), QStringLiteral("停止"));
    if (stopped && message.isEmpty())
        QVERIFY2(captured(500), "the recorder captured too little");
    if (stopped)
        record->click();
    QVERIFY2(QTest::qWaitFor([&] { return record->text() == QStringLiteral("录音") && (message.isEmpty() || driver.done()); },
                             60000),
             qPrintable("the recording did not end, or its message did not come: " + record->text()));
    QVERIFY2(gap.longest() < 500, qPrintable(QStringLiteral("the window was held %1 ms").arg(gap.longest())));
    QCOMPARE(shown, message);
    QVERIFY2(said >= notbefore, qPrintable(QStringLiteral("the message came %1 ms after the press").arg(said)));
    // An MP3 stays only where no message came.
    QVERIFY2(QFile::exists(material("w1.mp3")) == message.isEmpty(),
             message.isEmpty() ? "the recording was not kept" : "a recording that failed left an MP3");
    // With the row's sound in place, recording is no longer offered; after a failure it is.
    QVERIFY2(record->isEnabled() == !message.isEmpty(), "the sound buttons do not show the row's sound");
}

void tst_authoring::leftbeforecapture_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("page change") << "page";
    QTest::newRow("close") << "close";
}

// A page change or a close before the capture program runs drops the
// capture: the program is ended, so nothing records later, no message
// comes, no sound is left and the button is idle again.
void tst_authoring::leftbeforecapture()
{
    QFETCH(QString, how);
    const QString pidfile = path("capture.pid");
    const QString gate = path("gate");
    // Writes its pid, then waits for a gate before running the real capture program, so it counts
    // as a capture that has not run yet.
    const QString capture = script("bookmakercapture", "echo $$ > '" + pidfile + "'\nwhile [ ! -e '" + gate
                                                           + "' ]; do sleep 0.01; done\nexec '" CAPTURE_PROGRAM "'");
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    window->findChild<MRecord *>()->setprogram(capture);
    QVERIFY(click("pushButton_32"));
    QTRY_VERIFY2(QFileInfo(pidfile).size() > 0, "the capture program did not start");
    if (how == "page") {
        QVERIFY(click("pushButton_22"));
        QVERIFY(click("pushButton_23"));
    } else {
        DialogDriver none;
        QVERIFY2(closewindow(none), "the close asked something");
        QVERIFY2(!window->isVisible(), "the window did not close");
    }
    // The capture program ended when the page changed or the window closed, before the gate.
    QVERIFY2(ended(readall(pidfile).trimmed()), "the capture program still runs");
    // Opening the gate now shows nothing more happens: the program it would run has already ended.
    QVERIFY(writefile(gate, QByteArray()));
    QVERIFY2(window->recorder().name().isEmpty(), "the recorder still waits for its capture");
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("录音"));
    QVERIFY2(find<QPushButton>("pushButton_32")->isEnabled(), "recording is not offered again");
    const QStringList sounds = QDir(path("material")).entryList({"*.mp3"}, QDir::Files);
    QVERIFY2(sounds.isEmpty(), qPrintable("a dropped capture left " + sounds.join(", ")));
}

void tst_authoring::lastsamples_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    QTest::newRow("close") << "close" << "";
    QTest::newRow("change of material folder") << "folder" << "";
    QTest::newRow("generation") << "generate" << QStringLiteral("教材已经在素材位置生成");
}

// A close, a change of material folder or a generation while a stopped
// recording still waits for its last samples: it keeps what arrived.
void tst_authoring::lastsamples()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    const QString sent = path("sent");
    // A quarter second of silence in 50 ms pieces, slower than real time,
    // then nothing more.
    const QString capture = script("bookmakercapture",
                                   "printf 'running\\npcm 8000 2 16 signed little\\n'\n"
                                   "for i in 1 2 3 4 5; do head -c 1600 /dev/zero; sleep 0.1; done\n"
                                   ": > '" + sent + "'\nexec sleep 600");
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    window->findChild<MRecord *>()->setprogram(capture);
    QVERIFY(click("pushButton_32"));
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(sent), "the capture sent no samples", 10000);
    // The stop comes after all samples were sent, while the recorder still waits for the capture's
    // end.
    QVERIFY(click("pushButton_32"));
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("转换中"));
    QString shown;
    DialogDriver driver;
    if (!message.isEmpty())
        driver.readmessage(&shown);
    if (how == "close") {
        QVERIFY(closewindow(driver));
    } else if (how == "folder") {
        QVERIFY(click("pushButton_28"));
        // The folder change is cancelled; it must still wait for the stopped capture's samples.
        answerchooser(driver, QString());
        QVERIFY(run("pushButton_genggaisucai", driver));
    } else {
        QVERIFY(run("pushButton_wancheng_4", driver));
    }
    // The MP3 decodes, so the samples that arrived before the close, folder change or generation
    // were kept.
    QVERIFY2(soundcheck::seconds(material("w1.mp3")) > 0, "the recording still being read was lost");
    QCOMPARE(shown, message);
}

// A sound copied into the material folder after its row was chosen is not
// recorded over, and the row shows it.
void tst_authoring::copiedsound()
{
    QVERIFY(startproject(1, 0));
    QVERIFY(click("pushButton_23"));
    QVERIFY2(find<QPushButton>("pushButton_32")->isEnabled(), "recording is not offered for a row without sound");
    QVERIFY(QFile::copy(makemp3("tone.mp3"), material("w1.mp3")));
    QVERIFY(click("pushButton_32"));
    // The press found the copied sound and left the caption at 录音 without starting a capture.
    QCOMPARE(find<QPushButton>("pushButton_32")->text(), QStringLiteral("录音"));
    QVERIFY2(window->recorder().name().isEmpty(), "a recording started over the copied sound");
    QVERIFY2(!find<QPushButton>("pushButton_32")->isEnabled() && !find<QPushButton>("pushButton_46")->isEnabled(),
             "recording or import is still offered for the row");
    QVERIFY2(find<QPushButton>("pushButton_34")->isEnabled() && find<QPushButton>("pushButton_35")->isEnabled(),
             "listening and deleting are not offered for the row");
    QVERIFY2(readall(material("w1.mp3")) == readall(path("sources/tone.mp3")), "the copied sound was changed");
}

void tst_authoring::missingsound()
{
    QVERIFY(startproject(2, 3));
    for (const char *name : {"w1.mp3", "w2.mp3", "s1.mp3", "s2.mp3"})
        QVERIFY(QFile::copy(makemp3("tone.mp3"), material(name)) || QFile::exists(material(name)));
    QFile::remove(material("w2.mp3"));
    // The first missing sound in word order is named.
    QCOMPARE(clickmessage("pushButton_wancheng_5"), QStringLiteral("声音文件缺失： w2.mp3"));
    QVERIFY(QFile::copy(path("sources/tone.mp3"), material("w2.mp3")));
    // Three sentences were imported but only two have sounds, so s3.mp3 is named next.
    QCOMPARE(clickmessage("pushButton_wancheng_5"), QStringLiteral("声音文件缺失： s3.mp3"));
    QVERIFY2(!QFile::exists(material("book.zemBook")) && !QFile::exists(material("rand.zemBook")),
             "a textbook was written without its sounds");
    QCOMPARE(page(), 5);
}

// A sound file swapped for a pipe just before it is opened, to be copied in
// or listened to, is not waited on: nothing is copied, nothing plays.
void tst_authoring::swappedsound()
{
    QVERIFY(startproject(2, 0));
    list("listWidget")->setCurrentRow(0);
    const QString chosen = makemp3("tone.mp3");
    {
        // PipeOnOpen puts a pipe at the path when it is opened, counting openings and whether an
        // open waited for a writer.
        const PipeOnOpen pipe(chosen);
        DialogDriver copy;
        answerchooser(copy, chosen);
        QVERIFY(run("pushButton_46", copy));
        QVERIFY2(pipe.openings() > 0, "the chosen file was not opened");
        QVERIFY2(pipe.waited() == 0, "the copy waited on the pipe for a writer");
    }
    // No sound was copied from the pipe.
    QVERIFY2(!QFileInfo::exists(material("w1.mp3")), "a pipe was copied in as the sound");
    QVERIFY(QFile::copy(makemp3("listened.mp3"), material("w2.mp3")));
    list("listWidget")->setCurrentRow(1);
    // The sound being listened to is swapped the same way.
    const PipeOnOpen pipe(material("w2.mp3"));
    QVERIFY(click("pushButton_34"));
    QVERIFY2(pipe.openings() > 0, "the sound was not opened");
    QVERIFY2(pipe.waited() == 0, "listening waited on the pipe for a writer");
}

// A folder with a finished textbook is never generated into again.
void tst_authoring::generatedonce()
{
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton_22"));
    MBook other;
    // Both textbooks exist, so the folder is finished and the generation below is refused.
    QVERIFY(other.write(material("rand.zemBook"), true) && other.write(material("book.zemBook"), true));
    const QByteArray before = readall(material("rand.zemBook"));
    QCOMPARE(clickmessage("pushButton_wancheng_5"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    QCOMPARE(readall(material("rand.zemBook")), before);
    QCOMPARE(readall(material("book.zemBook")), before);

    // With both textbooks removed, the same project generates.
    QVERIFY(QFile::remove(material("rand.zemBook")) && QFile::remove(material("book.zemBook")));
    QCOMPARE(clickmessage("pushButton_wancheng_5"), QStringLiteral("教材已经在素材位置生成"));
    QCOMPARE(page(), 0);
    QCOMPARE(textbook("book.zemBook").wordcount(), 0);
}

void tst_authoring::danglingtextbook_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rand.zemBook") << "rand.zemBook";
    QTest::newRow("book.zemBook") << "book.zemBook";
}

// A link at a textbook's name makes the folder finished though it leads
// nowhere: the generation is refused, and nothing is written where it leads.
void tst_authoring::danglingtextbook()
{
    QFETCH(QString, name);
    QVERIFY(startproject(1, 0));
    // Word 1 has its sound, so nothing but the link can stop the generation.
    QVERIFY(writefile(material("w1.mp3"), QByteArray()));
    QVERIFY(QFile::link(path("sources/" + name), material(name)));
    QCOMPARE(clickmessage("pushButton_wancheng_4"), QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
    const QStringList written = QDir(path("sources")).entryList({"*.zemBook"}, QDir::Files | QDir::Hidden);
    QVERIFY2(written.isEmpty(), qPrintable("the generation wrote " + written.join(' ') + " where the link leads"));
    QVERIFY2(!QFile::exists(material("rand.zemBook")) && !QFile::exists(material("book.zemBook")),
             "a textbook was written beside the link");
}

// A textbook that cannot be written is reported, and no half is left.
void tst_authoring::failedwrite()
{
    QVERIFY(startproject(0, 0));
    QVERIFY(click("pushButton_2"));
    // Without the material folder, the textbook cannot be written.
    QVERIFY(QDir(path("material")).removeRecursively());
    QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材文件写入失败，没有生成教材"));
    // A failed generation stays on the display page instead of going to page 0.
    QCOMPARE(page(), 1);
    QVERIFY(!QFile::exists(material("rand.zemBook")));
}

void tst_authoring::importgenerates_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<QString>("message");
    QTest::newRow("room for the stored pictures")
        << qint64(6 * Widget::StoredPictureBytes + (64 << 10)) << QString();
    // 16 KiB of room is too little for the pictures, so the import is refused.
    QTest::newRow("room for the project alone")
        << qint64(16 << 10) << QStringLiteral("单词太多，项目文件装不下，无法导入");
}

// Words whose project leaves no room for the pictures generation stores are
// refused; those taken are generated, and the project saved after that.
void tst_authoring::importgenerates()
{
    QFETCH(qint64, room);
    QFETCH(QString, message);
    start();
    QVERIFY(click("pushButton_shengchengxiangmu"));
    MBook empty;
    QVERIFY(empty.readproject(material("book.pro")));
    // The words that fill the project up to room bytes below its ceiling, each with an empty
    // sound.
    const QList<QStringList> items = fillbelowceiling(empty, room);
    QByteArray file;
    for (const QStringList &item : items)
        file += (item.at(0) + "\n" + item.at(1) + "\n" + item.at(2) + "\n").toUtf8();
    QVERIFY(writefile(path("sources/words.txt"), file));
    QVERIFY(click("pushButton_23"));
    QString shown;
    {
        DialogDriver driver;
        answerchooser(driver, path("sources/words.txt"));
        driver.readmessage(&shown);
        textbookfixture::run(window.data(), "pushButton_37", driver);
    }
    QCOMPARE(shown, message);
    if (!message.isEmpty()) {
        QVERIFY2(list("listWidget")->count() == 0, "refused words are listed");
        return;
    }
    QCOMPARE(list("listWidget")->count(), items.size());
    QCOMPARE(clickmessage("pushButton_wancheng_4"), QStringLiteral("教材已经在素材位置生成"));
    QCOMPARE(textbook("rand.zemBook").wordcount(), items.size());
    QCOMPARE(textbook("book.zemBook").word(0), items.first());
    QVERIFY2(!textbook("book.zemBook").getshowpic5().isEmpty(), "the textbook holds no pictures");
    QString unsaved;
    {
        DialogDriver closing;
        closing.readmessage(&unsaved);
        closewindow(closing);
    }
    // Closing after the generation must not say anything, so the project saved without complaint.
    QVERIFY2(unsaved.isEmpty(), qPrintable("closing after generation said: " + unsaved));
    QVERIFY2(!window->isVisible(), "the window stayed open");
}

// A generation that fails leaves the record as it was: the project still
// saves on closing, without the pictures and date the generation put in.
void tst_authoring::failedgenerationsaves()
{
    MBook project;
    project.setdate(QDate(2025, 6, 7));
    project.setinfo(QStringList() << "full" << "" << "" << "" << "" << "");
    // The five display texts are set as three empty strings each so that the saved project can
    // equal this one.
    project.setshowtext1(QStringList() << "" << "" << "");
    project.setshowtext2(QStringList() << "" << "" << "");
    project.setshowtext3(QStringList() << "" << "" << "");
    project.setshowtext4(QStringList() << "" << "" << "");
    project.setshowtext5(QStringList() << "" << "" << "");
    // Too little room for the five stored display pictures.
    project.replacewords(fillbelowceiling(project, 1000));
    QVERIFY2(project.write(material("book.pro"), false), "the starting project was not written");
    start();
    QVERIFY(click("pushButton_2"));
    QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材文件写入失败，没有生成教材"));
    QVERIFY(!QFile::exists(material("rand.zemBook")) && !QFile::exists(material("book.zemBook")));
    QString unsaved;
    {
        DialogDriver closing;
        closing.readmessage(&unsaved);
        // Answers no to any question closing might ask; the check below requires that no message
        // came.
        answerinput(closing, "no");
        closewindow(closing);
    }
    QVERIFY2(unsaved.isEmpty(), qPrintable("closing after the failed generation said: " + unsaved));
    MBook saved;
    QVERIFY2(saved.readproject(material("book.pro")), "the project no longer reads");
    // The saved project equals the one written before start: the failed generation put nothing
    // into the record.
    QVERIFY2(saved == project, "the failed generation changed the record");
}

void tst_authoring::pendingedits_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("generation") << "generate";
    QTest::newRow("folder change") << "folder";
    QTest::newRow("window closed") << "close";
}

// Edits still in the fields reach the files.
void tst_authoring::pendingedits()
{
    QFETCH(QString, how);
    QVERIFY(startproject(1, 1));
    QVERIFY(QFile::copy(makemp3("tone.mp3"), material("w1.mp3")));
    QVERIFY(QFile::copy(path("sources/tone.mp3"), material("s1.mp3")));
    QVERIFY(click("pushButton_23"));
    // The edits stay in the fields without their store buttons, on four pages.
    find<QLineEdit>("lineEdit_2")->setText("pending meaning");
    QVERIFY(click("pushButton_22"));
    find<QLineEdit>("lineEdit_3")->setText("pending translation");
    QVERIFY(click("pushButton_2"));
    find<QLineEdit>("lineEdit_shuoming_2")->setText("pending display");
    QVERIFY(click("pushButton"));
    find<QLineEdit>("lineEdit_jiaocaimingcheng")->setText("pending title");

    MBook book;
    if (how == "generate") {
        QVERIFY(click("pushButton_2"));
        QCOMPARE(clickmessage("pushButton_wancheng_3"), QStringLiteral("教材已经在素材位置生成"));
        book = textbook("book.zemBook");
    } else if (how == "folder") {
        // The chooser is cancelled, but the change still saves the project first.
        DialogDriver cancel;
        answerchooser(cancel, QString());
        QVERIFY(run("pushButton_genggaisucai", cancel));
        QVERIFY(book.readproject(material("book.pro")));
    } else {
        book = savedproject();
    }
    QCOMPARE(book.word(0).value(2), QString("pending meaning"));
    QCOMPARE(book.sentence(0).value(1), QString("pending translation"));
    QCOMPARE(book.showtext1().value(0), QString("pending display"));
    QCOMPARE(book.getinfo().value(0), QString("pending title"));
}

// The fixture's textbook folder is adopted by the learner's data core.
void tst_authoring::fixtureadopts()
{
    QVERIFY2(textbookfixture::generate(path("fixture"), 4, 3), "the fixture made no textbook");
    MUser user;
    QVERIFY2(user.adoptbook(path("fixture/rand.zemBook")), "rand.zemBook cannot be adopted");
    QCOMPARE(user.wordcount(), 4);
    QCOMPARE(user.bookinfo().value(0), QString("Fixture book"));
    QCOMPARE(user.lessonitems(0), QList<int>() << 0 << 1 << 2);
    for (int p = 0; p < 4; ++p) {
        const QStringList item = user.item(p);
        // Items hold seven fields when their word has a sentence and four when it has none.
        QVERIFY2(item.size() == 4 || item.size() == 7, qPrintable("wrong item " + item.join('|')));
        QVERIFY2(soundcheck::seconds(path("fixture/" + item.at(3))) > 0.2, qPrintable(item.at(3) + " does not decode"));
    }
    MUser natural;
    QVERIFY(natural.adoptbook(path("fixture/book.zemBook")));
    QCOMPARE(natural.item(3).mid(0, 4), QStringList() << "word4" << QStringLiteral("[wæd]") << QStringLiteral("词4") << "w4.mp3");
    QCOMPARE(natural.item(0).mid(4), QStringList() << "Sentence 1." << QStringLiteral("句子1") << "s1.mp3");
}

// The fixture as a program, as tests of other programs run it.
void tst_authoring::maketextbookprogram()
{
    QProcess maker;
    // The maketextbook program is given the folder, the word count and the sentence count.
    maker.start(MAKETEXTBOOK, QStringList() << path("made") << "2" << "1");
    QVERIFY2(maker.waitForFinished(120000), "maketextbook did not end");
    QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0,
             qPrintable("maketextbook failed: " + maker.readAllStandardOutput()));
    MUser user;
    QVERIFY2(user.adoptbook(path("made/book.zemBook")), "the made textbook cannot be adopted");
    QCOMPARE(user.item(0), QStringList() << "word1" << QStringLiteral("[wæd]") << QStringLiteral("词1") << "w1.mp3"
                                         << "Sentence 1." << QStringLiteral("句子1") << "s1.mp3");
    QVERIFY2(QFile::exists(path("made/w2.mp3")) && QFile::exists(path("made/s1.mp3")), "sounds are missing");
}

QTEST_MAIN(tst_authoring)
#include "tst_authoring.moc"
