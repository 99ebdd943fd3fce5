#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class QPushButton;
class QTimer;
class QWidget;

namespace quillo {

class PictureBox;

// The clock on the Day Planner's top strip: the time button that also sets the alarm, the alarm
// icon and the 9-second tick that drives the clock, the 1:01 PM jump, the roll-over and the alarm.
// The window owns the plan, so the panel only says when the jump and the roll-over are due. Its
// controls are found by their object names ("Command5", "aclock", "Timer1").
class ClockPanel : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 9000;
    static constexpr int kBeepRounds = 12;
    static constexpr int kBeepsPerRound = 6;
    static constexpr int kBeepMs = 100; // 72 beeps take 7.2 s, less than a tick

    ClockPanel(QWidget* strip, QObject* parent = nullptr);

    // Starts the tick and shows the time at once rather than a blank button for the first 9 seconds.
    void start();

    // The day the window's plan was loaded for; a tick on any other date asks for the roll-over.
    void setPlanDay(const QDate& day) { planDay_ = day; }
    QDate planDay() const { return planDay_; }

    QString caption() const;
    bool isRinging() const { return pendingBeeps_ > 0; }
    bool aclockVisible() const;
    // Sounds the beeps of the current ring now instead of at their pace.
    void flushBeeps();

    void Timer1_Timer();
    void Command5_Click();
    void aclock_Click();

    // The alarm time as typed ("7:30 am"); empty = no alarm.
    QString alarmText() const { return AlarmText; }
    void setAlarmText(const QString& text) { AlarmText = text; }

signals:
    // The caption reads " 1:01 pm": the schedule is to show the afternoon.
    void afternoonJump();
    // The date is no longer the plan's day: the window saves, reloads and calls setPlanDay.
    void rollOverDue();

private:
    QPushButton* Command5; // the clock display; clicking it sets the alarm
    PictureBox* aclock;    // the alarm icon, shown while the alarm has gone off
    QTimer* Timer1;        // the clock tick
    QString AlarmText;     // the alarm time as typed; empty = no alarm

    void showTime();
    void fitCaption();
    void setClockWidth(int twips);
    void ring();
    void beepOnce();
    QString askAlarm(const QString& prompt);
    void recheckAlarm(bool valid);

    QTimer* beepPacer_;
    int pendingBeeps_ = 0;
    QDate planDay_;
};

} // namespace quillo
