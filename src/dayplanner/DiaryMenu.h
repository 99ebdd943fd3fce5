#pragma once

#include "calendar/DaySlots.h"
#include "common/FileResult.h"

#include <QDate>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace quillo {

// The Day Planner's Diary menu: whether a save also appends the day's schedule to the diary (never,
// always or after a question), and the entry that opens the diary in the word processor.
class DiaryMenu : public QObject {
    Q_OBJECT

public:
    static constexpr qint16 kNoDiary = 0;
    static constexpr qint16 kAlwaysSave = 1;
    static constexpr qint16 kPromptToSave = 2;

    DiaryMenu(QMenuBar* bar, QObject* parent = nullptr);

    QMenu* menu() const { return menu_; }

    qint16 mode() const { return DiaryMode; }
    // Puts the check mark on the entry of the mode; an unknown mode counts as no diary.
    void setMode(qint16 mode);

    void nodiary_Click() { setMode(kNoDiary); }
    void always_Click() { setMode(kAlwaysSave); }
    void prompt_Click() { setMode(kPromptToSave); }
    void viewd_Click();

    // The save's last step: appends the day's entry as the mode says. A failed write is the save's
    // failure, so the result goes back to the window's save message.
    FileResult runDiaryStep(const QDate& planDay, const SlotTexts& daySlots);

    QAction* nodiary; // "&No diary"
    QAction* always;  // "&Always save diary"
    QAction* prompt;  // "&Prompt to save"
    QAction* viewd;   // "&View (Print, Edit)"

private:
    QAction* addModeEntry(const char* name, const QString& caption, qint16 mode);

    QMenu* menu_;
    qint16 DiaryMode = kNoDiary;
};

} // namespace quillo
