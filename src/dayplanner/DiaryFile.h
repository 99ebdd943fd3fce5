#pragma once

#include "calendar/DaySlots.h"
#include "common/FileResult.h"

#include <QDate>

namespace quillo {

// dpdiary.txt, the work record: plain text, CR LF, only ever appended to. An entry is the heading
// "DIARY FOR: mm-dd-yyyy" and one line per non-empty half-hour slot, its time text, "---" and the text.
class DiaryFile {
public:
    static const QString kFileName;

    // Appends one entry for the given day (the day the plan was loaded for, so a save just after
    // midnight still files the schedule under its own day). A missing file is created.
    static FileResult appendEntry(const QDate& day, const SlotTexts& daySlots);
    // An empty diary where there is none yet, so that the word processor has a file to open.
    static FileResult createIfMissing();
};

} // namespace quillo
