// What the month view's saves append for the shown day, and that what it knows of the store stays
// true after each save, clear and failure.

#include "calendar/AppointmentStore.h"
#include "calendar/DaySlotState.h"
#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QTest>

using namespace quillo;
using quillo::test::ApcalDat;
using quillo::test::TempWorkDir;

namespace {

// One day number serves all the records, loads and saves below, so the expected files differ only
// in slots and texts.
constexpr int D = 46376;

// Slots that are not listed keep their default text, and of two entries for one slot the later
// wins.
SlotTexts textsOf(std::initializer_list<std::pair<int, const char*>> entries) {
    SlotTexts texts;
    for (auto [slot, text] : entries)
        texts[slot] = QString::fromUtf8(text);
    return texts;
}

} // namespace

// Most tests compare the raw bytes of apcal.dat, because a needless extra record would not show in
// the texts read back.
class tst_DaySlotState : public QObject {
    Q_OBJECT
private slots:
    void editsSavedOnceAndRetypedTextsAgain() {
        // LoadDay() and save() get a day number and no path, so the work folder has to be in place
        // before either is called.
        TempWorkDir dir;
        dir.write("apcal.dat", ApcalDat().line(D, 3, "Dentist").bytes());
        DaySlotState state;
        state.load(AppointmentStore::LoadDay(D).texts);
        QVERIFY(state.save(D));
        QCOMPARE(dir.read("apcal.dat"),
                 ApcalDat().line(D, 3, "Dentist").bytes()); // unchanged: nothing appended

        state.change(3, QString());
        QCOMPARE(state.Dirty, 1);
        QVERIFY(state.save(D));
        QCOMPARE(state.Dirty, 0);
        // This is the text first loaded, but the last stored one is now a blank. A save that
        // compared with the first load would skip the record.
        state.change(3, QStringLiteral("Dentist")); // retyped after the erasure was saved
        QVERIFY(state.save(D));
        state.change(3, QString());
        QVERIFY(state.save(D));
        QVERIFY(state.save(D)); // the erasure is stored: no second blank
        QCOMPARE(
            dir.read("apcal.dat"),
            ApcalDat().line(D, 3, "Dentist").line(D, 3, " ").line(D, 3, "Dentist").line(D, 3, " ").bytes());
        // What the state holds as stored must equal a fresh read, or a later save would leave out
        // a change or write it twice.
        QCOMPARE(state.LoadedSlots, AppointmentStore::LoadDay(D).texts);
    }

    // Slot 3 dragged onto slot 7: the text moves and slot 3 keeps one blank, which records it.
    void aMovedSlotIsSavedAtBothEnds() {
        TempWorkDir dir;
        dir.write("apcal.dat", ApcalDat().line(D, 3, "Call Ann").line(D, 7, "Old").bytes());
        DaySlotState state;
        state.load(AppointmentStore::LoadDay(D).texts);
        // Slot 7 takes its text before slot 3 is blanked; the other way round it would receive the
        // blank.
        state.change(7, state.DaySlots[3]);
        state.change(3, QStringLiteral(" "));
        QVERIFY(state.save(D));
        // The records follow slot order, 3 before 7, although slot 7 was changed first. "Old" is
        // replaced without a blank of its own.
        QCOMPARE(dir.read("apcal.dat"), ApcalDat()
                                            .line(D, 3, "Call Ann")
                                            .line(D, 7, "Old")
                                            .line(D, 3, " ")
                                            .line(D, 7, "Call Ann")
                                            .bytes());
    }

    // The plan day: edits of the shared copy of today win, the store fills in the rest.
    void planDayKeepsTodaysEdits() {
        TempWorkDir dir;
        const SlotTexts stored = textsOf({{3, "Dentist"}, {7, "Gym (recurring)"}, {30, "Wake"}});
        const SlotTexts todayStored = textsOf({{3, "Dentist"}, {30, "Wake"}, {9, "Tea"}});
        const SlotTexts today = textsOf({{3, "Dentist"}, {5, "Lunch"}, {30, "Wake"}});
        DaySlotState state;
        // Slot 5 is only in today's copy, so it is an edit and stays; slot 7 is only in the store
        // and is filled in. Slot 9 was erased from today's copy and is not in the plan day's store
        // either, so it stays empty and needs no record.
        state.loadPlanDay(stored, today, todayStored);
        QCOMPARE(state.DaySlots,
                 textsOf({{3, "Dentist"}, {5, "Lunch"}, {7, "Gym (recurring)"}, {30, "Wake"}}));
        // The merge leaves Dirty at 0 although slot 5 differs from the store, yet the save below
        // writes it: Dirty alone does not decide what is saved.
        QCOMPARE(state.Dirty, 0);
        QVERIFY(state.save(D));
        QCOMPARE(dir.read("apcal.dat"), ApcalDat().line(D, 5, "Lunch").bytes());
    }

    void clearThenRetype() {
        TempWorkDir dir;
        dir.write("apcal.dat", ApcalDat().line(D, 2, "Dentist").bytes());
        DaySlotState state;
        state.load(AppointmentStore::LoadDay(D).texts);
        state.change(5, QStringLiteral("x"));
        QVERIFY(state.clear(D));
        QCOMPARE(state.DaySlots, SlotTexts{});
        QCOMPARE(state.Dirty, 0);
        state.change(2, QStringLiteral("Dentist"));
        QVERIFY(state.save(D));
        QByteArray expected = ApcalDat().line(D, 2, "Dentist").bytes();
        // Clearing appends an empty text for every slot, used or not, where a single erased slot
        // gets " ". The unsaved "x" of slot 5 leaves no record.
        for (int slot = 0; slot < kSlotCount; ++slot)
            expected += ApcalDat().line(D, slot, "").bytes();
        QCOMPARE(dir.read("apcal.dat"), expected + ApcalDat().line(D, 2, "Dentist").bytes());
    }

    void failedSaveKeepsTheEdits() {
        TempWorkDir dir;
        // A folder with the file's name makes opening it for writing fail.
        QVERIFY(QDir(dir.path()).mkdir("apcal.dat"));
        DaySlotState state;
        state.load(textsOf({{3, "Dentist"}}));
        state.change(3, QString());
        QVERIFY(!state.save(D));
        QVERIFY(!state.clear(D));
        // After both failures the edit still counts and the stored text is still "Dentist", so a
        // later save can find the difference.
        QCOMPARE(state.Dirty, 1);
        QCOMPARE(state.LoadedSlots, textsOf({{3, "Dentist"}}));
    }
};

QTEST_GUILESS_MAIN(tst_DaySlotState)
#include "tst_dayslotstate.moc"
