#pragma once

#include "calendar/DaySlots.h"

#include <QDate>
#include <QObject>

namespace quillo {

// Today's schedule, which the Day Planner and the Appointment Calendar both show. Its texts are the
// shared `TodaySlots`; this model tells each window what the other one changed, so that neither
// calls the other. It lives as long as the program, outside both windows.
class TodaySchedule : public QObject {
    Q_OBJECT

public:
    static TodaySchedule& instance();

    // The Day Planner's plan day; invalid while no Day Planner holds a plan.
    QDate planDay() const { return planDay_; }
    void setPlanDay(const QDate& day) { planDay_ = day; }

    // What the store holds for the plan day, as far as the two windows wrote it.
    const SlotTexts& stored() const { return TodayLoaded; }
    // Takes what a window wrote or read as what the store holds, and tells the other window.
    void setStored(const SlotTexts& stored);
    // The same without telling anyone: a plan day read afresh.
    void resetStored(const SlotTexts& stored) { TodayLoaded = stored; }

    // A slot of `TodaySlots` changed in the Day Planner's rows.
    void slotEdited(int slot) { emit slotChanged(slot); }
    // `TodaySlots` or `TopSlot` changed elsewhere: the Day Planner's rows show them again.
    void showRows() { emit rowsChanged(); }
    // The plan day ends (the clock passed midnight): a calendar showing it writes its edits first.
    void endPlanDay() { emit planDayEnding(); }

    // Back to the state at program start, for the shared-state reset.
    void reset();

signals:
    void slotChanged(int slot);
    void storedChanged();
    void rowsChanged();
    void planDayEnding();

private:
    QDate planDay_;
    SlotTexts TodayLoaded; // today's texts as the store holds them
};

} // namespace quillo
