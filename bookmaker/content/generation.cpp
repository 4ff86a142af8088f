// Generating the finished textbook: every sound present, the pictures as
// 400x300 JPEG bytes, the date, then rand.zemBook (random order) and
// book.zemBook (natural order) in the material folder.

#include "widget.h"
#include "ui_widget.h"

#include "openregular.h"
#include "saveleftovers.h"
#include "scenepicture.h"
#include "writefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QString RandomFile = QStringLiteral("rand.zemBook");
const QString NaturalFile = QStringLiteral("book.zemBook");

// Whether anything lies at path, a link that leads nowhere too.
bool taken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.isSymLink() || entry.exists();
}

// Whether path names a regular file of its own, not a link nor a file with
// another name, holding bytes and nothing after them. It is opened once and
// read from that descriptor.
bool holdsonly(const QString &path, const QByteArray &bytes)
{
    QFile file;
    struct stat info;
    return openregular(file, path, O_NOFOLLOW) && fstat(file.handle(), &info) == 0 && info.st_nlink == 1
        && file.size() == bytes.size() && file.read(bytes.size() + 1) == bytes;
}

QByteArray jpegbytes(const QPixmap &picture)
{
    QByteArray bytes;
    const QPixmap scaled = scalepixmap(picture, Widget::StoredPicture.width(), Widget::StoredPicture.height());
    if (scaled.isNull())
        return bytes;
    // Only the pixels are stored: the texts or colour profile a picture file
    // brings along could make them any size.
    const QImage image = scaled.toImage();
    QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    pixels.setColorTable(image.colorTable());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, "jpg");
    buffer.close();
    return bytes;
}
} // namespace

bool Widget::storedpicture(const QString &path, QByteArray &bytes)
{
    bool toolarge = false;
    bytes = jpegbytes(picturefile(path, &toolarge));
    if (!bytes.isEmpty())
        return true;
    refusepicture(path, toolarge);
    return false;
}

bool Widget::checksounds()
{
    QStringList names;
    for (int i = 0; i < book.wordcount(); ++i)
        names.append(book.word(i).value(3));
    for (int j = 0; j < book.sentcount(); ++j)
        names.append(book.sentence(j).value(2));
    for (const QString &name : names) {
        if (!name.isEmpty() && !QFile::exists(materialfile(name))) {
            showmessage(QStringLiteral("声音文件缺失： ") + name);
            return false;
        }
    }
    return true;
}

// Learners' user files may name either textbook file, so a folder holding
// one of them is finished and nothing in it is touched.
bool Widget::finishedbook() const
{
    return taken(materialfile(RandomFile)) || taken(materialfile(NaturalFile));
}

// Either textbook alone would close the folder for editing: both are written
// under temporaries and put in place only when both are whole, book.zemBook
// last. What an interrupted generation leaves is finished, or removed from a
// folder without a textbook, at the next opening, once nothing writes it
// (removegenerationleftovers).
bool Widget::writetextbooks()
{
    SaveFile random(materialfile(RandomFile));
    SaveFile natural(materialfile(NaturalFile));
    // The files take their targets when made: with nothing at either name
    // after that, neither leads elsewhere.
    if (finishedbook())
        return false;
    book.setorder(true);
    const bool randomwritten = book.write(random, true);
    book.setorder(false);
    if (!randomwritten || !book.write(natural, true) || !random.commit())
        return false;
    if (natural.commit())
        return true;
    QFile::remove(materialfile(RandomFile));
    return false;
}

// A kill between the two renames leaves rand.zemBook alone, with the
// book.zemBook of the same generation still under its temporary. When one
// holds exactly what a generation writes as book.zemBook for that
// rand.zemBook, that is written in its place. The save removes the other
// temporaries of ended saves of book.zemBook, as every save does, and that
// one once book.zemBook is in place: a failed write leaves it.
void Widget::finishgeneration() const
{
    MBook random;
    if (!random.readbook(materialfile(RandomFile)) || random.getordermode() != 1)
        return;
    random.setorder(false);
    const QByteArray natural = random.encoded(true);
    const QStringList temporaries = endedsaves(materialfile(NaturalFile));
    const auto matched = std::find_if(temporaries.cbegin(), temporaries.cend(),
                                      [&natural](const QString &temporary) { return holdsonly(temporary, natural); });
    if (matched == temporaries.cend())
        return;
    SaveFile file(materialfile(NaturalFile));
    file.keepuntilcommit(*matched);
    if (random.write(file, true))
        file.commitnew();
}

// No generation runs in a finished folder: apart from what finishgeneration
// takes, the temporaries there are no leftovers of one, and may be the
// author's files. They stay.
void Widget::removegenerationleftovers() const
{
    const QFileInfo random(materialfile(RandomFile));
    if (random.isFile() && !random.isSymLink() && !taken(materialfile(NaturalFile)))
        finishgeneration();
    if (finishedbook())
        return;
    removesaveleftovers(materialfile(RandomFile));
    removesaveleftovers(materialfile(NaturalFile));
}

void Widget::generate()
{
    // A second generation would give the learners' progress a new order.
    if (finishedbook()) {
        showmessage(QStringLiteral("为防止当前位置的教材被破坏，放弃任务"));
        return;
    }
    finishencoding();
    storeedits();
    // A generation that fails leaves the record as the project holds it, so
    // that it can still be saved.
    const MBook edited = book;
    auto restore = qScopeGuard([this, &edited] { book = edited; });
    // Learning positions are word indexes for the sound check.
    if (book.getordermode() != 0)
        book.setorder(false);
    if (!checksounds())
        return;
    // Makes sure the title block holds six strings.
    book.getinfo();
    const QString cover = ui->label_tupianweizhi->text();
    const QStringList showpaths = {book.showtext1().at(2), book.showtext2().at(2), book.showtext3().at(2),
                                   book.showtext4().at(2), book.showtext5().at(2)};
    QByteArray coverbytes;
    QByteArray pictures[5];
    if (!cover.isEmpty() && !storedpicture(cover, coverbytes))
        return;
    for (int k = 0; k < 5; ++k) {
        if (!storedpicture(showpaths.at(k), pictures[k]))
            return;
    }
    if (!cover.isEmpty())
        book.setinfopic(coverbytes);
    book.setshowpic1(pictures[0]);
    book.setshowpic2(pictures[1]);
    book.setshowpic3(pictures[2]);
    book.setshowpic4(pictures[3]);
    book.setshowpic5(pictures[4]);
    book.setdate(ui->dateEdit->date());

    if (!writetextbooks()) {
        showmessage(QStringLiteral("教材文件写入失败，没有生成教材"));
        return;
    }
    restore.dismiss();
    showmessage(QStringLiteral("教材已经在素材位置生成"));
    saveproject();
    ui->stackedWidget->setCurrentIndex(0);
}

void Widget::on_pushButton_wancheng_clicked()
{
    generate();
}

void Widget::on_pushButton_wancheng_2_clicked()
{
    generate();
}

void Widget::on_pushButton_wancheng_3_clicked()
{
    generate();
}

void Widget::on_pushButton_wancheng_4_clicked()
{
    generate();
}

void Widget::on_pushButton_wancheng_5_clicked()
{
    generate();
}
