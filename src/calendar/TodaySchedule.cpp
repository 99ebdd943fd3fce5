/*
 * Keeps the one shared schedule model; setStored saves the texts before signalling, so listeners
 * read the new ones.
 */
#include "calendar/TodaySchedule.h"

namespace quillo {

TodaySchedule& TodaySchedule::instance() {
    static TodaySchedule schedule;
    return schedule;
}

void TodaySchedule::setStored(const SlotTexts& stored) {
    TodayLoaded = stored;
    emit storedChanged();
}

void TodaySchedule::reset() {
    planDay_ = QDate();
    TodayLoaded.fill(QString());
}

} // namespace quillo
