// The bookmaker window's life cycle: construction, destruction, painting.

#include "widget.h"
#include "ui_widget.h"

#include "dialogframe.h"
#include "drawstretched.h"
#include "mb_dialog.h"
#include "paintblack.h"
#include "scenepicture.h"
#include "screenfit.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

// Setup runs in a fixed order: fitscreen sets scale and fontsize before makescenes and showmessage
// read them, and setpictures loads defaultpicture before makescenes shows it in each page's
// picture box.
Widget::Widget(QWidget *parent, const QString &bannerhost, const QString &bannerfolder)
    : QWidget(parent)
    , ui(new Ui::Widget)
    , projectOpen(false)
    , finishedBookHere(false)
    , coverscene(nullptr)
    , thumbscenes()
    , showscene(nullptr)
    , scale(1.0f)
    , fontsize(8)
    , banner(this, bannerhost, bannerfolder)
    , pagescenes()
    , curpage(-1)
    , currow(-1)
{
    DialogFrame::setbookmaker(true);
    ui->setupUi(this);
    // setpictures reads the stacked widget's size after this call to stretch the body picture.
    fitscreen();
    initbtn();
    setstarttexts();
    limititemfields();
    setpictures();
    makescenes();
    connectviews();
    connect(&record, &MRecord::finished, this, &Widget::captureended);
    connect(&encoder, &MyThread::ended, this, &Widget::encodingended);

    // The page change records page 0, so leaving it stores the title block
    // from the first departure on.
    ui->stackedWidget->setCurrentIndex(0);
    record.setpath(QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("temp.raw"));
    readsettings();
    loadproject();
    clearui();
    ui->dateEdit->setDate(clock.now().date());
    // Set back to -1 whatever readsettings, loadproject or clearui left in it.
    currow = -1;

    // Covers the screen also where no window manager takes the full-screen hint.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    showFullScreen();
}

// Settings are written first, while ui and its widgets still exist.
Widget::~Widget()
{
    writesettings();
    delete coverscene;
    for (QGraphicsScene *scene : thumbscenes)
        delete scene;
    delete showscene;
    // The page scenes have this window as parent, but deleting them here removes them from its
    // children, so QObject cleanup does not delete them again; the other scenes have no parent and
    // are freed only here.
    for (QGraphicsScene *scene : pagescenes)
        delete scene;
    delete ui;
}

void Widget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The window's own painting comes first, and paintblack draws over it.
    paintblack(this);
}

void Widget::fitscreen()
{
    // scale and fontsize feed each later scaled size, such as the page picture boxes in makescenes
    // and the message dialogs in showmessage.
    const ScreenFit fit = ScreenFit::fit(ui->stackedWidget);
    scale = fit.scale;
    fontsize = fit.fontsize;
    // Every page's banner frame has the size of the first.
    banner.setshown(ui->frame_13->size());
}

// The texts the form leaves as placeholders, and the phonetic key map.
void Widget::setstarttexts()
{
    // These four labels start empty, while label_xuanzeyinbiao shows an empty pair of brackets.
    for (QLabel *label : {ui->label_xuanzedanci, ui->label_xuanzeciyi, ui->label_guanlianjuzi,
                          ui->label_guanlianjuyi})
        label->clear();
    ui->label_xuanzeyinbiao->setText(QStringLiteral("[]"));

    // Thirteen labels, each given a one-character text built from the code point paired with it.
    const QList<QPair<QLabel *, ushort>> keys = {
        {ui->label_126, 0x00E6}, {ui->label_108, 0x00F0}, {ui->label_134, 0x014B},
        {ui->label_130, 0x0254}, {ui->label_124, 0x0259}, {ui->label_122, 0x025B},
        {ui->label_120, 0x0283}, {ui->label_123, 0x028C}, {ui->label_131, 0x0292},
        {ui->label_128, 0x03B8}, {ui->label_129, 0x0251}, {ui->label_114, 0x02CC},
        {ui->label_127, 0x02C8},
    };
    for (const auto &key : keys)
        key.first->setText(QString(QChar(key.second)));
}

void Widget::setpictures()
{
    // The body picture is stretched to the stacked widget's size at this point, after fitscreen
    // has run.
    ui->stackedWidget->setpixmap(stretchedpicture(QStringLiteral(":/body.jpg"), ui->stackedWidget->size()));
    // Each listed frame gets the picture of its row; several frames can share one file.
    const QList<QPair<QString, QList<QFrameEx *>>> frames = {
        {QStringLiteral(":/b1.png"), {ui->frame}},
        {QStringLiteral(":/b2.png"), {ui->frame_2}},
        {QStringLiteral(":/b3.png"), {ui->frame_3}},
        {QStringLiteral(":/b4.png"), {ui->frame_8, ui->frame_18}},
        {QStringLiteral(":/b5.png"), {ui->frame_15}},
        {QStringLiteral(":/top.png"), {ui->frame_4, ui->frame_5, ui->frame_6, ui->frame_7, ui->frame_9, ui->frame_17}},
        {QStringLiteral(":/one.jpg"), {ui->frame_12, ui->frame_10, ui->frame_13, ui->frame_11, ui->frame_14, ui->frame_16}},
    };
    for (const auto &set : frames) {
        for (QFrameEx *frame : set.second)
            frame->setpicture(set.first);
    }
    defaultpicture.load(QStringLiteral(":/default.jpg"));
}

// The scenes of the title picture and the display infos are shown by the
// content pages; each page's own picture box shows the default picture.
void Widget::makescenes()
{
    coverscene = new QGraphicsScene;
    for (QGraphicsScene *&scene : thumbscenes)
        scene = new QGraphicsScene;
    showscene = new QGraphicsScene;

    // Six views, one for each slot of pagescenes, which i indexes directly.
    const QList<QGraphicsView *> views = {ui->graphicsView_13, ui->graphicsView_11, ui->graphicsView_12,
                                          ui->graphicsView_10, ui->graphicsView_14, ui->graphicsView_15};
    for (int i = 0; i < views.size(); ++i) {
        // Parented to the window, unlike the cover, thumbnail and show scenes made above.
        pagescenes[i] = new QGraphicsScene(this);
        showinscene(pagescenes[i], views.at(i), defaultpicture, DialogFrame::scaled(scale, 200),
                    DialogFrame::scaled(scale, 150));
    }
}

// A click on a thumbnail shows its display info.
void Widget::connectviews()
{
    // Five thumbnail views, each tied to its own click slot.
    const QList<QPair<QGraphicsViewEx *, void (Widget::*)()>> clicks = {
        {ui->graphicsView_2, &Widget::graphicsviewclick1},
        {ui->graphicsView_3, &Widget::graphicsviewclick2},
        {ui->graphicsView_4, &Widget::graphicsviewclick3},
        {ui->graphicsView_5, &Widget::graphicsviewclick4},
        {ui->graphicsView_6, &Widget::graphicsviewclick5},
    };
    for (const auto &click : clicks)
        connect(click.first, &QGraphicsViewEx::click, this, click.second);
}

void Widget::showmessage(const QString &text)
{
    // The window's scale and fontsize are passed along so the message is sized like the fitted
    // window.
    mb_Dialog::showtext(this, text, scale, fontsize);
}
