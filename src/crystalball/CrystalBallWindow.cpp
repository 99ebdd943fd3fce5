/*
 * Builds the Crystal Ball window and runs its small cycle: a gaze or a click on the idea icon
 * draws a saying, showMessage keeps it in message_ and shows it in the ball, and the billboard
 * button hands message_ to the Day Planner. While the instructions are open, a gaze puts them away
 * instead of drawing. Whether they are open is not kept in a field but read from the caption of
 * insbut.
 */
#include "crystalball/CrystalBallWindow.h"

#include "app/ModuleLinks.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/PictureBox.h"
#include "common/TabMovesFocus.h"
#include "common/Twips.h"
#include "crystalball/CrystalBallSayings.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillo {

namespace {

// These two captions also carry state: instructionsOpen compares the button's text with the second
// one, so the button must be given exactly these strings.
const QString kInstructionsCaption = QStringLiteral("&Instructions");
const QString kPutAwayCaption = QStringLiteral("&Put Away");
constexpr int kBottomRowTop = 6420;

// drawNumber counts from 1 and the list from 0, hence the - 1. The last draw isn't remembered, so
// the same saying can come up twice running.
QString draw(const QStringList& table) {
    return table.value(CrystalBallSayings::drawNumber(randomSource().unit(), int(table.size())) - 1);
}

// Black text on a standard colour.
void setColours(QWidget& widget, int background) {
    ControlColors::setBackColor(widget, background);
    ControlColors::setForeColor(widget, standardColor(kBlack));
}

} // namespace

CrystalBallWindow::CrystalBallWindow(QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("COOK"));
    setWindowTitle(QStringLiteral("Crystal Ball"));
    ControlColors::setBackColor(*this, kBlue);
    // Tall enough for the bottom row of buttons when no window manager maximizes it.
    setMinimumSize(twipsToPixels(9600), twipsToPixels(kBottomRowTop + 375 + 60));

    cokiepan = ControlFactory::make<PictureBox>(this, QStringLiteral("cokiepan"), {0, 0, 9600, 6645});
    cokiepan->setBackColor(standardColor(kBlue));
    cokiepan->setPicture(QPixmap(QStringLiteral(":/crystalball/crystalball.png")));
    connect(cokiepan, &PictureBox::clicked, this, &CrystalBallWindow::cokiepan_Click);

    Label1 = ControlFactory::make<QLabel>(cokiepan, QStringLiteral("Label1"), {3795, 3765, 3105, 1155});
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    setColours(*Label1, kLightCyan);
    QFont twelve = Label1->font();
    twelve.setPointSize(12);
    Label1->setFont(twelve);
    Label1->hide();

    cookietxt =
        ControlFactory::make<QPlainTextEdit>(cokiepan, QStringLiteral("cookietxt"), {1785, 1920, 6000, 5085});
    cookietxt->setReadOnly(true);
    TabMovesFocus::install(cookietxt, TabMovesFocus::CtrlTab::DoesNothing);
    cookietxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setColours(*cookietxt, kLightCyan);
    cookietxt->hide();
    AccessibleNames::name(cookietxt, QStringLiteral("Crystal Ball text"));

    // The parent passed in decides what a button moves and stacks with: insbut lies on the ball's
    // picture, the bottom row on the window itself.
    const auto makeButton = [this](QWidget* parent, const QString& name, const QString& caption,
                                   const TwipsRect& place, void (CrystalBallWindow::*onClick)()) {
        auto* made = ControlFactory::make<QPushButton>(parent, name, place, caption);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, onClick);
        return made;
    };
    insbut = makeButton(cokiepan, QStringLiteral("insbut"), kInstructionsCaption, {15, 1485, 1500, 375},
                        &CrystalBallWindow::insbut_Click);

    IDEAPIC = ControlFactory::make<PictureBox>(cokiepan, QStringLiteral("IDEAPIC"), {8730, 1755, 720, 720});
    IDEAPIC->setBackColor(standardColor(kYellow));
    IDEAPIC->setPicture(QPixmap(QStringLiteral(":/crystalball/idea.png")));
    IDEAPIC->setToolTip(QStringLiteral("An idea"));
    IDEAPIC->actAsButton(QStringLiteral("Show an idea"));
    connect(IDEAPIC, &PictureBox::clicked, this, &CrystalBallWindow::IDEAPIC_Click);

    // The bottom row stands on the window above the ball's picture, so the instructions never cover it.
    flashbar =
        makeButton(this, QStringLiteral("flashbar"), QStringLiteral("Click here to billboard this message,"),
                   {120, kBottomRowTop, 3675, 375}, &CrystalBallWindow::flashbar_Click);
    // Stays hidden until the first gaze; an idea alone doesn't bring it up.
    flashbar->hide();
    nothanks = makeButton(this, QStringLiteral("nothanks"), QStringLiteral("Return to Da&y Plan"),
                          {3900, kBottomRowTop, 2040, 375}, &CrystalBallWindow::nothanks_Click);
    AGAINS = makeButton(this, QStringLiteral("AGAINS"), QStringLiteral("Gaze &Again"),
                        {6045, kBottomRowTop, 1620, 375}, &CrystalBallWindow::AGAINS_Click);
    opencook = makeButton(this, QStringLiteral("opencook"), QStringLiteral("&Gaze"),
                          {7770, kBottomRowTop, 1620, 375}, &CrystalBallWindow::opencook_Click);
    for (QPushButton* bottom : {flashbar, nothanks, AGAINS, opencook}) {
        QFont font = bottom->font();
        font.setPointSizeF(9.75);
        bottom->setFont(font);
    }
}

CrystalBallWindow::Load CrystalBallWindow::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // The text is filled in while the box is still hidden; insbut_Click only has to show and hide
    // it.
    cookietxt->setPlainText(CrystalBallSayings::instructions());
    return Load::GoOn;
}

void CrystalBallWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Stretches only the picture panel over the whole window. The controls on it keep their
    // places, and the bottom row, created after the panel, stays above it.
    cokiepan->setGeometry(rect());
}

QString CrystalBallWindow::message() const {
    return message_;
}

bool CrystalBallWindow::instructionsOpen() const {
    return insbut->text() == kPutAwayCaption;
}

// Sets message_ and the label together, so the billboard gets the text the ball last showed.
void CrystalBallWindow::showMessage(const QString& text) {
    message_ = text;
    Label1->setText(text);
    Label1->show();
}

void CrystalBallWindow::opencook_Click() {
    // Returning early leaves message_ and the label as they were; it takes a second click to draw
    // an answer.
    if (instructionsOpen()) {
        insbut_Click();
        return;
    }
    showMessage(draw(CrystalBallSayings::answers()));
    // Nothing here hides the button again, so from now on it also serves ideas drawn later.
    flashbar->show();
}

void CrystalBallWindow::cokiepan_Click() {
    opencook_Click();
}

void CrystalBallWindow::AGAINS_Click() {
    // Only the label goes: message_ keeps its text, so the billboard button still works until the
    // next draw replaces it.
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
    // The new caption is what marks the instructions as open, so it has to change together with
    // the box's visibility.
    insbut->setText(kPutAwayCaption);
    QFont twelve = cookietxt->font();
    twelve.setPointSize(12);
    cookietxt->setFont(twelve);
    cookietxt->show();
    // Puts the box above its siblings on the picture, among them a message in Label1, which lies
    // inside its area (3795 to 6900 twips across, within 1785 to 7785).
    cookietxt->raise();
}

void CrystalBallWindow::flashbar_Click() {
    // The message goes over unchanged, so a two-line idea takes its line break along.
    ModuleLinks::setDayPlannerTitle(message_);
}

void CrystalBallWindow::nothanks_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
