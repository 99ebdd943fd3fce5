/*
 * Exercises the schedule panel, whose 18 rows are a window onto the global TodaySlots: row r shows
 * slot TopSlot + r. Scrolling changes TopSlot and leaves the texts alone; typing, drops and
 * clearing change TodaySlots. A move, a deletion and the Clear button also append a line for each
 * emptied slot to apcal.dat at once, while typed, moved or copied texts stay in memory. The tests
 * act through the mouse, the keyboard or the panel's handlers and then compare the boxes, the
 * slots and the file.
 */
#include "app/Globals.h"
#include "calendar/ScheduleTimes.h"
#include "calendar/ShowScheduleRows.h"
#include "common/ColorTable.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/PictureBox.h"
#include "dayplanner/SchedulePanel.h"

#include "support/FindControl.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"
#include "support/WidgetPaint.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace quillo;

namespace {

constexpr int kPlanDay = 46376;

const QString kSaveError = QStringLiteral(
    "Unable to save data from this module. Your disk may be full or not working properly. Correct the "
    "problem and try again.");

// The panel on a shown, active window of its own, in a fresh working directory, with slot k of
// today holding "slot k".
struct Harness {
    // Members are destroyed in reverse order, so the platform and the working directory outlive
    // the form and the widgets on it.
    test::TestPlatform platform;
    test::TempWorkDir dir;
    QWidget form;
    QWidget* strip = new QWidget(&form);
    // Made in the constructor, after the globals it shows have been filled; the form owns it and
    // the strip.
    SchedulePanel* panel = nullptr;

    // The globals outlive a test, so each Harness sets the labels, the slot texts and TopSlot
    // anew. With topSlot 12 the rows show slots 12 to 29.
    explicit Harness(int topSlot = 0) {
        ScheduleTimes::fill(TimeLabels);
        for (int s = 0; s < kSlotCount; ++s)
            TodaySlots[std::size_t(s)] = QString("slot %1").arg(s);
        TopSlot = qint16(topSlot);
        panel = new SchedulePanel(&form, strip);
        panel->setPlanDay(kPlanDay);
        panel->showRows();
        form.resize(700, 500);
        strip->setGeometry(0, 0, 700, 46);
        // The focus checks need an active window. A failure here only warns, so look for this line
        // in the log when a hasFocus() check fails.
        if (!test::showActive(form))
            qWarning("the test window did not become active");
    }

    EntryBox* entry(const char* array, int i) const { return test::findControl<EntryBox>(form, array, i); }
    QPushButton* button(const char* array, int i) const {
        return test::findControl<QPushButton>(form, array, i);
    }
    template <class Control> Control* control(const QString& name) const {
        return test::findControl<Control>(form, name);
    }
    QList<EntryBox*> rows() const {
        QList<EntryBox*> all;
        for (int r = 0; r < kScheduleRows; ++r)
            all << entry("sked", r);
        return all;
    }

    // Reads the stored text, not the box, so that a test can tell the two apart.
    QString slot(int s) const { return TodaySlots[std::size_t(s)]; }
    QByteArray journal() const { return dir.read("apcal.dat"); }
    // Counts the save errors among the messages shown. Whatever the system adds after the first
    // blank line differs between machines, so just the part before it is compared.
    int saveErrors() const {
        int count = 0;
        for (const auto& shown : platform.dialogs.shown)
            // The message stands first, the system's reason below it.
            count += shown.text.section(QStringLiteral("\n\n"), 0, 0) == kSaveError ? 1 : 0;
        return count;
    }
};

// The journal line that empties a slot: slot 2 gives 46376,2,"" and CR LF.
QByteArray emptyLine(int slot) {
    return QByteArray::number(kPlanDay) + "," + QByteArray::number(slot) + ",\"\"\r\n";
}

// The array name tells the panel where a drag began: "sked" is a row to be moved or deleted,
// "Text2" in the next function a task, which is copied and never emptied here.
DragSource scheduleRow(int r, const QString& text) {
    return {"form1", "sked", r, text};
}
DragSource task(int i, const QString& text) {
    return {"form1", "Text2", i, text};
}

} // namespace

class tst_SchedulePanel : public QObject {
    Q_OBJECT

private slots:
    void layoutAndNames();
    void scrollButtons_data();
    void scrollButtons();
    void arrowKeys_data();
    void arrowKeys();
    void typingFillsTheSlot();
    void dropOnItselfChangesNothing();
    void moveAppendsTheEmptiedSlot_data();
    void moveAppendsTheEmptiedSlot();
    void taskDropCopies();
    void deleteTarget_data();
    void deleteTarget();
    void dropEventReachesDeleteTarget();
    void clear_data();
    void clear();
    void failingAppend_data();
    void failingAppend();
    void clickOnTargetOrPanelExplains_data();
    void clickOnTargetOrPanelExplains();
    void clearRowsEmptiesShownSlots();
    void showScheduleRowsFollowsThePanel();
    void framesSurviveRepaints();
};

void tst_SchedulePanel::layoutAndNames() {
    Harness h;
    QCOMPARE(h.panel->objectName(), QString("Picture6"));
    QCOMPARE(h.panel->geometry(), QRect(313, 61, 318, 377));
    QCOMPARE(h.form.findChild<QLineEdit*>("sked_3")->geometry(), QRect(53, 68, 245, 21));
    QCOMPARE(h.form.findChild<QLineEdit*>("sked_17")->geometry(), QRect(53, 348, 216, 21));
    QCOMPARE(h.form.findChild<QLineEdit*>("Text5_0")->text(), QString(" 7:00"));
    QVERIFY(h.entry("Text5", 0)->isReadOnly());
    QCOMPARE(h.entry("Text5", 0)->backColor(), int(kDarkCyan));
    QCOMPARE(h.entry("sked", 5)->backColor(), int(kLightCyan));
    // Delpic lies inside Picture4, so a drop can arrive at either one; deleteTarget() tries both.
    QCOMPARE(h.form.findChild<QWidget*>("Delpic")->parentWidget(), h.form.findChild<QWidget*>("Picture4"));
    QVERIFY(!h.control<PictureBox>("Delpic")->picture().isNull());
    QStringList captions;
    for (const char* name : {"skedown", "skedup", "skdn", "skup", "Command6"})
        captions << h.strip->findChild<QPushButton*>(name)->text();
    QCOMPARE(captions, (QStringList{"&Top", "&Bot.", "/\\", "\\/", " Cl&ear "}));
    QCOMPARE(h.panel->tabChain().size(), 18);
    QCOMPARE(h.panel->tabChain().first(), h.entry("sked", 0));
}

// The button names run against the direction: skdn goes one slot earlier and skup one later,
// skedown jumps to the first slot and skedup to the end. The highest TopSlot is 12, because row 17
// then shows slot 29, the last of the schedule.
void tst_SchedulePanel::scrollButtons_data() {
    QTest::addColumn<int>("topSlot");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shown");
    QTest::newRow("earlier at the start") << 0 << "skdn" << 0;
    QTest::newRow("later at the end") << 12 << "skup" << 12;
    QTest::newRow("earlier") << 5 << "skdn" << 4;
    QTest::newRow("later") << 5 << "skup" << 6;
    QTest::newRow("top") << 7 << "skedown" << 0;
    QTest::newRow("bottom") << 3 << "skedup" << 12;
}

void tst_SchedulePanel::scrollButtons() {
    QFETCH(int, topSlot);
    QFETCH(QString, button);
    QFETCH(int, shown);
    Harness h(topSlot);

    QTest::mouseClick(h.strip->findChild<QPushButton*>(button), Qt::LeftButton);

    QCOMPARE(int(TopSlot), shown);
    // "later" from 5 gives TopSlot 6: row 0 shows slot 6 and row 17 slot 23, with the time labels
    // moving along.
    QCOMPARE(h.entry("Text5", 0)->text(), TimeLabels[std::size_t(shown)]);
    QCOMPARE(h.entry("Text5", 17)->text(), TimeLabels[std::size_t(shown + 17)]);
    QCOMPARE(h.entry("sked", 0)->text(), QString("slot %1").arg(shown));
    QCOMPARE(h.entry("sked", 17)->text(), QString("slot %1").arg(shown + 17));
    for (int s = 0; s < kSlotCount; ++s)
        QCOMPARE(h.slot(s), QString("slot %1").arg(s)); // scrolling leaves the texts where they were
}

void tst_SchedulePanel::arrowKeys_data() {
    QTest::addColumn<int>("topSlot");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focusRow");
    QTest::addColumn<int>("shown"); // TopSlot afterwards
    QTest::newRow("down") << 0 << 4 << int(Qt::Key_Down) << 5 << 0;
    QTest::newRow("up") << 0 << 4 << int(Qt::Key_Up) << 3 << 0;
    // At an edge the focus stays in its row and the window moves instead: TopSlot goes from 0 to
    // 1, and row 17 now shows slot 18. With no slot left in that direction nothing moves.
    QTest::newRow("down on the last row scrolls") << 0 << 17 << int(Qt::Key_Down) << 17 << 1;
    QTest::newRow("down on the last row at the end") << 12 << 17 << int(Qt::Key_Down) << 17 << 12;
    QTest::newRow("up on the first row scrolls") << 3 << 0 << int(Qt::Key_Up) << 0 << 2;
    QTest::newRow("up on the first row at the start") << 0 << 0 << int(Qt::Key_Up) << 0 << 0;
}

void tst_SchedulePanel::arrowKeys() {
    QFETCH(int, topSlot);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, focusRow);
    QFETCH(int, shown);
    Harness h(topSlot);
    h.panel->focusRow(row);

    QTest::keyClick(h.entry("sked", row), Qt::Key(key));

    QVERIFY(h.entry("sked", focusRow)->hasFocus());
    QCOMPARE(int(TopSlot), shown);
    QCOMPARE(h.entry("sked", 17)->text(), QString("slot %1").arg(shown + 17));
    // The row with the focus is yellow, also after a scroll has put another slot's text into it.
    QCOMPARE(h.entry("sked", focusRow)->backColor(), int(kYellow));
}

void tst_SchedulePanel::typingFillsTheSlot() {
    Harness h(12);
    // With TopSlot 12, row 2 is slot 14. Its old text goes first so that the slot ends up with the
    // typed text alone.
    h.entry("sked", 2)->clear();
    QTest::mouseClick(h.entry("sked", 2), Qt::LeftButton);
    QVERIFY(h.entry("sked", 2)->hasFocus());
    QCOMPARE(h.entry("sked", 2)->backColor(), int(kYellow));

    // The journal sets texts between double quotes, so typed ones turn into apostrophes before
    // they reach the slot.
    QTest::keyClicks(h.entry("sked", 2), "Lunch \"Joe\"");
    QCOMPARE(h.slot(14), QString("Lunch 'Joe'"));

    QTest::keyClick(h.entry("sked", 2), Qt::Key_Tab);
    QCOMPARE(h.entry("sked", 2)->backColor(), int(kLightCyan));
    // backColor() only reports the setting; the grabbed pixel shows that the box was really
    // painted again.
    QCOMPARE(h.entry("sked", 2)->grab().toImage().pixelColor(2, 2), standardColor(kLightCyan));
    QVERIFY(h.entry("sked", 3)->hasFocus());
    QVERIFY(!h.dir.exists("apcal.dat")); // typed texts wait for the next save
}

void tst_SchedulePanel::dropOnItselfChangesNothing() {
    Harness h;
    QTest::mouseClick(h.entry("sked", 3), Qt::LeftButton); // a click drops the row on itself
    QVERIFY(h.entry("sked", 3)->hasFocus());
    // The same drop once more by a direct call. Handled as a move, it would empty slot 3 and write
    // a journal line.
    h.panel->sked_DragDrop(3, scheduleRow(3, "slot 3"));
    QCOMPARE(h.entry("sked", 3)->text(), QString("slot 3"));
    QCOMPARE(h.slot(3), QString("slot 3"));
    QVERIFY(!h.dir.exists("apcal.dat"));
}

void tst_SchedulePanel::moveAppendsTheEmptiedSlot_data() {
    QTest::addColumn<int>("topSlot");
    QTest::newRow("morning") << 0;
    QTest::newRow("afternoon") << 12;
}

void tst_SchedulePanel::moveAppendsTheEmptiedSlot() {
    QFETCH(int, topSlot);
    Harness h(topSlot);
    // The slot is set directly, so showRows() is needed to bring the box into step before the
    // move.
    TodaySlots[std::size_t(topSlot + 2)] = "Dentist";
    h.panel->showRows();

    // Row 2 to row 5: with TopSlot 12 the text goes from slot 14 to slot 17, replaces "slot 17"
    // there, and the journal gets the line for slot 14.
    h.panel->sked_DragDrop(5, scheduleRow(2, "Dentist"));

    QVERIFY(h.entry("sked", 5)->hasFocus());
    QCOMPARE(h.entry("sked", 5)->text(), QString("Dentist"));
    QCOMPARE(h.entry("sked", 2)->text(), QString());
    QCOMPARE(h.slot(topSlot + 5), QString("Dentist"));
    QCOMPARE(h.slot(topSlot + 2), QString());
    // The emptied slot is on file at once; the moved text waits for the next save.
    QCOMPARE(h.journal(), emptyLine(topSlot + 2));
}

void tst_SchedulePanel::taskDropCopies() {
    Harness h;
    h.panel->sked_DragDrop(4, task(1, "Call Bob"));
    QCOMPARE(h.entry("sked", 4)->text(), QString("Call Bob"));
    QCOMPARE(h.slot(4), QString("Call Bob"));
    QCOMPARE(h.entry("sked", 1)->text(), QString("slot 1")); // the task's row number is no schedule row
    QVERIFY(!h.dir.exists("apcal.dat"));
}

void tst_SchedulePanel::deleteTarget_data() {
    QTest::addColumn<bool>("onArrow"); // Delpic, or the Picture4 frame around it
    QTest::addColumn<bool>("isTask");
    QTest::addColumn<int>("topSlot");
    QTest::addColumn<int>("row");
    // The task rows carry an index that is also a valid schedule row, and the text standing there.
    // Index 13 with TopSlot 12 would hit slot 25 if the panel took the task for a schedule row.
    QTest::newRow("task on the arrow") << true << true << 0 << 0;
    QTest::newRow("task on the frame") << false << true << 12 << 13;
    QTest::newRow("row 0 at 1 PM on the arrow") << true << false << 12 << 0;
    QTest::newRow("row 7 on the frame") << false << false << 0 << 7;
}

void tst_SchedulePanel::deleteTarget() {
    QFETCH(bool, onArrow);
    QFETCH(bool, isTask);
    QFETCH(int, topSlot);
    QFETCH(int, row);
    Harness h(topSlot);
    const QString text = QString("slot %1").arg(topSlot + row);
    const DragSource source = isTask ? task(row, text) : scheduleRow(row, text);

    if (onArrow)
        h.panel->Delpic_DragDrop(source);
    else
        h.panel->Picture4_DragDrop(source);

    if (isTask) {
        // A dropped task deletes nothing: the schedule row with the same number keeps its text,
        // and no journal line is written.
        QCOMPARE(h.slot(topSlot + row), text);
        QCOMPARE(h.entry("sked", row)->text(), text);
        QVERIFY(!h.dir.exists("apcal.dat"));
    } else {
        QCOMPARE(h.slot(topSlot + row), QString());
        QCOMPARE(h.entry("sked", row)->text(), QString());
        QCOMPARE(h.journal(), emptyLine(topSlot + row));
    }
}

void tst_SchedulePanel::dropEventReachesDeleteTarget() {
    Harness h;
    // Drag and drop events do not own their data, so the test keeps it alive for both targets.
    std::unique_ptr<QMimeData> mime(DragDrop::toMime(scheduleRow(1, "slot 1")));
    for (QWidget* target : {static_cast<QWidget*>(h.control<PictureBox>("Delpic")),
                            static_cast<QWidget*>(h.control<PictureBox>("Picture4"))}) {
        // Qt delivers a drop only where the enter event was accepted, so that is checked before
        // each drop is sent.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    QCOMPARE(h.slot(1), QString());
    // The second drop finds slot 1 empty already and still appends its line, hence two equal
    // lines.
    QCOMPARE(h.journal(), emptyLine(1) + emptyLine(1));
}

void tst_SchedulePanel::clear_data() {
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("alreadyEmpty");
    QTest::newRow("yes") << MsgResult::Yes << false;
    QTest::newRow("yes on an empty schedule") << MsgResult::Yes << true;
    QTest::newRow("no") << MsgResult::No << false;
}

void tst_SchedulePanel::clear() {
    QFETCH(MsgResult, answer);
    QFETCH(bool, alreadyEmpty);
    Harness h(4);
    if (alreadyEmpty) {
        // Just the schedule slots are emptied; the texts from kScheduleSlots on must still be
        // there at the end.
        for (int s = 0; s < kScheduleSlots; ++s)
            TodaySlots[std::size_t(s)].clear();
        h.panel->showRows();
    }
    // The question comes up while the click is being handled, so the answer has to be queued
    // before it.
    h.platform.dialogs.answerMessage(answer);

    QTest::mouseClick(h.control<QPushButton>("Command6"), Qt::LeftButton);

    QCOMPARE(h.platform.dialogs.shown.size(), 1);
    const auto& shown = h.platform.dialogs.shown[0];
    QCOMPARE(shown.text, QString("This will clear the contents of today's SCHEDULE...are you sure?"));
    QCOMPARE(shown.title, QString("Clear?"));
    QCOMPARE(shown.buttons, MsgButtons::YesNo);
    QCOMPARE(shown.icon, MsgIcon::Exclamation);
    if (answer == MsgResult::No) {
        // With TopSlot 4, row 0 shows slot 4; both are as before the click.
        QCOMPARE(h.slot(4), QString("slot 4"));
        QCOMPARE(h.entry("sked", 0)->text(), QString("slot 4"));
        QVERIFY(!h.dir.exists("apcal.dat"));
        return;
    }
    // One line for each schedule slot in ascending order, including those outside the shown rows 4
    // to 21 and those that were empty before.
    QByteArray expected;
    for (int s = 0; s < kScheduleSlots; ++s) {
        expected += emptyLine(s);
        QCOMPARE(h.slot(s), QString());
    }
    QCOMPARE(h.journal(), expected);
    for (EntryBox* box : h.rows())
        QCOMPARE(box->text(), QString());
    for (int s = kScheduleSlots; s < kSlotCount; ++s)
        QCOMPARE(h.slot(s), QString("slot %1").arg(s)); // the reminders stay
}

void tst_SchedulePanel::failingAppend_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("move") << "move";
    QTest::newRow("delete") << "delete";
    QTest::newRow("clear") << "clear";
}

void tst_SchedulePanel::failingAppend() {
    QFETCH(QString, operation);
    Harness h;
    // A directory takes the journal's name. The change in memory must stand even so, and the user
    // is told once.
    QVERIFY(QDir(h.dir.path()).mkdir("apcal.dat")); // no file can be appended to there

    if (operation == "move") {
        h.platform.dialogs.answerMessage(MsgResult::Ok);
        h.panel->sked_DragDrop(5, scheduleRow(2, "slot 2"));
        QCOMPARE(h.slot(5), QString("slot 2"));
        QCOMPARE(h.slot(2), QString());
    } else if (operation == "delete") {
        h.platform.dialogs.answerMessage(MsgResult::Ok);
        h.panel->Delpic_DragDrop(scheduleRow(2, "slot 2"));
        QCOMPARE(h.slot(2), QString());
        QCOMPARE(h.entry("sked", 2)->text(), QString());
    } else {
        h.platform.dialogs.answerMessage(MsgResult::Yes);
        // Clear asks its question first and reports the failed save afterwards, so the answers are
        // queued in that order.
        h.platform.dialogs.answerMessage(MsgResult::Ok);
        h.panel->Command6_Click();
        QCOMPARE(h.slot(0), QString());
        QCOMPARE(h.slot(29), QString());
        QCOMPARE(h.entry("sked", 17)->text(), QString());
    }
    // One message for each operation, even for Clear, which has a line to write for every schedule
    // slot.
    QCOMPARE(h.saveErrors(), 1);
    // No answer is left over, so every expected message did come up.
    QCOMPARE(h.platform.dialogs.pending(), 0);
}

void tst_SchedulePanel::clickOnTargetOrPanelExplains_data() {
    QTest::addColumn<bool>("onArrow");
    QTest::newRow("arrow") << true;
    QTest::newRow("bare panel") << false;
}

void tst_SchedulePanel::clickOnTargetOrPanelExplains() {
    QFETCH(bool, onArrow);
    Harness h;
    // The explanation is a message box, and its answer must be waiting before the click.
    h.platform.dialogs.answerMessage(MsgResult::Ok);

    if (onArrow)
        QTest::mouseClick(h.control<PictureBox>("Delpic"), Qt::LeftButton);
    else
        QTest::mouseClick(h.panel, Qt::LeftButton, {}, QPoint(3, 3));

    QCOMPARE(h.platform.dialogs.shown.size(), 1);
    QCOMPARE(
        h.platform.dialogs.shown[0].text,
        QString(" This arrow icon is a drag and drop 'target'. Drag and drop Scedule items here to delete."));
    QCOMPARE(h.platform.dialogs.shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(h.platform.dialogs.shown[0].icon, MsgIcon::None);
}

void tst_SchedulePanel::clearRowsEmptiesShownSlots() {
    Harness h(12);
    // The box is empty but its slot is not. Emptying the box again would change no text, so slot
    // 12 is cleared only if clearRows() writes the slots itself.
    h.entry("sked", 0)->clear();
    TodaySlots[12] = "changed behind the box's back";

    h.panel->clearRows();

    for (int s = 12; s < kScheduleSlots; ++s)
        QCOMPARE(h.slot(s), QString());
    // Slots 11 and 30 lie just outside the shown range of 12 to 29 and must be left alone.
    QCOMPARE(h.slot(11), QString("slot 11"));
    QCOMPARE(h.slot(30), QString("slot 30"));
    for (EntryBox* box : h.rows())
        QCOMPARE(box->text(), QString());
}

void tst_SchedulePanel::showScheduleRowsFollowsThePanel() {
    Harness h;
    // The globals are changed without the panel's knowledge; the free function has to find the
    // live panel and refresh it. Slot 13 then stands in row 1.
    TopSlot = 12;
    TodaySlots[13] = "Dentist";

    ShowScheduleRows();
    QCOMPARE(h.entry("Text5", 0)->text(), QString(" 1:00"));
    QCOMPARE(h.entry("sked", 1)->text(), QString("Dentist"));

    // Deleting a child also takes it off the form, so the form does not delete it a second time.
    // The call below must not reach the dead panel.
    delete h.panel; // an unloaded Day Planner leaves nothing behind to refresh
    h.panel = nullptr;
    ShowScheduleRows();
}

void tst_SchedulePanel::framesSurviveRepaints() {
    Harness h;
    h.panel->drawFrames();
    // Covering and uncovering the window forces a repaint; frames drawn just once, straight onto
    // the screen, would be gone afterwards.
    QVERIFY(!test::coverAndUncover(h.form).isNull());

    const QColor shadow(128, 128, 128);
    // The result describes the pixels that differ, so an empty string means that they all match.
    // Delpic is dark on the left at x 0 and bright on the right at x 33.
    QString wrong = test::pixelMismatches(test::shownImage(*h.panel), {{{3, 0}, shadow}});
    wrong += test::pixelMismatches(test::shownImage(*h.control<PictureBox>("Delpic")),
                                   {{{0, 20}, shadow}, {{33, 20}, standardColor(kBrightWhite)}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The tests show widgets, so they need the full QApplication this macro creates.
QTEST_MAIN(tst_SchedulePanel)
#include "tst_schedulepanel.moc"
