// Each row's sound: copied in from an MP3 file or recorded through the
// microphone and encoded by the outside encoder lame.

#include "widget.h"
#include "ui_widget.h"

#include "fd_dialog.h"
#include "lameencoder.h"
#include "mp3file.h"
#include "openregular.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStorageInfo>

namespace {
const QString Idle = QStringLiteral("录音");
const QString Recording = QStringLiteral("停止");
const QString Encoding = QStringLiteral("转换中");
const QString Unconverted = QStringLiteral("lame没能把录音转换成MP3文件");
// How long a close lets a stopped capture wait for its last samples.
const int LastSamplesWait = 1000;

// Why an encoding of size bytes did not become the sound at target: its
// folder or its disk where they are at fault, else the encoder.
QString unsaved(const QString &target, qint64 size)
{
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("素材位置不存在：") + QDir::toNativeSeparators(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("无法写入录音文件") + QDir::toNativeSeparators(target);
    if (QStorageInfo(folder.filePath()).bytesAvailable() <= size)
        return QStringLiteral("磁盘已满，无法写入录音文件") + QDir::toNativeSeparators(target);
    return Unconverted;
}

// Copies the regular file at from to a new file at to, written whole before
// it is put in place; nothing that lies at to, not even a link, is replaced.
bool copynew(const QString &from, const QString &to)
{
    QFile source;
    if (QFileInfo(to).isSymLink() || !openregular(source, from))
        return false;
    SaveFile copy(to);
    return copy.write([&source](QDataStream &out) {
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError)
            out.setStatus(QDataStream::WriteFailed);
        out.writeRawData(bytes.constData(), bytes.size());
    }) && copy.commitnew();
}
} // namespace

// The record button's caption tells whether its page records.
const MRecord &Widget::recorder() const
{
    return record;
}

bool Widget::isrecording(bool words) const
{
    return itempage(words).record->text() == Recording;
}

void Widget::findlame()
{
    if (!lamepath.isEmpty() && !QFile::exists(lamepath))
        lamepath.clear();
    if (!lamepath.isEmpty())
        return;
    QString chosen;
    fd_Dialog chooser(this);
    chooser.path = lastfolder;
    chooser.showfile = false;
    chooser.setext(QStringLiteral("*"));
    chooser.settitle(QStringLiteral("Zivozedozar（素材）：请选择lame所在的文件夹"));
    chooser.result = &chosen;
    chooser.showdlg(scale, fontsize);
    if (chosen.isEmpty()) {
        showmessage(QStringLiteral("需要使用lame才能录音"));
        return;
    }
    lamepath = lameencoder::infolder(chosen);
    if (lamepath.isEmpty())
        showmessage(QStringLiteral("所选位置没有lame,将无法录音"));
}

// Starts a capture for the current row, or stops the running one; once it
// has ended, it is encoded into the MP3 file of the row it was started on.
// A sound copied in since the row was chosen is not recorded over.
void Widget::recordsound(bool words)
{
    const ItemPage page = itempage(words);
    if (converting())
        return;
    if (record.name().isEmpty()) {
        const int row = page.list->currentRow();
        if (row < 0)
            return;
        if (QFile::exists(soundfile(words, row))) {
            updatesoundbuttons(words);
            return;
        }
        findlame();
        if (lamepath.isEmpty())
            return;
        if (!record.start(soundfile(words, row))) {
            showmessage(record.error());
            return;
        }
        page.record->setText(Recording);
        updatesoundbuttons(words);
        return;
    }
    encodingtarget = record.name();
    page.record->setText(Encoding);
    updatesoundbuttons(true);
    updatesoundbuttons(false);
    record.stop();
}

// A capture that could not record ends while its button says 停止; a stopped
// one while it says 转换中.
void Widget::captureended(bool captured)
{
    if (!captured) {
        recordingended(record.error());
        return;
    }
    findlame();
    if (lamepath.isEmpty()) {
        recordingended(QString());
        return;
    }
    encode();
}

// Runs the encoder on the capture while the window goes on; the record button
// says so meanwhile. The encoder writes a file of its own, and only a checked
// copy of it becomes the row's sound, one that no encoder process can still
// write. Nothing else records, imports or generates while it runs.
void Widget::encode()
{
    const QString output = encoder.makeoutput();
    if (output.isEmpty()) {
        recordingended(Unconverted);
        return;
    }
    encoder.setcmd(lamepath, record.encoderargs(output));
    encoder.start();
}

void Widget::encodingended(bool succeeded)
{
    const bool kept = succeeded && mp3file::keep(encoder.output(), encodingtarget);
    recordingended(kept ? QString() : unsaved(encodingtarget, QFileInfo(encoder.output()).size()));
}

void Widget::recordingended(const QString &message)
{
    const bool words = itempage(true).record->text() != Idle;
    encodingtarget.clear();
    itempage(words).record->setText(Idle);
    updatesoundbuttons(true);
    updatesoundbuttons(false);
    if (!message.isEmpty())
        showmessage(message);
}

bool Widget::converting() const
{
    return record.stopping() || encoder.running();
}

// Lets a stopped capture take its last samples, as long as a close can wait,
// and the encoding end, or its time-out kill it, with the window showing
// that it converts and taking no input.
void Widget::finishencoding()
{
    if (!converting())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    record.finish(LastSamplesWait);
    encoder.wait();
    QGuiApplication::restoreOverrideCursor();
}

// An existing sound file is never overwritten.
void Widget::importsound(bool words)
{
    QString chosen;
    fd_Dialog chooser(this);
    chooser.path = lastfolder;
    chooser.showfile = true;
    chooser.setext(QStringLiteral("mp3"));
    chooser.result = &chosen;
    chooser.showdlg(scale, fontsize);
    const int row = itempage(words).list->currentRow();
    if (chosen.isEmpty() || row < 0)
        return;
    copynew(chosen, soundfile(words, row));
    updatesoundbuttons(words);
}

void Widget::on_pushButton_32_clicked()
{
    recordsound(true);
}

void Widget::on_pushButton_155_clicked()
{
    recordsound(false);
}

void Widget::on_pushButton_46_clicked()
{
    importsound(true);
}

void Widget::on_pushButton_156_clicked()
{
    importsound(false);
}
