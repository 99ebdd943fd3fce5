#include "dayplanner/ClockPanel.h"

#include "common/CaptionFit.h"
#include "common/ControlFactory.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "dayplanner/ClockRules.h"
#include "platform/Platform.h"

#include <QPushButton>
#include <QTimer>

namespace quillo {

namespace {
constexpr int kClockLeft = 5355;
constexpr int kClockTop = 105;
constexpr int kClockWidth = 1350;
constexpr int kClockHeight = 495;
constexpr int kRingingWidth = 1000;  // leaves room for the alarm icon
constexpr int kSilencedWidth = 1365; // what the button gets back once the alarm is turned off
constexpr int kCaptionPoints = 12;
constexpr int kSmallestPoints = 6;
} // namespace

ClockPanel::ClockPanel(QWidget* strip, QObject* parent)
    : QObject(parent),
      Command5(ControlFactory::make<QPushButton>(strip, QStringLiteral("Command5"),
                                                 {kClockLeft, kClockTop, kClockWidth, kClockHeight})),
      aclock(ControlFactory::make<PictureBox>(strip, QStringLiteral("aclock"), {6360, 120, 360, 480})),
      Timer1(new QTimer(this)), beepPacer_(new QTimer(this)) {
    setClockWidth(kClockWidth);
    connect(Command5, &QPushButton::clicked, this, &ClockPanel::Command5_Click);

    aclock->setPicture(QPixmap(QStringLiteral(":/aclock.png")));
    aclock->hide();
    aclock->actAsButton(QStringLiteral("Turn off the alarm"));
    connect(aclock, &PictureBox::clicked, this, &ClockPanel::aclock_Click);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, &ClockPanel::Timer1_Timer);

    beepPacer_->setInterval(kBeepMs);
    connect(beepPacer_, &QTimer::timeout, this, &ClockPanel::beepOnce);
}

void ClockPanel::start() {
    showTime();
    Timer1->start();
}

QString ClockPanel::caption() const {
    return Command5->text();
}

bool ClockPanel::aclockVisible() const {
    return !aclock->isHidden();
}

void ClockPanel::showTime() {
    Command5->setText(ClockRules::caption(clock().now().time()));
    fitCaption();
}

// The clock reads in 12 points; only where this desktop's font would clip the time (the narrow
// button of a ringing alarm, mostly) does it step down until the time fits.
void ClockPanel::fitCaption() {
    CaptionFit::fitToWidth(*Command5, kCaptionPoints, kSmallestPoints);
}

void ClockPanel::Timer1_Timer() {
    showTime();
    const QString shown = caption();
    if (shown == ClockRules::kJumpCaption)
        emit afternoonJump();
    // Any tick on another date rolls over, so a week left running or a machine that slept through
    // midnight still ends up on today's plan. The day is taken at once so one date rolls over once.
    const QDate today = clock().today();
    if (planDay_.isValid() && today != planDay_) {
        planDay_ = today;
        emit rollOverDue();
    }
    if (ClockRules::alarmMatches(shown, AlarmText))
        ring();
}

void ClockPanel::setClockWidth(int twips) {
    placeByTwips(*Command5, kClockLeft, kClockTop, twips, kClockHeight);
    fitCaption();
}

void ClockPanel::ring() {
    setClockWidth(kRingingWidth);
    aclock->show();
    // Every tick of the alarm's minute rings again; a ring still sounding starts its 72 over
    // instead of queueing more.
    pendingBeeps_ = kBeepRounds * kBeepsPerRound;
    beepPacer_->start();
}

void ClockPanel::beepOnce() {
    if (pendingBeeps_ <= 0) {
        beepPacer_->stop();
        return;
    }
    beeper().beep();
    if (--pendingBeeps_ == 0)
        beepPacer_->stop();
}

void ClockPanel::flushBeeps() {
    while (isRinging())
        beepOnce();
}

void ClockPanel::aclock_Click() {
    aclock->hide();
    AlarmText.clear();
    setClockWidth(kSilencedWidth);
    pendingBeeps_ = 0;
    beepPacer_->stop();
}

QString ClockPanel::askAlarm(const QString& prompt) {
    return dialogs().inputBox(prompt, ClockRules::kAlarmTitle, AlarmText);
}

// A malformed alarm gets the format message and one more question, whose answer is taken as it is.
void ClockPanel::recheckAlarm(bool valid) {
    if (valid)
        return;
    dialogs().messageBox(ClockRules::kAlarmFormatMessage);
    AlarmText = askAlarm(ClockRules::kAlarmPromptAgain);
}

void ClockPanel::Command5_Click() {
    AlarmText = askAlarm(ClockRules::kAlarmPrompt);
    recheckAlarm(ClockRules::hourValid(AlarmText));
    recheckAlarm(ClockRules::minuteValid(AlarmText));
}

} // namespace quillo
