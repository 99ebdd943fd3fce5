#include "crystalball/CrystalBallWindow.h"

#include "app/WindowRegistry.h"
#include "common/ColorTable.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "crystalball/CrystalBallSayings.h"
#include "dayplanner/DayPlannerWindow.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillo {

namespace {

const QString kInstructionsCaption = QStringLiteral("&Instructions");
const QString kPutAwayCaption = QStringLiteral("&Put Away");
constexpr int kBottomRowTop = 6420;

QString draw(const QStringList& table) {
    return table.value(CrystalBallSayings::drawNumber(randomSource().unit(), int(table.size())) - 1);
}

void setColours(QWidget* widget, QPalette::ColorRole role, int background) {
    QPalette palette = widget->palette();
    palette.setColor(role, standardColor(background));
    palette.setColor(QPalette::WindowText, standardColor(kBlack));
    palette.setColor(QPalette::Text, standardColor(kBlack));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

CrystalBallWindow::CrystalBallWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("COOK"));
    setWindowTitle(QStringLiteral("Crystal Ball"));
    setColours(this, QPalette::Window, kBlue);
    // Tall enough for the bottom row of buttons when no window manager maximizes it.
    setMinimumSize(twipsToPixels(9600), twipsToPixels(kBottomRowTop + 375 + 60));

    cokiepan = new PictureBox(this);
    cokiepan->setObjectName(QStringLiteral("cokiepan"));
    cokiepan->setBackColor(standardColor(kBlue));
    cokiepan->setPicture(QPixmap(QStringLiteral(":/crystalball/crystalball.png")));
    connect(cokiepan, &PictureBox::clicked, this, &CrystalBallWindow::cokiepan_Click);

    Label1 = new QLabel(cokiepan);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    setColours(Label1, QPalette::Window, kLightCyan);
    QFont twelve = Label1->font();
    twelve.setPointSize(12);
    Label1->setFont(twelve);
    placeByTwips(*Label1, 3795, 3765, 3105, 1155);
    Label1->hide();

    cookietxt = new QPlainTextEdit(cokiepan);
    cookietxt->setObjectName(QStringLiteral("cookietxt"));
    cookietxt->setReadOnly(true);
    cookietxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColours(cookietxt, QPalette::Base, kLightCyan);
    placeByTwips(*cookietxt, 1785, 1920, 6000, 5085);
    cookietxt->hide();

    const auto makeButton = [this](const QString& name, const QString& caption, int left, int top, int width,
                                   void (CrystalBallWindow::*onClick)()) {
        auto* made = new QPushButton(caption, cokiepan);
        made->setObjectName(name);
        made->setAutoDefault(false);
        placeByTwips(*made, left, top, width, 375);
        connect(made, &QPushButton::clicked, this, onClick);
        return made;
    };
    insbut = makeButton(QStringLiteral("insbut"), kInstructionsCaption, 15, 1485, 1500,
                        &CrystalBallWindow::insbut_Click);

    IDEAPIC = new PictureBox(cokiepan);
    IDEAPIC->setObjectName(QStringLiteral("IDEAPIC"));
    IDEAPIC->setBackColor(standardColor(kYellow));
    IDEAPIC->setPicture(QPixmap(QStringLiteral(":/crystalball/idea.png")));
    IDEAPIC->setToolTip(QStringLiteral("An idea"));
    placeByTwips(*IDEAPIC, 8730, 1755, 720, 720);
    connect(IDEAPIC, &PictureBox::clicked, this, &CrystalBallWindow::IDEAPIC_Click);

    flashbar = makeButton(QStringLiteral("flashbar"), QStringLiteral("Click here to billboard this message,"),
                          120, kBottomRowTop, 3675, &CrystalBallWindow::flashbar_Click);
    flashbar->hide();
    nothanks = makeButton(QStringLiteral("nothanks"), QStringLiteral("Return to Da&y Plan"), 3900,
                          kBottomRowTop, 2040, &CrystalBallWindow::nothanks_Click);
    AGAINS = makeButton(QStringLiteral("AGAINS"), QStringLiteral("Gaze &Again"), 6045, kBottomRowTop, 1620,
                        &CrystalBallWindow::AGAINS_Click);
    opencook = makeButton(QStringLiteral("opencook"), QStringLiteral("&Gaze"), 7770, kBottomRowTop, 1620,
                          &CrystalBallWindow::opencook_Click);
    for (QPushButton* bottom : {flashbar, nothanks, AGAINS, opencook}) {
        QFont font = bottom->font();
        font.setPointSizeF(9.75);
        bottom->setFont(font);
    }
}

bool CrystalBallWindow::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    cookietxt->setPlainText(CrystalBallSayings::instructions());
    return true;
}

void CrystalBallWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    cokiepan->setGeometry(rect());
}

QString CrystalBallWindow::message() const {
    return message_;
}

bool CrystalBallWindow::instructionsOpen() const {
    return insbut->text() == kPutAwayCaption;
}

void CrystalBallWindow::showMessage(const QString& text) {
    message_ = text;
    Label1->setText(text);
    Label1->show();
}

void CrystalBallWindow::opencook_Click() {
    if (instructionsOpen()) {
        insbut_Click();
        return;
    }
    showMessage(draw(CrystalBallSayings::answers()));
    flashbar->show();
}

void CrystalBallWindow::cokiepan_Click() {
    opencook_Click();
}

void CrystalBallWindow::AGAINS_Click() {
    Label1->hide();
}

void CrystalBallWindow::IDEAPIC_Click() {
    showMessage(draw(CrystalBallSayings::ideas()));
}

void CrystalBallWindow::insbut_Click() {
    if (instructionsOpen()) {
        insbut->setText(kInstructionsCaption);
        cookietxt->hide();
        return;
    }
    insbut->setText(kPutAwayCaption);
    QFont twelve = cookietxt->font();
    twelve.setPointSize(12);
    cookietxt->setFont(twelve);
    cookietxt->show();
    cookietxt->raise();
}

void CrystalBallWindow::flashbar_Click() {
    if (auto* dayPlanner = WindowRegistry::loaded<DayPlannerWindow>())
        dayPlanner->setTitle(message_);
}

void CrystalBallWindow::nothanks_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
