/*
 * Collects a new user's name, password, avatar and user-file path, and on confirmation fills the
 * caller's list with five entries. setlist() must come before showdlg(): it takes the start folder
 * from the list, empties the list and keeps the pointer for the answers. The preview goes through
 * showavatar(), which changes avatar only when the picture loads. The confirm button checks the
 * fields, lets the user choose a file, probes it with iswritable() and asks before overwriting an
 * existing one. Closing the dialog any other way leaves the list empty.
 */
#include "newdialog.h"
#include "ui_newdialog.h"

#include "dialogframe.h"
#include "fd_dialog.h"
#include "inputdlg.h"
#include "mb_dialog.h"
#include "readpicture.h"
#include "scenepicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const QString DefaultAvatar = QStringLiteral(":/default.jpg");

newDialog::newDialog(QWidget *parent)
    : SkinDialog(parent)
    , ui(new Ui::newDialog)
    , scene(new QGraphicsScene)
    , avatar(DefaultAvatar)
{
    ui->setupUi(this);
    DialogFrame::prepare(this);
}

newDialog::~newDialog()
{
    // The scene is made without a parent, so it is deleted here by hand.
    delete scene;
    delete ui;
}

void newDialog::setlist(QStringList *list)
{
    // A single entry is taken as the start folder, and any other size, including empty, falls back
    // to the home folder. Emptying the list here is what makes a dialog closed without confirming
    // leave size 0.
    folder = list->size() == 1 ? list->first() : QDir::homePath();
    list->clear();
    output = list;
}

void newDialog::showdlg(float scale, int fontsize)
{
    fitdlg(scale, fontsize);
    showavatar(avatar);
    rundlg(ui->frame, QStringLiteral(":/newdlg.png"));
}

// The preview shows the avatar; it is rebuilt only when the avatar changes.
void newDialog::showavatar(const QString &path)
{
    // The preview box is 200 x 150 scaled by the dialog's scale, and the picture is read to fit
    // it.
    const QSize shown(DialogFrame::scaled(scale, 200), DialogFrame::scaled(scale, 150));
    bool toolarge = false;
    const QPixmap picture = readpicture(path, ChosenPictureLimits, shown, &toolarge);
    if (picture.isNull()) {
        showmessage(refusedpicture(path, toolarge));
        return;
    }
    avatar = path;
    showinscene(scene, ui->graphicsView, picture, shown.width(), shown.height());
}

void newDialog::showmessage(const QString &text)
{
    mb_Dialog::showtext(this, text, scale, fontsize);
}

void newDialog::on_pushButton_5_clicked()
{
    showavatar(DefaultAvatar);
}

void newDialog::on_pushButton_4_clicked()
{
    // Only jpg files are offered; a cancelled choice returns empty and leaves the avatar
    // unchanged.
    const QString chosen = fd_Dialog::choosefile(this, folder, QStringLiteral("jpg"), false,
                                                 QStringLiteral("请选择图片文件作为头像(*.jpg)"), scale, fontsize);
    if (!chosen.isEmpty())
        showavatar(chosen);
}

// Tells whether the user file can be written without touching an existing
// file's contents; a probe file made for a missing one is removed again. It
// is opened without waiting: a pipe at the name, read or not, is no user file.
bool newDialog::iswritable(const QString &path) const
{
    // Whether the file existed is sampled before the open, because O_CREAT makes it; only a probe
    // that this call created is removed afterwards.
    const bool existed = QFileInfo::exists(path);
    // O_APPEND without O_TRUNC, and nothing written, leaves an existing file's bytes as they were.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    struct stat opened;
    const bool regular = fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(descriptor);
    if (!existed && regular)
        QFile::remove(path);
    return regular;
}

void newDialog::on_pushButton_clicked()
{
    const QString name = ui->lineEdit->text().trimmed();
    if (name.isEmpty()) {
        showmessage(QStringLiteral("请输入用户姓名"));
        return;
    }
    // Unlike the name, the password is not trimmed, so leading and trailing spaces are part of it.
    if (ui->lineEdit_2->text().isEmpty()) {
        showmessage(QStringLiteral("请输入用户密码"));
        return;
    }
    if (ui->lineEdit_2->text() != ui->lineEdit_3->text()) {
        showmessage(QStringLiteral("两次输入的密码不一致"));
        return;
    }
    const QString chosen = fd_Dialog::choosefile(this, folder, QStringLiteral("zbu"), true,
                                                 QStringLiteral("请选择用户文件(*.zbu),或者点击“新建文件”圆形按钮"),
                                                 scale, fontsize);
    // A cancelled file choice ends here, with the dialog still open and nothing output.
    if (chosen.isEmpty())
        return;
    // The folder is remembered even when the file is then refused, so the next chooser opens
    // there.
    folder = QFileInfo(chosen).absolutePath();
    if (!iswritable(chosen)) {
        showmessage(QStringLiteral("文件名错误，或者不可写"));
        return;
    }
    // Another learner's file and progress are replaced only on request.
    if (QFileInfo::exists(chosen)
        && !inputDlg::confirm(this, QStringLiteral("输入“ok”将覆盖该用户文件及其学习记录"), scale, fontsize))
        return;
    // output is null if setlist() was never called, and then the answers are not passed on.
    if (output) {
        output->clear();
        *output << name << ui->lineEdit_2->text() << avatar << chosen << folder;
    }
    close();
}

void newDialog::on_pushButton_2_clicked()
{
    close();
}
