// Creating a new user into one of the six login slots.

#include "widget.h"
#include "ui_widget.h"

#include "newdialog.h"
#include "readpicture.h"
#include "scenepicture.h"

#include <QBuffer>

// The avatar is stored at 200 x 150 whatever the window's scale.
static QByteArray avatarbytes(const QPixmap &picture)
{
    // The bytes are written into the array through a QBuffer; whether the JPEG save succeeded is
    // not checked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return bytes;
}

void Widget::createuser(int k)
{
    // The list carries the chooser's start folder in and, on confirmation, five answers out; any
    // other size is taken as a cancelled dialog.
    QStringList output{defaultpath};
    newDialog dialog(this);
    dialog.setlist(&output);
    dialog.showdlg(scale, fontsize);
    if (output.size() != 5)
        return;

    // The record is emptied before it is filled, so the new user's file starts from a cleared
    // record.
    user.clearprogress();
    user.reset();
    user.setname(output.at(0));
    user.setpassword(output.at(1));
    // The picture is read within 200 x 150 and then scaled to exactly that size, whatever the
    // window's scale.
    const QPixmap picture = scalepixmap(readpicture(output.at(2), ChosenPictureLimits, QSize(200, 150)), 200, 150);
    user.setavatar(avatarbytes(picture));
    // The slot, its path and the default folder change only after the file has been saved, so a
    // failed save leaves the slots as they were.
    if (!user.save(output.at(3))) {
        showmessage(QStringLiteral("用户信息无法保存"));
        user.clearprogress();
        return;
    }
    showslotuser(k, picture, output.at(0));
    usrdefault = k;
    usrpaths[k] = output.at(3);
    defaultpath = output.at(4);
}

void Widget::on_pushButton_5_clicked()
{
    createuser(0);
}

void Widget::on_pushButton_8_clicked()
{
    createuser(1);
}

void Widget::on_pushButton_11_clicked()
{
    createuser(2);
}

void Widget::on_pushButton_14_clicked()
{
    createuser(3);
}

void Widget::on_pushButton_87_clicked()
{
    createuser(4);
}

void Widget::on_pushButton_90_clicked()
{
    createuser(5);
}
