// The Appointment Calendar through real clicks, keys and drops, with the platform doubles.

#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "calendar/CalendarHelp.h"
#include "calendar/CalendarWindow.h"
#include "calendar/DayBoxLabel.h"
#include "calendar/RecurDialog.h"
#include "common/ColorTable.h"
#include "common/DayNumber.h"
#include "common/EntryBox.h"
#include "common/KeyboardMenu.h"
#include "common/PictureBox.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/ShownDayCallsWindow.h"
#include "dayplanner/DayPlannerWindow.h"
#include "notes/QuickNotesWindow.h"
#include "platform/HourglassGuard.h"
#include "projects/ProjectPlannerWindow.h"
#include "support/ApcalDat.h"
#include "support/DropOnto.h"
#include "support/FileSizeLimit.h"
#include "support/ScreenReaderView.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace quillo;
using quillo::test::ApcalDat;
using quillo::test::dropOnto;
using quillo::test::findControl;
using quillo::test::ScreenReaderView;
using quillo::test::TempWorkDir;
using quillo::test::TestPlatform;
using quillo::test::WindowFixture;

namespace {

constexpr int D = 46376; // Sunday, Dec 20, 2026; the 1st of December is a Tuesday, in box 2
// The same day as D, as a date for the fake clock. The two must change together, since the tests
// compare journal lines for D with what the windows write for the clock's today.
const QDate kToday(2026, 12, 20);

// Clearing a day writes one line with an empty text for each slot, in slot order, whether or not
// the slot held anything. This builds those bytes for comparison.
QByteArray clearedDay(int day) {
    QByteArray lines;
    for (int slot = 0; slot < kSlotCount; ++slot)
        lines += ApcalDat().line(day, slot, "").bytes();
    return lines;
}

// Describes a drag that starts on one of the calendar's own slots. The text may stay empty: the
// calendar takes it from its slot with that index, as the drop of slot 3 onto slot 7 shows. Both
// names must match the window and the slot boxes, or the drop counts as one from elsewhere.
const DragSource slotSource(int slot, const QString& text = {}) {
    return DragSource{QStringLiteral("schedule"), QStringLiteral("skdat"), slot, text};
}

} // namespace

// Each test prepares the journal apcal.dat and today's copy, TodaySlots, before it opens the
// calendar, because opening reads both. It then drives the window by clicks, keys and drops,
// queues an answer for each dialog before the action that raises it, and compares the journal byte
// for byte. Saves append to that file, so the order of the expected lines matters. The current
// directory is the fixture's work folder, so bare file names and those given to dir_ mean the same
// files.
class tst_CalendarWindow : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each test function and around each data row, so no row
    // sees the files, answers or windows of the one before.
    void init();
    void cleanup();
    void opensOnTodayWithTodaysCopy();
    void monthGrid_data();
    void monthGrid();
    void dayClickSavesAnEditedDayOnly();
    void slot3DraggedOntoSlot7AndSaved();
    void dropsFromElsewhereAreIgnored();
    void arrowKeys_data();
    void arrowKeys();
    void deletingAnotherDayLeavesToday();
    void deleteArrowEmptiesTodaysCopyAtOnce();
    void goToBadAnswers_data();
    void goToBadAnswers();
    void monthButtonsStopAtTheLastMonth();
    void accessKeys_data();
    void accessKeys();
    void printsTheShownDaysAfterSavingThem();
    void daysBoxKeys_data();
    void daysBoxKeys();
    void purgeWhileAPastDayIsShown();
    void purgeKeepsACopyFirst();
    void noCopyAsksBeforeThePurge_data();
    void noCopyAsksBeforeThePurge();
    void quickNotesOpenOverTheCalendar();
    void picturesForScreenReaders_data();
    void picturesForScreenReaders();
    void keysOpenQuickNotesAndTheDaysCalls();
    void recurringSeriesFromTheDroppedDay();
    void slotMenuDoesWhatItsDropsDo_data();
    void slotMenuDoesWhatItsDropsDo();
    void recurringInputError();
    void recurringSeriesThatCannotBeWritten();
    void loadErrorOncePerOpening();
    void failedSaveStaysOnTheDay();
    void failedSaveKeepsTheCalendarInsteadOfLeaving_data();
    void failedSaveKeepsTheCalendarInsteadOfLeaving();
    void unreadablePlanDayWritesNothingUntilItReads();
    void oneCopyOfTodayWithTheDayPlanner();
    void midnightWhileTheCalendarShowsTomorrow();
    void helpTopics();

private:
    CalendarWindow& open();
    // Slots 0 to 25 are the times of day and 30 to 33 the reminders. A number without a box gives
    // null. The lookup goes through calendar_, so the calendar must be open first.
    EntryBox* slot(int i) { return calendar_->findChild<EntryBox*>(QStringLiteral("skdat_%1").arg(i)); }
    // Boxes are numbered from the Sunday of the first row. In December 2026 the 1st is in box 2,
    // so day d is in box d + 1: the 20th in 21, the 22nd in 23.
    DayBoxLabel* box(int i) { return calendar_->findChild<DayBoxLabel*>(QStringLiteral("daybox_%1").arg(i)); }
    QWidget* control(const char* name) { return findControl<QWidget>(*calendar_, name); }
    // A click on a button of the window, as the user makes it.
    void click(const char* button) {
        QTest::mouseClick(findControl<QPushButton>(*calendar_, button), Qt::LeftButton);
    }
    // The answer is queued before the click, because the click itself raises the question and uses
    // the answer up. A valid date also leaves the shown day, which saves its edits first.
    void goTo(const QString& answer) {
        platform_->dialogs.answerInput(answer);
        click("GoToBut");
    }

    // Owns the work folder, the platform doubles and the window. The three raw pointers below lead
    // into it, or to a window opened through the registry, and must not be used once it is reset.
    std::unique_ptr<WindowFixture<CalendarWindow>> fixture_;
    TempWorkDir* dir_ = nullptr;
    TestPlatform* platform_ = nullptr;
    CalendarWindow* calendar_ = nullptr;
};

void tst_CalendarWindow::init() {
    // The old fixture has to go before the new one is built. With the assignment alone,
    // make_unique would construct the second while the first still lived.
    // slotMenuDoesWhatItsDropsDo relies on this too, as it calls init several times within one
    // test.
    fixture_.reset();
    fixture_ = std::make_unique<WindowFixture<CalendarWindow>>();
    dir_ = &fixture_->dir;
    platform_ = &fixture_->platform;
    // The time matters as well as the date: purgeKeepsACopyFirst expects it in the name of the
    // backup, as 090000.
    platform_->clock.set(kToday, QTime(9, 0));
}

void tst_CalendarWindow::cleanup() {
    // An answer still queued means a dialog the test expected never came up. When this check fails
    // it returns at once, and the next init removes the fixture instead.
    QCOMPARE(platform_->dialogs.pending(), 0);
    fixture_.reset();
    calendar_ = nullptr;
}

// Sets calendar_, which slot, box, control and click all go through. A calendar that doesn't open
// ends the whole run, because nothing after it could work.
CalendarWindow& tst_CalendarWindow::open() {
    calendar_ = fixture_->open();
    if (!calendar_)
        qFatal("the calendar did not open");
    return *calendar_;
}

void tst_CalendarWindow::opensOnTodayWithTodaysCopy() {
    dir_->write("apcal.dat", ApcalDat().line(D, 3, "Dentist").line(D, 30, "Wake").bytes());
    TodaySlots[3] = "Dentist";
    TodaySlots[5] = "Lunch"; // typed in the Day Planner, not yet saved
    TodaySlots[30] = "Wake";
    auto& calendar = open();
    QCOMPARE(calendar.objectName(), QString("schedule"));
    QCOMPARE(calendar.windowTitle(),
             QString(" This is your Appointment Calendar for ... Sunday, Dec 20, 2026"));
    QCOMPARE(calendar.findChild<QLineEdit*>("MonthName")->text(), QString("Dec, 2026"));
    // "Lunch" is in TodaySlots but not in the journal, so today's texts must come from the shared
    // copy and not from the file.
    QCOMPARE(slot(5)->text(), QString("Lunch"));
    QCOMPARE(slot(30)->text(), QString("Wake"));
    QCOMPARE(box(21)->text(), QString(" 20"));
    QCOMPARE(box(21)->backColor(), int(kDarkBlue));
    QCOMPARE(box(20)->backColor(), int(kDarkCyan));
    // Opening the day isn't an edit, so the flag stays 0. The save below still writes slot 5,
    // because today's copy holds a text that the journal lacks. Slots 3 and 30 already match the
    // file and get no second line.
    QCOMPARE(calendar.dayState().Dirty, 0);
    click("Command2");
    QCOMPARE(dir_->read("apcal.dat"),
             ApcalDat().line(D, 3, "Dentist").line(D, 30, "Wake").line(D, 5, "Lunch").bytes());
}

// firstBox is the weekday of the 1st counted from Sunday as 0: Feb 1, 1992 was a Saturday, hence
// 6. The captions include their blanks: the last day of a leap February has its blank after the
// number, the other days before it.
void tst_CalendarWindow::monthGrid_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("firstBox");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<QString>("previousMonthEnd"); // caption of the box before the 1st
    QTest::newRow("a month beginning on Sunday") << "2/10/26" << 0 << " 28" << QString();
    QTest::newRow("February 1992") << "2/10/92" << 6 << "29 "
                                   << " 31";
    QTest::newRow("February 1993") << "2/10/93" << 1 << " 28"
                                   << " 31";
    QTest::newRow("February 2024") << "2/10/24" << 4 << "29 "
                                   << " 31";
    QTest::newRow("March 2024") << "3/10/24" << 5 << " 31"
                                << " 29";
}

void tst_CalendarWindow::monthGrid() {
    QFETCH(QString, answer);
    QFETCH(int, firstBox);
    QFETCH(QString, lastCaption);
    QFETCH(QString, previousMonthEnd);
    open();
    goTo(answer);
    QCOMPARE(box(firstBox)->text(), QString(" 1"));
    QCOMPARE(box(firstBox)->foreColor(), int(kLightCyan));
    // A month that begins on Sunday has no box before its 1st, so its row leaves that caption
    // empty and this part is skipped.
    if (firstBox > 0) {
        QCOMPARE(box(firstBox - 1)->text(), previousMonthEnd);
        QCOMPARE(box(firstBox - 1)->foreColor(), int(kBlack));
    }
    // The length of the month is read back from its last caption. For February 1992, "29 " gives
    // 29, so box 6 + 29 - 1 = 34 shows the 29th and box 35 the 1st of March in black.
    const int days = lastCaption.trimmed().toInt();
    QCOMPARE(box(firstBox + days - 1)->text(), lastCaption);
    QCOMPARE(box(firstBox + days)->text(), QString(" 1"));
    QCOMPARE(box(firstBox + days)->foreColor(), int(kBlack));
    // Each answer in the data names the 10th, which lies nine boxes after the 1st and must be
    // marked as the shown day. A row with another day would break this check.
    QCOMPARE(box(firstBox + 9)->backColor(), int(kDarkBlue));
}

void tst_CalendarWindow::dayClickSavesAnEditedDayOnly() {
    dir_->write("apcal.dat", ApcalDat().line(D + 2, 6, "Lunch, with Ann").bytes());
    auto& calendar = open();
    QTest::mouseClick(box(0), Qt::LeftButton); // Nov 29, in black: ignored
    QCOMPARE(ShownDay, D);
    QTest::mouseClick(box(23), Qt::LeftButton); // Dec 22, nothing edited
    // The day changes and the journal keeps its exact bytes: leaving a day without edits writes
    // nothing.
    QCOMPARE(ShownDay, D + 2);
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D + 2, 6, "Lunch, with Ann").bytes());
    QCOMPARE(slot(6)->text(), QString("Lunch, with Ann"));
    QCOMPARE(box(23)->backColor(), int(kDarkBlue));
    QCOMPARE(box(21)->backColor(), int(kDarkCyan));
    // The journal encloses its texts in double quotes, so the typed ones are stored as single
    // quotes. The saved line below reads Say 'hi'.
    QTest::keyClicks(slot(7), "Say \"hi\"");
    QCOMPARE(calendar.dayState().Dirty, 1);
    QTest::mouseClick(box(21), Qt::LeftButton);
    QCOMPARE(dir_->read("apcal.dat"),
             ApcalDat().line(D + 2, 6, "Lunch, with Ann").line(D + 2, 7, "Say 'hi'").bytes());
    QCOMPARE(slot(6)->text(), QString());
    // Going back to today fills the boxes from code. That must not count as typing, or empty boxes
    // would end up as texts in the shared copy.
    QCOMPARE(TodaySlots, SlotTexts{}); // loading today is no edit of it
}

void tst_CalendarWindow::slot3DraggedOntoSlot7AndSaved() {
    dir_->write("apcal.dat", ApcalDat().line(D + 1, 3, "Call Ann").line(D + 1, 7, "Old").bytes());
    open();
    goTo("12/21/26");
    // The slot is moved, not copied: slot 7 takes the text and slot 3 is left with a single blank.
    // That blank is stored as a line of its own, while an empty slot would leave the old "Call
    // Ann" as the last word on slot 3.
    dropOnto(slot(7), slotSource(3));
    QCOMPARE(slot(7)->text(), QString("Call Ann"));
    QCOMPARE(slot(3)->text(), QString(" "));
    dropOnto(slot(7), slotSource(7)); // a click: the same text, nothing happens
    QCOMPARE(slot(7)->text(), QString("Call Ann"));
    click("Command2");
    // The two old lines stay where they are. The save adds the changed slots after them in slot
    // order, the blanked slot 3 before slot 7.
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat()
                                          .line(D + 1, 3, "Call Ann")
                                          .line(D + 1, 7, "Old")
                                          .line(D + 1, 3, " ")
                                          .line(D + 1, 7, "Call Ann")
                                          .bytes());
}

void tst_CalendarWindow::dropsFromElsewhereAreIgnored() {
    TodaySlots[2] = "Keep";
    open();
    const DragSource task{QStringLiteral("form1"), QStringLiteral("Text2"), 2, QStringLiteral("A task")};
    dropOnto(slot(4), task);
    // Index 2 is chosen because the calendar's own slot 2 is filled. A drop handler that went by
    // the index and ignored the source window would erase "Keep" here.
    dropOnto(control("Picture6"), DragSource{QStringLiteral("form1"), QStringLiteral("sked"), 2, {}});
    dropOnto(control("recurpic"), task);
    QCOMPARE(slot(4)->text(), QString());
    QCOMPARE(slot(2)->text(), QString("Keep"));
    QVERIFY(!WindowRegistry::loaded<RecurDialog>());
}

void tst_CalendarWindow::arrowKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down in the left column") << 12 << int(Qt::Key_Down) << 13;
    // Slots 26 to 29 are passed over: the arrows join the end of the times directly to the first
    // reminder, in both directions.
    QTest::newRow("down from 25 to the reminders") << 25 << int(Qt::Key_Down) << 30;
    QTest::newRow("up from the reminders to 25") << 30 << int(Qt::Key_Up) << 25;
    QTest::newRow("down at 33 stays") << 33 << int(Qt::Key_Down) << 33;
    QTest::newRow("up at 0 stays") << 0 << int(Qt::Key_Up) << 0;
}

void tst_CalendarWindow::arrowKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    open();
    calendar_->activateWindow();
    // A box takes the focus only in an active window, so without this wait the colour and focus
    // checks would depend on the window system's timing.
    QVERIFY(QTest::qWaitForWindowActive(calendar_));
    slot(from)->setFocus();
    QCOMPARE(slot(from)->backColor(), int(kBrightWhite));
    QTest::keyClick(slot(from), Qt::Key(key));
    QVERIFY(slot(to)->hasFocus());
    // When the key doesn't move, the box keeps the focus and its white background, so there is no
    // light cyan to check.
    if (from != to)
        QCOMPARE(slot(from)->backColor(), int(kLightCyan));
}

void tst_CalendarWindow::deletingAnotherDayLeavesToday() {
    TodaySlots[1] = "Today's";
    dir_->write("apcal.dat", ApcalDat().line(D - 5, 2, "Old").bytes());
    auto& calendar = open();
    goTo("12/15/26");
    QCOMPARE(slot(2)->text(), QString("Old"));
    // The first round answers No and must leave the slot as it is. Only the second round clears
    // it, so each click needs its own queued answer.
    platform_->dialogs.answerMessage(MsgResult::No);
    click("Command3");
    QCOMPARE(slot(2)->text(), QString("Old"));
    platform_->dialogs.answerMessage(MsgResult::Yes);
    click("Command3");
    QCOMPARE(platform_->dialogs.shown.last().text,
             QString("This will clear the contents of today's SCHEDULE...are you sure?"));
    QCOMPARE(platform_->dialogs.shown.last().title, QString("Clear?"));
    QCOMPARE(slot(2)->text(), QString());
    QCOMPARE(TodaySlots[1], QString("Today's"));
    // The clear goes to the journal at once, which is why the day isn't dirty afterwards and the
    // Save below adds no line.
    QCOMPARE(calendar.dayState().Dirty, 0);
    click("Command2"); // the clear is stored: nothing more to save
    // Today was saved when the calendar left it; the other day holds its clear only.
    QCOMPARE(dir_->read("apcal.dat"),
             ApcalDat().line(D - 5, 2, "Old").line(D, 1, "Today's").bytes() + clearedDay(D - 5));
}

void tst_CalendarWindow::deleteArrowEmptiesTodaysCopyAtOnce() {
    TodaySlots[4] = "Gym";
    open();
    dropOnto(control("Picture8"), slotSource(4));
    QCOMPARE(slot(4)->text(), QString(" "));
    // The box shows a blank while the shared copy holds an empty text, so the two must not be
    // compared directly. The journal gets the blank, which marks the slot as erased.
    QCOMPARE(TodaySlots[4], QString());
    click("Command2");
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D, 4, " ").bytes());
}

// The message column tells an empty answer, which is dropped silently, from a wrong one, which is
// refused aloud.
void tst_CalendarWindow::goToBadAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("message");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("abc") << "abc" << true;
    QTest::newRow("month 13") << "13/01/2026" << true;
    QTest::newRow("Feb 29 of a common year") << "02-29-2023" << true;
    QTest::newRow("before 1900") << "1/1/1899" << true;
    QTest::newRow("200 characters") << QString(200, u'7') << true;
}

void tst_CalendarWindow::goToBadAnswers() {
    QFETCH(QString, answer);
    QFETCH(bool, message);
    auto& calendar = open();
    // Puts an unsaved edit into the day. If a bad answer left the day, or reloaded it, the flag
    // would fall back to 0 and a journal would appear, and the checks at the end would catch both.
    QTest::keyClicks(slot(2), "typed");
    platform_->dialogs.answerInput(answer);
    if (message)
        platform_->dialogs.answerMessage(MsgResult::Ok);
    click("GoToBut");
    // The Go To question counts as a shown dialog too: one for an empty answer, two when the
    // refusal follows it.
    QCOMPARE(platform_->dialogs.shown.size(), message ? 2 : 1);
    if (message)
        QCOMPARE(platform_->dialogs.shown.last().text, QString("Incorrect format, try again."));
    QCOMPARE(ShownDay, D);
    QCOMPARE(calendar.dayState().Dirty, 1);
    QVERIFY(!dir_->exists("apcal.dat")); // nothing saved: nothing changed
}

void tst_CalendarWindow::monthButtonsStopAtTheLastMonth() {
    auto& calendar = open();
    goTo("12/31/2099");
    click("NextMonth");
    click("nextyear");
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces.
    QCOMPARE(calendar.position(), (CalendarPosition{2099, 12, 31}));
    goTo("1/31/24");
    click("NextMonth");
    // The move to February shortens the 31st to the last day, the 29th in 2024. The shown day and
    // the title are checked as well, since they must follow the shortened date and not the one
    // asked for.
    QCOMPARE(calendar.position(), (CalendarPosition{2024, 2, 29}));
    QCOMPARE(ShownDay, DayNumber::fromDate(QDate(2024, 2, 29)));
    QCOMPARE(calendar.windowTitle(),
             QString(" This is your Appointment Calendar for ... Thursday, Feb 29, 2024"));
}

void tst_CalendarWindow::accessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("does");
    QTest::newRow("Alt+S saves the day") << int(Qt::Key_S) << "save";
    QTest::newRow("Alt+T goes back to today") << int(Qt::Key_T) << "today";
    QTest::newRow("Alt+P opens the printing options") << int(Qt::Key_P) << "print";
}

void tst_CalendarWindow::accessKeys() {
    QFETCH(int, key);
    QFETCH(QString, does);
    open();
    goTo("12/22/26");
    // An edit that isn't saved yet, on a day other than today, lets the three keys be told apart:
    // saving writes it and stays on Dec 22, going to today writes it and leaves, and the printing
    // options do neither.
    QTest::keyClicks(slot(3), "Typed");
    calendar_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calendar_));
    // An access key clicks its button after a short press animation.
    QTest::keyClick(calendar_, Qt::Key(key), Qt::AltModifier);
    const QByteArray saved = ApcalDat().line(D + 2, 3, "Typed").bytes();
    if (does == "print")
        QTRY_VERIFY(control("PrintPic")->isVisible());
    else if (does == "today")
        QTRY_COMPARE(ShownDay, D);
    else
        QTRY_COMPARE(dir_->read("apcal.dat"), saved);
    // Each key does its own button's work and nothing of the others'.
    QCOMPARE(control("PrintPic")->isVisible(), does == "print");
    QCOMPARE(ShownDay, does == "today" ? D : D + 2);
    // With the printing options nothing has been written, and the missing journal reads as empty
    // bytes. The other two keys both save, as leaving for today stores the edit first.
    QCOMPARE(dir_->read("apcal.dat"), does == "print" ? QByteArray() : saved);
}

void tst_CalendarWindow::printsTheShownDaysAfterSavingThem() {
    dir_->write("apcal.dat", ApcalDat().line(D + 1, 12, "Lunch").bytes());
    auto& calendar = open();
    click("PRINTS");
    auto* daysin = calendar.findChild<QLineEdit*>("daysin");
    QVERIFY(calendar.findChild<QWidget*>("PrintPic")->isVisible());
    QVERIFY(!calendar.findChild<QWidget*>("Picture2")->isVisible());
    // A blank number of days prints nothing, yet the panel still closes and the reminders come
    // back in its place.
    daysin->setText(" ");
    click("ReportPrints");
    QCOMPARE(platform_->printer.log, QStringList{}); // no day
    QVERIFY(calendar.findChild<QWidget*>("Picture2")->isVisible());

    click("PRINTS");
    daysin->clear();
    // The box drops the letter and the minus sign as they are typed, so only the 2 arrives.
    QTest::keyClicks(daysin, "2x-");
    QCOMPARE(daysin->text(), QString("2"));
    // "Run" isn't saved when printing starts. Its line in the output shows that the edit on screen
    // is included.
    QTest::keyClicks(slot(0), "Run");
    click("ReportPrints");
    const QStringList lines = platform_->printer.lines();
    // Two days of three lines each: the heading, a second line and the one filled slot. Slots are
    // half hours from 7:00, so slot 0 prints as 7:00 and slot 12, six hours later, as 1:00.
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[0].endsWith("Appointment Calendar for ... Sunday, Dec 20, 2026"));
    QCOMPARE(lines[2], QString(" 7:00 Run"));
    QVERIFY(lines[3].endsWith("Appointment Calendar for ... Monday, Dec 21, 2026"));
    QCOMPARE(lines[5], QString(" 1:00 Lunch"));
    QCOMPARE(platform_->printer.documents, 1);
    // Dec 21 was printed as well, but the calendar must still be on the day the user was looking
    // at.
    QCOMPARE(ShownDay, D);
}

// The days box takes "/", the digits and ":" of what is typed; every key that types no character
// does what it does in any box.
void tst_CalendarWindow::daysBoxKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed"); // the key's text, as X11 gives it
    QTest::addColumn<QString>("text");  // after the key, on "12" with the cursor after the 1
    QTest::addColumn<int>("cursor");    // -1: the focus has left the box
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5"
                           << "152" << 2;
    QTest::newRow("slash") << int(Qt::Key_Slash) << 0 << "/"
                           << "1/2" << 2;
    QTest::newRow("letter") << int(Qt::Key_X) << 0 << "x"
                            << "12" << 1;
    QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " "
                           << "12" << 1;
    // Backspace, Delete and Tab arrive with a control character as their text. A filter that
    // refused all text except its permitted characters would swallow these keys as well.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b"
                               << "2" << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f"
                            << "1" << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << ""
                          << "12" << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << ""
                           << "12" << 2;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << ""
                         << "12" << 2;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t"
                         << "12" << -1;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "\t"
                               << "12" << -1;
}

void tst_CalendarWindow::daysBoxKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    open();
    calendar_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calendar_));
    click("PRINTS");
    auto* daysin = calendar_->findChild<QLineEdit*>("daysin");
    QVERIFY(daysin->hasFocus());
    daysin->setText("12");
    // With the cursor between the two digits the rows give different results: Backspace leaves
    // "2", Delete leaves "1", and a typed 5 makes "152" with the cursor at 2.
    daysin->setCursorPosition(1);
    // Sends the key together with the text from the row, instead of the text QTest would work out
    // from the key itself.
    QTest::sendKeyEvent(QTest::Click, daysin, Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(daysin->text(), text);
    QCOMPARE(daysin->hasFocus(), cursor >= 0);
    if (cursor >= 0)
        QCOMPARE(daysin->cursorPosition(), cursor);
}

void tst_CalendarWindow::purgeWhileAPastDayIsShown() {
    dir_->write("apcal.dat",
                ApcalDat().line(D - 3, 5, "Past").line(D, 1, "Today").line(D + 4, 2, "Later").bytes());
    // Matches the journal, so leaving today for Dec 17 adds no line that would upset the
    // comparison after the purge.
    TodaySlots[1] = "Today"; // as the Day Planner read it
    auto& calendar = open();
    goTo("12/17/26");
    platform_->dialogs.answerMessage(MsgResult::Yes);
    click("PurgeFile");
    QCOMPARE(platform_->dialogs.shown.last().title, QString("Purge Appointment File"));
    // Each empty line between the parts is two line breaks.
    QVERIFY(platform_->dialogs.shown.last().text.endsWith(
        "will be deleted.\r\n\r\nNOTE: The CURRENT date is the date your systen (computer) clock is now "
        "set to.\r\n\r\nDo you wish to proceed?"));
    // The limit is the clock's today, not the shown day: Dec 17 goes, while today and the later
    // day keep their lines.
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D, 1, "Today").line(D + 4, 2, "Later").bytes());
    // The purge changes the file only. The past day stays on the screen with its text, although
    // its line is gone.
    QCOMPARE(slot(5)->text(), QString("Past"));
    QCOMPARE(calendar.findChild<QLineEdit*>("MonthName")->text(), QString("Dec, 2026"));

    // A line that cannot be read is moved aside, and the user is told where.
    dir_->write("apcal.dat", ApcalDat().line(D, 1, "Today").bytes() + "46376,3,\"torn\r\n");
    // This purge raises two dialogs, so two answers are queued in that order: Yes to the question,
    // then Ok to the note about the rejected line.
    platform_->dialogs.answerMessage(MsgResult::Yes);
    platform_->dialogs.answerMessage(MsgResult::Ok);
    click("PurgeFile");
    QCOMPARE(platform_->dialogs.shown.last().text,
             QString("1 line that could not be read was moved to the end of apcal.dat.rejected."));
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D, 1, "Today").bytes());
}

void tst_CalendarWindow::purgeKeepsACopyFirst() {
    const QByteArray journal = ApcalDat().line(D - 3, 5, "Past").line(D, 1, "Today").bytes();
    dir_->write("apcal.dat", journal);
    // Ten copies of earlier purges: the eleventh removes the oldest.
    QVERIFY(QDir().mkdir("backups"));
    // The dates run from Nov 1 to Nov 10 with two-digit days, so the order of the names is also
    // the order of age.
    for (int day = 1; day <= 10; ++day)
        dir_->write(QStringLiteral("backups/apcal.dat.2026-11-%1-120000").arg(day, 2, 10, QLatin1Char('0')),
                    "older");
    open();
    platform_->dialogs.answerMessage(MsgResult::Yes);
    click("PurgeFile");
    // The copy carries the clock's date and time in its name and holds the journal as it was
    // before the purge, with the past line.
    QCOMPARE(dir_->read("backups/apcal.dat.2026-12-20-090000"), journal);
    // Ten copies and the new one make eleven, so one goes, and it must be the oldest: Nov 1 is
    // gone and Nov 2 is still there.
    QVERIFY(!dir_->exists("backups/apcal.dat.2026-11-01-120000"));
    QVERIFY(dir_->exists("backups/apcal.dat.2026-11-02-120000"));
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D, 1, "Today").bytes());

    // A second purge of the same visit keeps that copy only.
    const QStringList copies = QDir("backups").entryList(QDir::Files);
    // Ten minutes later a further copy would get a name of its own, so an unchanged list of files
    // shows that none was made.
    platform_->clock.set(kToday, QTime(9, 10));
    platform_->dialogs.answerMessage(MsgResult::Yes);
    click("PurgeFile");
    QCOMPARE(QDir("backups").entryList(QDir::Files), copies);
}

void tst_CalendarWindow::noCopyAsksBeforeThePurge_data() {
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("No: no purge") << MsgResult::No;
    QTest::newRow("Yes: purged without a copy") << MsgResult::Yes;
}

void tst_CalendarWindow::noCopyAsksBeforeThePurge() {
    QFETCH(MsgResult, answer);
    const QByteArray journal = ApcalDat().line(D - 3, 5, "Past").line(D, 1, "Today").bytes();
    dir_->write("apcal.dat", journal);
    // A plain file with the folder's name keeps the folder from being created, so no copy can be
    // made.
    dir_->write("backups", "a file where the folder should be");
    open();
    platform_->dialogs.answerMessage(MsgResult::Yes);
    // The first answer agrees to the purge, the second is for the question about going on without
    // a copy. Answering No there must leave the journal untouched.
    platform_->dialogs.answerMessage(answer);
    click("PurgeFile");
    QCOMPARE(platform_->dialogs.shown.size(), 2);
    QCOMPARE(platform_->dialogs.shown[0].title, QString("Purge Appointment File"));
    QCOMPARE(platform_->dialogs.shown[1].text,
             QString("A copy of apcal.dat could not be kept in the backups folder. Go on without it?"));
    QCOMPARE(platform_->dialogs.shown[1].title, QString("QUILLO"));
    // No is the default button, so pressing Enter without reading doesn't purge the only copy of
    // the data.
    QCOMPARE(platform_->dialogs.shown[1].defaultButton, MsgResult::No);
    QCOMPARE(dir_->read("apcal.dat"),
             answer == MsgResult::Yes ? ApcalDat().line(D, 1, "Today").bytes() : journal);
}

void tst_CalendarWindow::quickNotesOpenOverTheCalendar() {
    open();
    QTest::mouseClick(calendar_->findChild<PictureBox*>("torem"), Qt::LeftButton);
    auto* notes = WindowRegistry::loaded<QuickNotesWindow>();
    QVERIFY(notes && notes->isVisible());
    // Quick Notes opens beside the calendar and doesn't replace it.
    QVERIFY(WindowRegistry::loaded<CalendarWindow>());
}

// An empty name: the picture is a panel or a hidden image, no button.
void tst_CalendarWindow::picturesForScreenReaders_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("project planner") << "ToProjPlan"
                                     << "Open the Project Planner";
    QTest::newRow("tracker") << "ToTracker"
                             << "Open the Contact Tracker";
    QTest::newRow("calls") << "tocalls"
                           << "Show the calls planned for this day";
    QTest::newRow("quick notes") << "torem"
                                 << "Open Quick Notes";
    QTest::newRow("recurring") << "recurpic"
                               << "Make a schedule item recur: drag it onto this panel";
    QTest::newRow("delete arrow") << "Picture8"
                                  << "Delete schedule items: drag them onto this arrow";
    QTest::newRow("arrow frame") << "Picture6" << QString();
    QTest::newRow("reminders") << "Picture2" << QString();
    QTest::newRow("image") << "noteup" << QString();
    QTest::newRow("drag image") << "Fingerpic" << QString();
}

void tst_CalendarWindow::picturesForScreenReaders() {
    QFETCH(QString, box);
    QFETCH(QString, name);
    open();
    // An empty name in the row describes a picture that must not be announced as a button.
    QCOMPARE(ScreenReaderView::of(findControl<PictureBox>(*calendar_, box)), ScreenReaderView::picture(name));
}

void tst_CalendarWindow::keysOpenQuickNotesAndTheDaysCalls() {
    open();
    goTo("12/22/26");
    EntryBox* typing = slot(4);
    const QString before = typing->text();
    typing->setFocus();
    QTest::keyClick(typing, Qt::Key_L, Qt::ControlModifier);
    auto* calls = WindowRegistry::loaded<ShownDayCallsWindow>();
    QVERIFY(calls && calls->isVisible());
    // The title names Dec 22, the day shown in the calendar, and not the clock's Dec 20.
    QVERIFY(calls->windowTitle().endsWith("12 / 22 / 26"));
    QVERIFY(!WindowRegistry::loaded<QuickNotesWindow>());
    // The calls window has been opened over the calendar, so the calendar is made active again and
    // the focus put back into the slot before the second key.
    calendar_->activateWindow();
    typing->setFocus();
    QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier);
    auto* notes = WindowRegistry::loaded<QuickNotesWindow>();
    QVERIFY(notes && notes->isVisible());
    QCOMPARE(typing->text(), before); // the keys typed nothing
    QVERIFY(calendar_->findChild<PictureBox*>("torem")->toolTip().endsWith("(Ctrl+N)"));
}

void tst_CalendarWindow::recurringSeriesFromTheDroppedDay() {
    open();
    goTo("12/21/26");
    QTest::keyClicks(slot(4), "Book club");
    dropOnto(control("recurpic"), slotSource(4));
    // The drop stores the text and the slot in globals that the dialog uses. They are checked
    // before anything else happens, since the series depends on them.
    QCOMPARE(RecurText, QString("Book club"));
    QCOMPARE(RecurSlot, 4);
    auto* dialog = WindowRegistry::loaded<RecurDialog>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLineEdit*>("Text2")->text(), QString("Book club"));
    // The series has to start from the day of the drop, Dec 21, even though the calendar has left
    // it by the time the dialog is confirmed.
    click("NextMonth"); // the dialog is modeless: the calendar moves on meanwhile
    dialog->findChild<QRadioButton*>("Option2")->click();
    auto* months = dialog->findChild<QLineEdit*>("Text3");
    months->setText("1");
    dialog->Command1_Click();
    QByteArray expected = ApcalDat().line(D + 1, 4, "Book club").bytes(); // saved when the month changed
    // One month of every other week gives 1 * 2 + 1 = 3 lines, at D + 15, D + 29 and D + 43. The
    // day itself isn't among them: its line is the one saved by the change of month.
    for (int k = 1; k <= 3; ++k)
        expected += ApcalDat().line(D + 1 + 14 * k, 4, "Book club").bytes();
    QCOMPARE(dir_->read("apcal.dat"), expected);
    // Deletions put off with deleteLater wait for the event loop. Delivering them here lets the
    // next check see whether the dialog has really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowRegistry::loaded<RecurDialog>());
}

void tst_CalendarWindow::slotMenuDoesWhatItsDropsDo_data() {
    QTest::addColumn<QString>("target"); // where the mouse drops the slot
    QTest::addColumn<int>("key");        // the menu entry's access key
    QTest::newRow("delete") << "Picture8" << int(Qt::Key_D);
    QTest::newRow("make recurring") << "recurpic" << int(Qt::Key_R);
}

// The same day after the slot's drop and after its menu entry: the boxes, today's copy, the
// recurring dialog and the journal after a save.
void tst_CalendarWindow::slotMenuDoesWhatItsDropsDo() {
    QFETCH(QString, target);
    QFETCH(int, key);
    // Holds what a user could notice afterwards. The recurring text stays empty when no dialog
    // came up, so the delete row also checks that none did.
    struct Outcome {
        QString slot4, today4, recurring;
        QByteArray saved;
        bool operator==(const Outcome&) const = default;
    };
    // Runs one way of working on a fresh fixture with the same journal and the same copy of today.
    // Each call ends the windows of the one before, so the result must hold values and no
    // pointers.
    const auto dayAfter = [this](const std::function<void()>& work) {
        init();
        dir_->write("apcal.dat", ApcalDat().line(D, 4, "Gym").bytes());
        TodaySlots[4] = "Gym";
        open();
        work();
        Outcome out{slot(4)->text(), TodaySlots[4], {}, {}};
        if (auto* dialog = WindowRegistry::loaded<RecurDialog>(); dialog && dialog->isVisible()) {
            out.recurring = dialog->findChild<QLineEdit*>("Text2")->text();
            // Cancels the dialog before the save, so the journal shows what the calendar stored
            // and no series lines.
            dialog->Command2_Click();
        }
        click("Command2");
        out.saved = dir_->read("apcal.dat");
        return out;
    };
    const Outcome mouse = dayAfter([&] { dropOnto(control(qPrintable(target)), slotSource(4)); });
    // Guards the test against proving nothing: if the drop had no effect, a menu entry without
    // effect would match it too.
    QVERIFY(!(mouse == dayAfter([] {})));
    const Outcome keys = dayAfter([&] {
        // The menu is opened with the Menu key on the focused slot, then the entry is picked by
        // its access key, so the whole path works without a mouse.
        slot(4)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slot(4), Qt::Key_Menu);
        QVERIFY(KeyboardMenu::openMenu());
        QTest::keyClick(KeyboardMenu::openMenu(), Qt::Key(key));
    });
    QCOMPARE(keys.slot4, mouse.slot4);
    QCOMPARE(keys.today4, mouse.today4);
    QCOMPARE(keys.recurring, mouse.recurring);
    QCOMPARE(keys.saved, mouse.saved);
}

void tst_CalendarWindow::recurringInputError() {
    open();
    QTest::keyClicks(slot(4), "Gym");
    dropOnto(control("recurpic"), slotSource(4));
    auto* dialog = WindowRegistry::loaded<RecurDialog>();
    dialog->findChild<QRadioButton*>("Option1")->click();
    // A thousand million months is far beyond the limit of 1200, so the plan is refused before
    // anything is written.
    dialog->findChild<QLineEdit*>("Text3")->setText("1e9");
    platform_->dialogs.answerMessage(MsgResult::Ok);
    dialog->Command1_Click();
    QCOMPARE(platform_->dialogs.shown.last().text, QString("Input error, please try again."));
    QVERIFY(!dir_->exists("apcal.dat"));
    QVERIFY(dialog->isVisible());
    dialog->Command2_Click();
    // Cancelling writes nothing either, and "Gym" itself is still unsaved: dropping a slot on the
    // panel doesn't save the day.
    QVERIFY(!dir_->exists("apcal.dat"));
}

// A full disk part-way through the series leaves none of it; a store that cannot be opened at all
// is an input error. Either way the dialog stays with its choices.
void tst_CalendarWindow::recurringSeriesThatCannotBeWritten() {
    const QByteArray before = ApcalDat().line(D - 1, 0, "Before").bytes();
    dir_->write("apcal.dat", before);
    open();
    QTest::keyClicks(slot(4), "Book club, every Monday in the back room of the library");
    // Saves the day first, so the bytes read next are the exact state that a failed series must
    // return to.
    click("Command2");
    const QByteArray saved = dir_->read("apcal.dat");
    dropOnto(control("recurpic"), slotSource(4));
    auto* dialog = WindowRegistry::loaded<RecurDialog>();
    dialog->findChild<QRadioButton*>("Option1")->click();
    dialog->findChild<QLineEdit*>("Text3")->setText("3");
    platform_->dialogs.answerMessage(MsgResult::Ok);
    {
        // The limit ends with this block, before the journal is read and the store is replaced
        // below.
        test::FileSizeLimit diskFull(saved.size() + 200); // room for two or three of the 13 lines
        dialog->Command1_Click();
    }
    QVERIFY(platform_->dialogs.shown.last().text.startsWith("Unable to save data"));
    // The lines that still fitted must be taken back as well. A series left half written would be
    // doubled in part when the user tries again.
    QCOMPARE(dir_->read("apcal.dat"), saved);
    QVERIFY(dialog->isVisible());

    QVERIFY(QFile::remove(dir_->filePath("apcal.dat")));
    // A folder under the journal's name can't be opened as a file, which stands for a store that
    // is out of reach altogether.
    QVERIFY(QDir(dir_->path()).mkdir("apcal.dat"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    dialog->Command1_Click();
    QCOMPARE(platform_->dialogs.shown.last().text, QString("Input error, please try again."));
    QVERIFY(dialog->isVisible());
    QVERIFY(QDir(dir_->path()).rmdir("apcal.dat"));
    dialog->Command2_Click();
}

void tst_CalendarWindow::loadErrorOncePerOpening() {
    // The bad line lies between two good ones, so the test also shows that reading goes on after
    // it: the second good text appears once its day is shown.
    dir_->write("apcal.dat", ApcalDat().line(D, 1, "Good").bytes() + "torn line\r\n" +
                                 ApcalDat().line(D + 1, 2, "Also good").bytes());
    platform_->dialogs.answerMessage(MsgResult::Ok);
    {
        // Opened as the Day Planner opens it, under the hourglass: the message waits for both the
        // window and the end of the hourglass.
        HourglassGuard hourglass;
        QVERIFY(WindowRegistry::show<CalendarWindow>(Showing::Maximized));
        QVERIFY(platform_->dialogs.shown.isEmpty());
    }
    auto& calendar = open();
    // The message comes later, through the event loop, so the check keeps trying instead of
    // looking once.
    QTRY_COMPARE(platform_->dialogs.shown.size(), 1);
    QVERIFY(platform_->dialogs.shown[0].text.startsWith("Unable to load data."));
    QVERIFY(!platform_->dialogs.shown[0].underHourglass);
    QVERIFY(platform_->dialogs.shown[0].windowsShown.contains(calendar.objectName()));
    // Changing the month and the day loads from the same damaged journal again, and neither may
    // repeat the message.
    click("NextMonth");
    goTo("12/21/26");
    QCOMPARE(slot(2)->text(), QString("Also good"));
    QCOMPARE(platform_->dialogs.shown.size(), 2); // the Go To question only
}

void tst_CalendarWindow::failedSaveStaysOnTheDay() {
    auto& calendar = open();
    goTo("12/22/26");
    QTest::keyClicks(slot(3), "Unsaved");
    // No journal exists yet, so a folder can take its name and make the save fail.
    QVERIFY(QDir().mkdir("apcal.dat"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    click("NextMonth");
    QVERIFY(platform_->dialogs.shown.last().text.startsWith("Unable to save data"));
    // Day, text and month must all stay as they were: if the calendar moved before it knew the
    // result of the save, the edit would be lost.
    QCOMPARE(ShownDay, D + 2);
    QCOMPARE(slot(3)->text(), QString("Unsaved"));
    QCOMPARE(calendar.findChild<QLineEdit*>("MonthName")->text(), QString("Dec, 2026"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    click("Command1"); // "Da&y" keeps the window: its edits would be lost
    // A window that had agreed to close would be deleted here, so finding it afterwards shows that
    // the close was refused.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(WindowRegistry::loaded<CalendarWindow>());
    QVERIFY(QDir().rmdir("apcal.dat"));
}

void tst_CalendarWindow::failedSaveKeepsTheCalendarInsteadOfLeaving_data() {
    QTest::addColumn<QString>("icon");
    QTest::newRow("Project Planner") << "ToProjPlan";
    QTest::newRow("Contact Tracker") << "ToTracker";
}

void tst_CalendarWindow::failedSaveKeepsTheCalendarInsteadOfLeaving() {
    // The two icons lead to other modules and would close the calendar, so each must save first
    // and give up when that fails.
    QFETCH(QString, icon);
    open();
    goTo("12/22/26");
    QTest::keyClicks(slot(3), "Unsaved");
    QVERIFY(QDir().mkdir("apcal.dat"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    QTest::mouseClick(findControl<PictureBox>(*calendar_, icon), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(platform_->dialogs.shown.last().text.startsWith("Unable to save data"));
    // The switch is abandoned: the calendar stays with its edits and no other module opens.
    QCOMPARE(WindowRegistry::loaded<CalendarWindow>(), calendar_);
    QCOMPARE(slot(3)->text(), QString("Unsaved"));
    QVERIFY(!WindowRegistry::loaded<ProjectPlannerWindow>());
    QVERIFY(!WindowRegistry::loaded<ContactTrackerWindow>());
    QVERIFY(QDir().rmdir("apcal.dat"));
}

void tst_CalendarWindow::unreadablePlanDayWritesNothingUntilItReads() {
    // The text is only in the shared copy, so it can be shown even though the journal can't be
    // read.
    TodaySlots[2] = "Lunch";
    QVERIFY(QDir().mkdir("apcal.dat"));
    platform_->dialogs.answerMessage(MsgResult::Ok);
    open();
    QVERIFY(platform_->dialogs.shown[0].text.startsWith("Unable to load data."));
    QCOMPARE(slot(2)->text(), QString("Lunch"));
    QVERIFY(QDir().rmdir("apcal.dat"));
    QTest::keyClicks(slot(5), "Bank");
    // Typing into today reaches the shared copy at once, before any save, so the text isn't lost
    // while the journal is out of use.
    QCOMPARE(TodaySlots[5], QString("Bank"));
    // The store can be written again by now, but today hasn't been read from it. Without knowing
    // what it holds, a save could put lines over texts nobody has seen.
    click("Command2");
    QVERIFY(!dir_->exists("apcal.dat")); // today's texts stay in today's copy only
    click("NextMonth");
    click("GoToday"); // today reads again: its edits are written from now on
    QCOMPARE(slot(5)->text(), QString("Bank"));
    click("Command2");
    // Both texts are written together in slot order, the one from before the failure and the one
    // typed during it.
    QCOMPARE(dir_->read("apcal.dat"), ApcalDat().line(D, 2, "Lunch").line(D, 5, "Bank").bytes());
}

void tst_CalendarWindow::oneCopyOfTodayWithTheDayPlanner() {
    dir_->write("apcal.dat", ApcalDat().line(D, 0, "Run").bytes());
    auto& dayPlanner = *WindowRegistry::show<DayPlannerWindow>(Showing::Maximized);
    // Opens the calendar from the Day Planner, so both windows are alive and show the same day.
    dayPlanner.calen_Click();
    calendar_ = WindowRegistry::loaded<CalendarWindow>();
    QVERIFY(calendar_);
    const auto row = [&](int r) { return findControl<EntryBox>(dayPlanner, "sked", r); };

    // Each window is typed into once and the other checked at once, without a save between: both
    // show the one shared copy of today.
    QTest::keyClicks(slot(2), "Lunch");
    QCOMPARE(row(2)->text(), QString("Lunch"));
    QTest::keyClicks(row(5), "Bank");
    QCOMPARE(slot(5)->text(), QString("Bank"));
    click("Command2");
    QCOMPARE(dir_->read("apcal.dat"),
             ApcalDat().line(D, 0, "Run").line(D, 2, "Lunch").line(D, 5, "Bank").bytes());
    QVERIFY(dayPlanner.SaveTodaySlots()); // the calendar's save is what the store holds
    QCOMPARE(dir_->read("apcal.dat"),
             ApcalDat().line(D, 0, "Run").line(D, 2, "Lunch").line(D, 5, "Bank").bytes());

    row(5)->setText("Bank at 3");
    QVERIFY(dayPlanner.SaveTodaySlots());
    // The planner has just stored "Bank at 3". This save must see that and add nothing, as the
    // expected bytes hold that line once.
    click("Command2");
    QTest::keyClicks(slot(7), "Tea");
    dropOnto(control("Picture6"), slotSource(2));
    // The erased slot is a blank in the calendar but an empty row in the planner, the same
    // difference as between the slot and TodaySlots.
    QCOMPARE(row(2)->text(), QString());
    calendar_->close(); // its close box: the shown day is saved and the rows show it
    QCOMPARE(row(7)->text(), QString("Tea"));
    // The order records who saved what: the calendar's first save, then the planner's change to
    // slot 5, then the erased slot 2 and the new slot 7 from closing the calendar.
    const QByteArray expected = ApcalDat()
                                    .line(D, 0, "Run")
                                    .line(D, 2, "Lunch")
                                    .line(D, 5, "Bank")
                                    .line(D, 5, "Bank at 3")
                                    .line(D, 2, " ")
                                    .line(D, 7, "Tea")
                                    .bytes();
    QCOMPARE(dir_->read("apcal.dat"), expected);
    QVERIFY(dayPlanner.SaveDayPlan()); // nothing written twice, no second erasure
    QCOMPARE(dir_->read("apcal.dat"), expected);
}

// The calendar shows tomorrow with an edit not yet saved when the Day Planner moves on to that day:
// the edit reaches the new day's plan, and nothing the calendar typed is written over afterwards.
void tst_CalendarWindow::midnightWhileTheCalendarShowsTomorrow() {
    dir_->write("apcal.dat", ApcalDat().line(D + 1, 3, "Dentist").bytes());
    platform_->clock.set(kToday, QTime(23, 59));
    auto& dayPlanner = *WindowRegistry::show<DayPlannerWindow>(Showing::Maximized);
    dayPlanner.calen_Click();
    calendar_ = WindowRegistry::loaded<CalendarWindow>();
    goTo("12/21/26");
    // Set but not saved, so at midnight the new text exists in the calendar's box alone while the
    // journal still says "Dentist".
    slot(3)->setText("Dentist at 10");
    platform_->clock.set(kToday.addDays(1), QTime(0, 0, 5));
    // Called directly, as the test sets the clock by hand and doesn't wait for a timer.
    dayPlanner.rollOverToNewDay();
    QCOMPARE(dayPlanner.planDay(), kToday.addDays(1));
    QCOMPARE(findControl<EntryBox>(dayPlanner, "sked", 3)->text(), QString("Dentist at 10"));
    // Dec 21 is the planner's day now, so the open calendar has become a view of today and its
    // typing must reach the rows at once.
    slot(4)->setText("Gym");
    QCOMPARE(findControl<EntryBox>(dayPlanner, "sked", 4)->text(), QString("Gym"));
    click("Command1");
    // The calendar has already saved the day on closing, so the planner's save must find nothing
    // new. Each edit appears once in the journal, after the old line.
    QVERIFY(dayPlanner.SaveDayPlan());
    QCOMPARE(
        dir_->read("apcal.dat"),
        ApcalDat().line(D + 1, 3, "Dentist").line(D + 1, 3, "Dentist at 10").line(D + 1, 4, "Gym").bytes());
}

void tst_CalendarWindow::helpTopics() {
    // The checks go by position, so adding or moving a topic means changing the indexes. The first
    // entry is a heading with no text of its own.
    const HelpTopicList topics = CalendarHelp::topics();
    QCOMPARE(topics.size(), 14);
    QCOMPARE(topics[0].title, QString("How to ..."));
    QCOMPARE(topics[0].text, QString());
    QCOMPARE(topics[13].title, QString("exit"));
    QCOMPARE(topics[12].text,
             QString("Your data is saved automatically as you exit and move around this module. If "
                     "you are concerned about a system failure for any reason you can click on "
                     "'Save' or press Alt + A to save all your project data instantly."));
    // Three empty lines separate four paragraphs, which shows that the breaks within the text are
    // kept.
    QCOMPARE(topics[4].text.count("\r\n\r\n"), 3);
}

// These tests create real widgets and need a full QApplication, unlike the tests of the rules.
QTEST_MAIN(tst_CalendarWindow)
#include "tst_calendarwindow.moc"
