/*
 * Builds a whole diary entry in memory and hands it to DataFile in one append, so the heading and
 * its slot lines go out together.
 */
#include "dayplanner/DiaryFile.h"

#include "calendar/ScheduleTimes.h"
#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

namespace quillo {

const QString DiaryFile::kFileName = QStringLiteral("dpdiary.txt");

FileResult DiaryFile::appendEntry(const QDate& day, const SlotTexts& daySlots) {
    const QString lineEnd = QStringLiteral("\r\n");
    QString entry = QStringLiteral("DIARY FOR: ") + day.toString(QStringLiteral("MM-dd-yyyy")) + lineEnd;
    // A day without any filled slot still gets its heading.
    for (int s = 0; s < kScheduleSlots; ++s)
        if (!daySlots[s].isEmpty())
            // Each slot stays on its one line whatever reached it.
            entry += ScheduleTimes::label(s) + QStringLiteral("---") +
                     QuotedFieldWriter::sanitize(daySlots[s]) + lineEnd;
    return DataFile::append(kFileName, TextCodec::encode(entry));
}

FileResult DiaryFile::createIfMissing() {
    if (DataFile::exists(kFileName))
        return FileResult::success();
    // Appending no bytes is enough to bring the file into being; an existing diary has already
    // returned above.
    return DataFile::append(kFileName, {});
}

} // namespace quillo
