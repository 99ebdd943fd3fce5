#pragma once

#include "calendar/DaySlots.h"
#include "common/FileResult.h"

#include <QString>

#include <vector>

namespace quillo {

// One line of the journal: the text of a slot of a day.
struct AppointmentLine {
    int day = 0; // day number
    int slot = 0;
    QString text;
};

// The appointment store `apcal.dat`: a journal of slot assignments to which saving appends and
// from which a reader takes, for each slot of a day, the text of the last line for that day and
// slot. Every operation opens the file, does its work and closes it again; a missing file is an
// empty store. A malformed line (torn, hand-edited, slot outside 0-33) is skipped and counted,
// and every good line around it still counts.
class AppointmentStore {
public:
    static constexpr auto kFileName = "apcal.dat";
    static constexpr int kPrintedSlots = 26; // the printout shows the slots 7:00 AM to 7:30 PM

    // How a window records its days: the slots it owns (0 to slotCount - 1) and the text that
    // records a slot the user emptied.
    struct DayWriting {
        int slotCount = kSlotCount;
        QString erasedText;

        // Slots 0-33; an erased line is marked by a single blank.
        static DayWriting monthView() { return {kSlotCount, QStringLiteral(" ")}; }
        // Slots 0-29; an emptied slot is recorded with the empty text.
        static DayWriting dayPlanner() { return {kScheduleSlots, QString()}; }
    };

    // Damaged when lines were skipped because they could not be read; Unreadable when the file
    // exists but could not be read to its end.
    struct ReadReport : ReadOutcome {
        qint64 malformedLines = 0;
    };
    struct DayRead : ReadReport {
        SlotTexts texts; // as read: both the current and the loaded texts of the day
        // Whether any line named the slot; a reminder line with an empty text still counts.
        std::array<bool, kSlotCount> present{};
    };
    struct DaysRead : ReadReport {
        std::vector<SlotTexts> days; // day firstDay + i at index i
        std::vector<std::array<bool, kSlotCount>> present;
    };
    static constexpr auto kRejectedFileName = "apcal.dat.rejected";
    struct PurgeResult {
        FileResult result;
        qint64 keptLines = 0;
        qint64 droppedLines = 0; // lines of days before today
        // Lines that could not be read: moved, byte for byte, to the end of rejectedFile.
        qint64 malformedLines = 0;
        QString rejectedFile; // its name on disk, when lines were moved
        // One sentence for the purge's message box that says how many lines were moved and where;
        // empty when none was.
        QString rejectedNote() const;
    };

    static DayRead LoadDay(int day);
    // The slots below kPrintedSlots of count days from firstDay, in one pass over the file; each
    // day as LoadDay gives it, with the later slots left empty.
    static DaysRead ReadForPrinting(int firstDay, int count);
    // Every slot of count days from firstDay, in one pass over the file.
    static DaysRead ReadDays(int firstDay, int count);

    // Appends, in slot order, every slot whose current text differs from its loaded text: a
    // non-empty text as it stands, and a slot emptied since it was loaded as writing.erasedText.
    // Nothing is written when no slot changed.
    static FileResult SaveDay(int day, const SlotTexts& current, const SlotTexts& loaded,
                              const DayWriting& writing);
    // The lines SaveDay appends.
    static std::vector<AppointmentLine> ChangedLines(int day, const SlotTexts& current,
                                                     const SlotTexts& loaded, const DayWriting& writing);
    // One line with the empty text for each slot the writer owns, in slot order.
    static FileResult ClearDay(int day, const DayWriting& writing);
    // Whole lines in one append; refused as a whole when a line has a slot outside 0-33 or a
    // negative day.
    static FileResult AppendLines(const std::vector<AppointmentLine>& lines);
    static FileResult AppendLine(const AppointmentLine& line) { return AppendLines({line}); }

    // Rewrites the file atomically with exactly the lines of today and later days, in file order,
    // duplicates included. Lines that cannot be read are not dropped: they go to the end of
    // kRejectedFileName as they stood. A failure leaves both files as they were.
    static PurgeResult Purge(int today);

private:
    static DaysRead readDays(int firstDay, int count, int slotLimit);
};

} // namespace quillo
