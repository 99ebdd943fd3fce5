#include "calendar/CalendarWindow.h"
#include "common/ColorTable.h"
#include "common/DayNumber.h"
#include "common/PictureBox.h"
#include "contacts/AddressBlock.h"
#include "contacts/ContactFieldBox.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactTrackerWindow.h"
#include "contacts/HistoryFile.h"
#include "contacts/NextDateText.h"
#include "contacts/ShownDayCallsWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "notes/QuickNotesWindow.h"
#include "support/ScreenReaderView.h"
#include "support/WindowFixture.h"

#include "ContactFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quillo;
using quillo::test::contact;
using quillo::test::contactFile;

namespace {

using Fixture = test::WindowFixture<ContactTrackerWindow>;
using Handler = void (ContactTrackerWindow::*)();

// Messages are compared with this by their beginning only.
const QString kLoadError = QStringLiteral("Unable to load data");

// Cuts the file's bytes into records without ContactFile, so recNumber is the number really stored
// and not one given by place. A tail shorter than a record is left out: 324 bytes give one record.
QList<ContactRecord> records(const QByteArray& bytes) {
    QList<ContactRecord> read;
    for (qsizetype at = 0; at + ContactRecord::kSize <= bytes.size(); at += ContactRecord::kSize)
        read << ContactRecord::fromBytes(QByteArrayView(bytes).sliced(at, ContactRecord::kSize));
    return read;
}

// An entry is three lines: the contact's first and last name run together in quotes, the moment
// between number signs, and the text in quotes. The texts go in as they are, so a quote or line
// break in them would change the entry's form.
QByteArray historyEntry(const QString& key, const QString& text) {
    return "\"" + key.toUtf8() + "\"\r\n#2026-12-01 10:00:00#\r\n\"" + text.toUtf8() + "\"\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Handler)

class tst_ContactTrackerWindow : public QObject {
    Q_OBJECT

private slots:
    // The old fixture is destroyed before the new one is made. Assignment alone would build the
    // new one first, and for a moment two would exist.
    void init() {
        f_.reset();
        f_ = std::make_unique<Fixture>();
    }
    // Answers still waiting mean that a dialog the test expected never came up, so the test fails
    // even if its other checks passed.
    void cleanup() {
        if (f_)
            QCOMPARE(f_->platform.dialogs.pending(), 0);
    }

    // The index sorts by name ignoring case, each line finding its record, and a selection shows the
    // contact as stored; company mode lists the companies, and the toggle needs a selection.
    void indexShowsAndToggles() {
        f_->dir.write(ContactFile::kFileName,
                      contactFile({contact("Abc", "Xyz", "Qrs", DayNumber::fromDate(QDate(1993, 12, 19))),
                                   contact("Bea", "abc", "Zed")}));
        open();
        QCOMPARE(list()->count(), 2);
        QVERIFY(list()->item(0)->text().startsWith("abc, Bea"));
        QVERIFY(list()->item(0)->text().endsWith("        2"));
        QVERIFY(list()->selectedItems().isEmpty());

        // Row 1 is Xyz, which is record 1: "abc" sorts before it although it stands second in the
        // file.
        list()->setCurrentRow(1);
        QCOMPARE(box(ContactField::FirstName)->text(), QString("Abc"));
        QCOMPARE(box(ContactField::CompanyName)->text(), QString("Qrs"));
        QCOMPARE(box(ContactField::NextDate)->text(), QString("12/19/93"));
        QCOMPARE(window_->selectedContact(), 1);
        // Clicking the line that is already selected loads the stored contact again and drops the
        // unsaved edit.
        box(ContactField::FirstName)->setText("Edited");
        const QRect line = list()->visualItemRect(list()->item(1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(box(ContactField::FirstName)->text(), QString("Abc"));

        QTest::mouseClick(button("bycompany"), Qt::LeftButton);
        // The caption names the mode that the next click would bring, so in company mode it offers
        // the names.
        QCOMPARE(button("bycompany")->text(), QString("List by Na&me"));
        QCOMPARE(list()->item(0)->text(), QString("Qrs") + QString(30, ' ') + " 1");
        QVERIFY(list()->selectedItems().isEmpty());

        // Changing the mode cleared the selection, so the second click is refused and the index
        // stays in company mode.
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("bycompany"), Qt::LeftButton);
        QCOMPARE(f_->platform.dialogs.shown.last().text,
                 QString("an item on the index must be selected for this to work"));
        QCOMPARE(window_->indexMode(), ContactIndex::Mode::ByCompany);
    }

    // A contact typed in is added as the next record, the state in capitals and the date stored as
    // its day number; with both names empty nothing is added.
    void addNewStoresTheBoxes() {
        open();
        // All boxes are still empty, so the click adds nothing and the file, if there is one, has
        // no bytes.
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        QVERIFY(f_->dir.read(ContactFile::kFileName).isEmpty());

        QTest::keyClicks(box(ContactField::CompanyName), "Acme");
        QTest::keyClicks(box(ContactField::FirstName), "Ann");
        QTest::keyClicks(box(ContactField::StateName), "ny");
        // February 1994 has 28 days, so the 30th runs on into March and is stored as 2 March 1994.
        box(ContactField::NextDate)->setText("02/30/94");
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        const QList<ContactRecord> stored = records(f_->dir.read(ContactFile::kFileName));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].recNumber, 1);
        QCOMPARE(stored[0].trimmed(ContactField::FirstName), QString("Ann"));
        QCOMPARE(stored[0].stateName, QString("NY"));
        QCOMPARE(stored[0].nextDate, DayNumber::fromDate(QDate(1994, 3, 2)));
        // After an add the boxes are emptied and the focus returns to the first name, ready for
        // the next contact.
        QVERIFY(box(ContactField::CompanyName)->text().isEmpty());
        QCOMPARE(list()->count(), 1);
        QVERIFY(box(ContactField::FirstName)->hasFocus());
    }

    // Only two empty name boxes stop the add; a blank is a name.
    void addNeedsAName_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("added");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("a first name of one blank") << " "
                                                   << "" << true;
        QTest::newRow("a last name of one blank") << ""
                                                  << " " << true;
        QTest::newRow("a last name") << ""
                                     << "Xyz" << true;
    }
    void addNeedsAName() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, added);
        open();
        QTest::keyClicks(box(ContactField::FirstName), first);
        QTest::keyClicks(box(ContactField::LastName), last);
        // The company is filled in every row, so that a refused add can be seen to leave the boxes
        // as they were, while a successful one empties them.
        QTest::keyClicks(box(ContactField::CompanyName), "Acme");
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        QCOMPARE(records(f_->dir.read(ContactFile::kFileName)).size(), added ? 1 : 0);
        QCOMPARE(list()->count(), added ? 1 : 0);
        QCOMPARE(box(ContactField::CompanyName)->text().isEmpty(), added);
        QVERIFY(box(ContactField::FirstName)->hasFocus());
    }

    // A shown contact's boxes hold its texts without their padding: typing at the end of one goes
    // on where the text ends, the limit counts what shows, and Update pads the field again.
    void typingAtTheEndOfAShownField() {
        ContactRecord full = contact("Abc", "Xyz");
        // The box takes 18 characters although the field is 20 wide, so this city is already at
        // the limit and the next key must be refused.
        full.cityName = QString(18, 'c');
        f_->dir.write(ContactFile::kFileName, contactFile({full}));
        open();
        select(0);
        QLineEdit* first = box(ContactField::FirstName);
        QCOMPARE(first->text(), QString("Abc"));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_End);
        QTest::keyClicks(first, " Jr");
        QCOMPARE(first->text(), QString("Abc Jr"));
        // This answer is for the limit message that the "x" in the city box brings up.
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::keyClick(box(ContactField::CityName), Qt::Key_End);
        QTest::keyClicks(box(ContactField::CityName), "x");
        QCOMPARE(box(ContactField::CityName)->text(), QString(18, 'c'));
        QTest::mouseClick(button("savea"), Qt::LeftButton);
        const QByteArray bytes = f_->dir.read(ContactFile::kFileName);
        // " Jr" follows the name directly. Had the box held the padding, the key End would have
        // gone behind 17 blanks.
        QCOMPARE(bytes.mid(ContactRecord::offset(ContactField::FirstName), 20),
                 QByteArray("Abc Jr").leftJustified(20));
        QCOMPARE(records(bytes)[0].trimmed(ContactField::LastName), QString("Xyz"));
    }

    // A date the boxes were filled with keeps its day on Update, whatever its century; a date
    // typed over is read by the two-digit rule.
    void untouchedNextDateKeepsItsDay_data() {
        QTest::addColumn<QString>("typed"); // "-" for none
        QTest::addColumn<QDate>("stored");
        // The box shows 05/18/50, and reading that text again would give 2050. The stored day can
        // survive only if Update notices that the box was not changed.
        QTest::newRow("untouched") << "-" << QDate(1950, 5, 18);
        QTest::newRow("typed over") << "05/19/50" << QDate(2050, 5, 19);
    }
    void untouchedNextDateKeepsItsDay() {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        f_->dir.write(ContactFile::kFileName,
                      contactFile({contact("Abc", "Xyz", "Qrs", DayNumber::fromDate(QDate(1950, 5, 18)))}));
        open();
        select(0);
        QCOMPARE(box(ContactField::NextDate)->text(), QString("05/18/50"));
        // A change in another box proves that Update wrote the record, even where the date stays
        // the same.
        QTest::keyClicks(box(ContactField::PurposeName), "call");
        if (typed != "-")
            box(ContactField::NextDate)->setText(typed);
        QTest::mouseClick(button("savea"), Qt::LeftButton);
        const QList<ContactRecord> after = records(f_->dir.read(ContactFile::kFileName));
        QCOMPARE(after[0].nextDate, DayNumber::fromDate(stored));
        QCOMPARE(after[0].trimmed(ContactField::PurposeName), QString("call"));
    }

    // Update writes the boxes into the shown contact's record; renamed, the contact no longer
    // shows the history saved under its old names.
    void updateRenamesTheShownContact() {
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz"), contact("Bob", "Bee")}));
        f_->dir.write(HistoryFile::kFileName, historyEntry("AbcXyz", "met"));
        open();
        select(1); // Xyz, record 1
        // The entry is found under "AbcXyz", the names run together. It has to be visible first,
        // or the empty view after the renaming would prove nothing.
        QTest::mouseClick(button("viewhistory"), Qt::LeftButton);
        QVERIFY(histView()->toPlainText().contains("\"met\""));

        box(ContactField::LastName)->setText("Qrs");
        QTest::mouseClick(button("savea"), Qt::LeftButton);
        const QList<ContactRecord> stored = records(f_->dir.read(ContactFile::kFileName));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].trimmed(ContactField::LastName), QString("Qrs"));
        QCOMPARE(stored[1].trimmed(ContactField::LastName), QString("Bee"));
        // Update clears the selection, so the contact must be selected again before the next
        // command. Qrs still sorts after Bee and keeps row 1.
        QVERIFY(list()->selectedItems().isEmpty());

        select(1); // Qrs, record 1
        QTest::mouseClick(button("viewhistory"), Qt::LeftButton);
        QVERIFY(histView()->toPlainText().isEmpty());
    }

    // Deleting record 2 of 4 closes the file up and renumbers; the question decides whether the
    // contact's history goes with it, and other contacts' entries always stay.
    void deleteClosesUpAndAsksAboutHistory_data() {
        // The rows differ only in the answer to the history question; the record is deleted either
        // way.
        QTest::addColumn<bool>("clearHistory");
        QTest::newRow("No keeps the history") << false;
        QTest::newRow("Yes clears it") << true;
    }
    void deleteClosesUpAndAsksAboutHistory() {
        QFETCH(bool, clearHistory);
        f_->dir.write(ContactFile::kFileName, contactFile({contact("A", "One"), contact("B", "Two"),
                                                           contact("C", "Three"), contact("D", "Four")}));
        const QByteArray others = historyEntry("AOne", "first");
        // The entry to be cleared stands in front of the other contact's, so the file must still
        // end with the other entry, byte for byte.
        f_->dir.write(HistoryFile::kFileName, historyEntry("BTwo", "gone?") + others);
        open();
        select(3); // Four, One, Three, Two: record 2
        f_->platform.dialogs.answerMessage(clearHistory ? MsgResult::Yes : MsgResult::No);
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);

        const QByteArray bytes = f_->dir.read(ContactFile::kFileName);
        // Three records of 320 bytes remain. Record 3 moved up and must carry the number 2 in its
        // stored bytes too.
        QCOMPARE(bytes.size(), 960);
        const QList<ContactRecord> stored = records(bytes);
        QCOMPARE(stored[1].trimmed(ContactField::LastName), QString("Three"));
        QCOMPARE(stored[1].recNumber, 2);
        QCOMPARE(stored[2].recNumber, 3);
        QCOMPARE(f_->platform.dialogs.shown.last().buttons, MsgButtons::YesNo);
        QCOMPARE(f_->dir.read(HistoryFile::kFileName).contains("BTwo"), !clearHistory);
        QVERIFY(f_->dir.read(HistoryFile::kFileName).endsWith(others));
        QCOMPARE(list()->count(), 3);
        // Deleting takes the line out of the index but leaves the boxes filled.
        QCOMPARE(box(ContactField::LastName)->text().trimmed(), QString("Two")); // still shown
    }

    // Every command on "the selected contact" says so when no index line is selected.
    void commandsNeedASelection_data() {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("message");
        QTest::newRow("Update") << "savea"
                                << "Index name to update has not been selected.";
        QTest::newRow("Del.") << "DeleteButton"
                              << "Index item to be deleted is not selected.";
        QTest::newRow("Add Hist.")
            << "addhistory"
            << "To ADD HISTORY the record name must be highlighted in the index list on "
               "the right.";
        QTest::newRow("View Hist.")
            << "viewhistory"
            << "To VIEW HISTORY the record name must be highlighted in the index list "
               "on the right.";
        QTest::newRow("Print history") << "PrintHistory"
                                       << "To VIEW HISTORY the record name must be highlighted in the index "
                                          "list on the right.";
        QTest::newRow("Clear") << "Command3"
                               << "Contact whose history is to be deleted is not selected in the "
                                  "index.";
        QTest::newRow("To Clipboard") << "ToClip"
                                      << "Index name must be highlighted";
        QTest::newRow("Print THIS Label") << "PrintThisLabel"
                                          << "Index item to be printed is not selected.";
    }
    void commandsNeedASelection() {
        QFETCH(QString, buttonName);
        QFETCH(QString, message);
        const QByteArray before = contactFile({contact("Abc", "Xyz")});
        f_->dir.write(ContactFile::kFileName, before);
        open();
        // Selecting and then blanking covers the case in which a contact had been shown, not just
        // a window freshly opened.
        select(0);
        QTest::mouseClick(button("SaveButton"), Qt::LeftButton); // Blank: the selection goes
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QPushButton* command = button(buttonName);
        // click() works on a button that is hidden as well, which matters here because the label
        // button is otherwise used only after the printing panel has been opened.
        command->click();
        QCOMPARE(f_->platform.dialogs.shown.size(), 1);
        QCOMPARE(f_->platform.dialogs.shown[0].text, message);
        // A refused command must stop before it touches the file or the printer.
        QCOMPARE(f_->dir.read(ContactFile::kFileName), before);
        QVERIFY(f_->platform.printer.pieces.isEmpty());
    }

    // Typing: the limit and its message, the state's capitals and beep, the date's digits, and the
    // arrow keys along the chain.
    void typingRules() {
        open();
        // The limit is 18, two less than the field's width, so the nineteenth key brings the
        // message and is not entered.
        QTest::keyClicks(box(ContactField::FirstName), QString(18, 'a'));
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::keyClick(box(ContactField::FirstName), Qt::Key_B);
        QCOMPARE(box(ContactField::FirstName)->text(), QString(18, 'a'));
        QCOMPARE(f_->platform.dialogs.shown.last().text,
                 QString("Sorry, this field is limited to  18 characters."));

        QTest::keyClicks(box(ContactField::StateName), "n");
        QCOMPARE(f_->platform.beeper.beeps, 0);
        QTest::keyClicks(box(ContactField::StateName), "y");
        QCOMPARE(box(ContactField::StateName)->text(), QString("NY"));
        // The box is full with two letters. It is emptied so that the beep can come only from the
        // digit.
        box(ContactField::StateName)->clear();
        QTest::keyClicks(box(ContactField::StateName), "5");
        QCOMPARE(f_->platform.beeper.beeps, 1);

        QTest::keyClicks(box(ContactField::Fact1), "a");
        // The event is built by hand because keyClicks is made for plain characters. Windows-1252
        // has no snowman, so the box beeps and takes nothing, and typing goes on after it.
        QKeyEvent snowman(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2603)));
        QApplication::sendEvent(box(ContactField::Fact1), &snowman);
        QTest::keyClicks(box(ContactField::Fact1), "b");
        QCOMPARE(box(ContactField::Fact1)->text(), QString("ab"));
        // The beeper counts on through the whole test: one beep for the digit in the state, one
        // for the snowman.
        QCOMPARE(f_->platform.beeper.beeps, 2);

        // Return is swallowed in a telephone box but comes through in the city box, so the two
        // signals are counted apart.
        QSignalSpy phoneEnter(box(ContactField::OfficePhone), &QLineEdit::returnPressed);
        QSignalSpy nameEnter(box(ContactField::CityName), &QLineEdit::returnPressed);
        QTest::keyClick(box(ContactField::OfficePhone), Qt::Key_Return);
        QTest::keyClick(box(ContactField::CityName), Qt::Key_Return);
        QCOMPARE(phoneEnter.count(), 0);
        QCOMPARE(nameEnter.count(), 1);

        QTest::keyClicks(box(ContactField::NextDate), "1a/2");
        QCOMPARE(box(ContactField::NextDate)->text(), QString("1/2"));
        // The date is checked when the focus leaves its box. An empty one passes, so the focus
        // changes below raise no dialog.
        box(ContactField::NextDate)->clear();

        box(ContactField::ModemPhone)->setFocus();
        // The order of the arrow keys is the window's own: Down leads from the modem telephone to
        // the street, and Up leads back. The box with the focus is light cyan and the one just
        // left light gray.
        QTest::keyClick(box(ContactField::ModemPhone), Qt::Key_Down);
        QVERIFY(box(ContactField::StreetName)->hasFocus());
        QCOMPARE(box(ContactField::StreetName)->backColor(), int(kLightCyan));
        QCOMPARE(box(ContactField::ModemPhone)->backColor(), int(kLightGray));
        QTest::keyClick(box(ContactField::StreetName), Qt::Key_Up);
        QVERIFY(box(ContactField::ModemPhone)->hasFocus());
        box(ContactField::FirstName)->setFocus();
        // The first name is the start of the chain, so Up stays there instead of going round to
        // the end.
        QTest::keyClick(box(ContactField::FirstName), Qt::Key_Up);
        QVERIFY(box(ContactField::FirstName)->hasFocus());
    }

    // Leaving "Next Contact" with a refused date empties it and keeps the focus there.
    void dateCheckOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("12/19/93") << "12/19/93" << false;
        // A month of 00 is let through, while 13 is refused.
        QTest::newRow("00/15/94") << "00/15/94" << false;
        QTest::newRow("13/01/95") << "13/01/95" << true;
        // This has eight characters, just like 12/19/93, so length alone does not make a date
        // acceptable.
        QTest::newRow("1/5/1993") << "1/5/1993" << true;
        QTest::newRow("1/2/3") << "1/2/3" << true;
    }
    void dateCheckOnLeaving() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        open();
        box(ContactField::NextDate)->setFocus();
        QTest::keyClicks(box(ContactField::NextDate), typed);
        // An answer is queued only where a message is due, because cleanup fails on one that is
        // left over.
        if (refused)
            f_->platform.dialogs.answerMessage(MsgResult::Ok);
        // Moving the focus is what sets off the check. A refused date takes the focus back to its
        // own box.
        box(ContactField::PurposeName)->setFocus();
        QCOMPARE(f_->platform.dialogs.shown.size(), refused ? 1 : 0);
        QCOMPARE(box(ContactField::NextDate)->text(), refused ? QString() : typed);
        QCOMPARE(box(ContactField::NextDate)->hasFocus(), refused);
        if (refused)
            QCOMPARE(f_->platform.dialogs.shown[0].text, NextDateText::kRefusedMessage);
    }

    // The add-history panel: name and moment, stamps into the entry, Save / Exit appends it (an
    // empty entry nothing), and View Hist. shows it with its stamp.
    void historyIsStampedAndViewed() {
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz")}));
        // The clock is fixed at 15:05, which is shown as "3:5: PM": the hour in twelves and the
        // minutes without a leading zero.
        f_->platform.clock.set(QDate(1993, 12, 19), QTime(15, 5));
        open();
        select(0);
        QTest::mouseClick(button("addhistory"), Qt::LeftButton);
        QVERIFY(f_->control<QWidget>("historypic")->isVisible());
        QVERIFY(!f_->control<QWidget>("Picture1")->isVisible());
        // The first name is trimmed, but the last name keeps its padding to 20 characters.
        QCOMPARE(f_->control<QLineEdit>("historyName")->text(),
                 QString("Abc ") + QString("Xyz").leftJustified(20));
        QCOMPARE(f_->control<QLineEdit>("histdate")->text(), QString("Sun, Dec/19/93 3:5: PM"));
        // Leaving with an empty entry must not even create the history file.
        QTest::mouseClick(button("exitss"), Qt::LeftButton);
        QVERIFY(!f_->dir.exists(HistoryFile::kFileName));

        QTest::mouseClick(button("addhistory"), Qt::LeftButton);
        // Clicking this label puts "phone call " into the entry, and the typing goes on behind it.
        QTest::mouseClick(f_->control<QLabel>("Label16", 0), Qt::LeftButton);
        auto* input = f_->control<QPlainTextEdit>("historyinput");
        QTest::keyClicks(input, "about \"the\" bid");
        QTest::keyClick(input, Qt::Key_Return);
        // The clock moves on between opening the panel and saving. The entry must carry 16:00, the
        // moment of saving, not the 15:05 shown in the panel.
        f_->platform.clock.set(QDate(1993, 12, 19), QTime(16, 0));
        QTest::mouseClick(button("exitss"), Qt::LeftButton);
        QVERIFY(f_->control<QWidget>("Picture1")->isVisible());
        // Double quotes enclose the text in the file, so those typed inside it become single ones.
        // The Return key leaves no line break in the entry.
        QCOMPARE(f_->dir.read(HistoryFile::kFileName),
                 QByteArray("\"AbcXyz\"\r\n#1993-12-19 16:00:00#\r\n\"phone call about 'the' bid\"\r\n"));

        QTest::mouseClick(button("viewhistory"), Qt::LeftButton);
        QCOMPARE(histView()->toPlainText(),
                 QString("\nSun, Dec/19/93 4:0: PM:  \n\"phone call about 'the' bid\""));
        QTest::mouseClick(button("PrintHistory"), Qt::LeftButton);
        QCOMPARE(f_->platform.printer.documents, 1);
        QVERIFY(f_->platform.printer.pieces.last().bold);

        // This button answers with a message that begins with the number of entries, so it needs
        // an answer queued as well.
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("Strategizer"), Qt::LeftButton);
        QVERIFY(f_->platform.dialogs.shown.last().text.startsWith("1 entry"));

        // Clearing asks first. Yes empties the view and takes the contact's entry out of the file.
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QVERIFY(histView()->toPlainText().isEmpty());
        QVERIFY(!f_->dir.read(HistoryFile::kFileName).contains("AbcXyz"));
    }

    // A contact without entries still prints its document: bold, an empty line and the empty text.
    void printsAnEmptyHistory() {
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz")}));
        // The file has an entry, but for another contact, so an empty printout also shows that
        // entries are chosen by name.
        f_->dir.write(HistoryFile::kFileName, historyEntry("DefUvw", "letter"));
        open();
        select(0);
        QTest::mouseClick(button("PrintHistory"), Qt::LeftButton);
        QCOMPARE(f_->platform.printer.documents, 1);
        QCOMPARE(f_->platform.printer.lines(), QStringList({"", ""}));
        QCOMPARE(f_->platform.printer.log.first(), QString("bold 1"));
    }

    // An entry stamped with a date alone is that day at midnight. Lines that are no entry are left
    // out, the entries around them shown, and the user is told once while the tracker is open.
    void unreadHistoryIsLeftOutAndToldOnce() {
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz")}));
        // The second entry has a day that does not exist, so all three of its lines are counted as
        // unread. The entries before and after it must still be shown.
        f_->dir.write(HistoryFile::kFileName, "\"AbcXyz\"\r\n#1998-05-05#\r\n\"midnight\"\r\n"
                                              "\"AbcXyz\"\r\n#1998-02-30 10:00:00#\r\n\"no such day\"\r\n" +
                                                  historyEntry("AbcXyz", "after"));
        open();
        select(0);
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("viewhistory"), Qt::LeftButton);
        QCOMPARE(f_->platform.dialogs.shown.size(), 1);
        QCOMPARE(f_->platform.dialogs.shown[0].title, QString("QUILLO"));
        QCOMPARE(f_->platform.dialogs.shown[0].text,
                 QString("3 lines of history.dat could not be read and were left out."));
        QCOMPARE(histView()->toPlainText(), QString("\nTue, May/05/98 12:0: AM:  \n\"midnight\""
                                                    "\nTue, Dec/01/26 10:0: AM:  \n\"after\""));
        // Viewing again and printing read the same file with the same bad lines, but no second
        // message may come. The one answer queued is already used up.
        QTest::mouseClick(button("viewhistory"), Qt::LeftButton);
        QTest::mouseClick(button("PrintHistory"), Qt::LeftButton);
        QCOMPARE(f_->platform.dialogs.shown.size(), 1);
        QVERIFY(f_->platform.printer.lines().contains("\"after\""));

        // The next opening tells again.
        f_.reset();
        // The new fixture has its own directory, so both files must be written again before the
        // window opens.
        f_ = std::make_unique<Fixture>();
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz")}));
        // A lone name line stands before a whole entry. Only that one line is lost, and reading
        // picks up again at the entry behind it.
        f_->dir.write(HistoryFile::kFileName, QByteArray("\"AbcXyz\"\r\n") + historyEntry("AbcXyz", "x"));
        open();
        select(0);
        // Two messages follow each other: first the unread line, then the number of entries.
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("Strategizer"), Qt::LeftButton);
        QCOMPARE(f_->platform.dialogs.shown.size(), 2);
        QCOMPARE(f_->platform.dialogs.shown[0].text,
                 QString("1 lines of history.dat could not be read and were left out."));
        QVERIFY(f_->platform.dialogs.shown[1].text.startsWith("1 entry"));
    }

    // Before a contact's record or history first goes, its file is kept in the backups folder as it
    // stood: once for the whole visit, whatever follows; a clear that removes nothing keeps none.
    void deletionsKeepOneCopyOfEachFileFirst() {
        // The copies carry the clock's time in their names, so it is fixed: 10:00:00 becomes
        // 2026-12-20-100000.
        f_->platform.clock.set(QDate(2026, 12, 20), QTime(10, 0));
        const QByteArray contacts =
            contactFile({contact("A", "One"), contact("B", "Two"), contact("C", "Three")});
        const QByteArray history = historyEntry("AOne", "first") + historyEntry("BTwo", "second");
        f_->dir.write(ContactFile::kFileName, contacts);
        f_->dir.write(HistoryFile::kFileName, history);
        open();
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("Command3"), Qt::LeftButton); // nothing selected: only a message
        QVERIFY(!QFileInfo::exists("backups"));

        // The index order is One, Three, Two, so row 0 is One. Once that is deleted, Two is in row
        // 1.
        select(0); // One
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        QCOMPARE(QDir("backups").entryList(QDir::Files),
                 (QStringList{"contact.DAT.2026-12-20-100000", "history.dat.2026-12-20-100000"}));
        // The copies must equal the files as they were before the deletion, with the deleted
        // contact and its history still in them.
        QCOMPARE(f_->dir.read("backups/contact.DAT.2026-12-20-100000"), contacts);
        QCOMPARE(f_->dir.read("backups/history.dat.2026-12-20-100000"), history);

        // A minute later a second copy would get a different name, so the listing at the end would
        // show it.
        f_->platform.clock.set(QDate(2026, 12, 20), QTime(10, 1));
        select(1); // Two
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        QCOMPARE(f_->dir.read(ContactFile::kFileName).size(), ContactRecord::kSize);
        // Both contacts with a history are gone, so no entry is left in the file.
        QVERIFY(f_->dir.read(HistoryFile::kFileName).isEmpty());
        QCOMPARE(QDir("backups").entryList(QDir::Files),
                 (QStringList{"contact.DAT.2026-12-20-100000", "history.dat.2026-12-20-100000"}));
    }

    void clearingNothingKeepsNoCopy() {
        f_->dir.write(ContactFile::kFileName, contactFile({contact("A", "One")}));
        f_->dir.write(HistoryFile::kFileName, historyEntry("BTwo", "another's"));
        open();
        select(0);
        // The question comes although this contact has no entries. Only after the Yes does it turn
        // out that nothing is to be removed, and so no copy is needed.
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        // The list is empty both when the folder is missing and when it has no files, so this
        // holds either way.
        QCOMPARE(QDir("backups").entryList(QDir::Files), QStringList());
        // The history file is still the one written before: its next entry is no copy's.
        QCOMPARE(f_->dir.read(HistoryFile::kFileName), historyEntry("BTwo", "another's"));
    }

    // No copy can be kept: the delete asks first, since it has no question of its own, and No
    // leaves the record; after Yes, the history's question comes before its own copy's.
    void noCopyAsksBeforeEachStep_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("No: nothing deleted") << MsgResult::No;
        QTest::newRow("Yes: deleted without copies") << MsgResult::Yes;
    }
    void noCopyAsksBeforeEachStep() {
        QFETCH(MsgResult, answer);
        const QByteArray contacts = contactFile({contact("A", "One"), contact("B", "Two")});
        const QByteArray history = historyEntry("AOne", "first");
        f_->dir.write(ContactFile::kFileName, contacts);
        f_->dir.write(HistoryFile::kFileName, history);
        // An ordinary file takes the folder's name, so the folder cannot be made and each copy
        // fails.
        f_->dir.write("backups", "a file where the folder should be");
        open();
        select(0);
        f_->platform.dialogs.answerMessage(answer);
        // The Yes row meets three questions in a fixed order: delete without a copy, clear the
        // history, clear it without a copy. The No row ends after the first.
        if (answer == MsgResult::Yes) {
            f_->platform.dialogs.answerMessage(MsgResult::Yes); // clear the history
            f_->platform.dialogs.answerMessage(MsgResult::Yes); // without its copy
        }
        QTest::mouseClick(button("DeleteButton"), Qt::LeftButton);
        const auto& shown = f_->platform.dialogs.shown;
        QCOMPARE(shown[0].text,
                 QString("A copy of contact.DAT could not be kept in the backups folder. Go on without it?"));
        QCOMPARE(shown[0].title, QString("QUILLO"));
        // The default is No, so pressing Return without reading deletes nothing.
        QCOMPARE(shown[0].defaultButton, MsgResult::No);
        if (answer == MsgResult::No) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(f_->dir.read(ContactFile::kFileName), contacts);
            QCOMPARE(list()->count(), 2);
            // The remaining checks belong to the Yes row, in which all three questions were shown.
            return;
        }
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].text,
                 QString(" This will clear all the entries in this contact's history. Proceed?"));
        QCOMPARE(shown[2].text,
                 QString("A copy of history.dat could not be kept in the backups folder. Go on without it?"));
        QCOMPARE(f_->dir.read(ContactFile::kFileName).size(), ContactRecord::kSize);
        QVERIFY(f_->dir.read(HistoryFile::kFileName).isEmpty());
    }

    // To Clipboard copies the shown contact's address block; the printing panel takes the place of
    // the phones and icons, prints, and gives it back.
    void clipboardAndPrinting() {
        ContactRecord abc = contact("Abc", "Xyz", "Qrs");
        abc.cityName = "Town";
        f_->dir.write(ContactFile::kFileName, contactFile({abc}));
        open();
        select(0);
        QTest::mouseClick(button("ToClip"), Qt::LeftButton);
        abc.recNumber = 1;
        // The expected text is made from the record as read back from the file, since fields come
        // back padded and may differ from those set above.
        QCOMPARE(f_->platform.clipboard.content, AddressBlock::text(ContactFile::read(1).record));
        QVERIFY(f_->platform.clipboard.content.contains("Town, "));

        QTest::mouseClick(button("PrintLabel"), Qt::LeftButton);
        QVERIFY(f_->control<QWidget>("TrackPic")->isVisible());
        QVERIFY(!f_->control<QWidget>("Picture5")->isVisible());
        // The printing panel closes itself after printing, gives the telephones back and puts the
        // focus on the first name.
        QTest::mouseClick(button("PrintBook"), Qt::LeftButton);
        QVERIFY(f_->platform.printer.lines().contains(QString(4, ' ') + "Xyz, A.  - QRS"));
        QVERIFY(!f_->control<QWidget>("TrackPic")->isVisible());
        QVERIFY(f_->control<QWidget>("Picture5")->isVisible());
        QVERIFY(box(ContactField::FirstName)->hasFocus());

        // The panel has closed, so it must be opened again before the next print button can be
        // clicked.
        QTest::mouseClick(button("PrintLabel"), Qt::LeftButton);
        QTest::mouseClick(button("PrintThisLabel"), Qt::LeftButton);
        // The recorder counts over the whole test: the phone book was the first document, and the
        // label is the second. Only the label is bold.
        QCOMPARE(f_->platform.printer.documents, 2);
        QVERIFY(f_->platform.printer.pieces.last().bold);
    }

    // A contact.DAT that is not whole records: the whole ones show, the load error comes once, and
    // the first write keeps the damaged file aside and says where.
    void damagedFileIsKeptAside() {
        // One record and four stray bytes make 324, which is the size the file set aside must have
        // at the end.
        f_->dir.write(ContactFile::kFileName, contactFile({contact("Abc", "Xyz")}) + "torn");
        // The load error belongs to opening the window, so its answer has to be waiting
        // beforehand. The check after it goes on trying, because the message may come only once
        // events are handled.
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        open();
        QTRY_COMPARE(f_->platform.dialogs.shown.size(), 1);
        QVERIFY(f_->platform.dialogs.shown[0].text.startsWith(kLoadError));
        QCOMPARE(list()->count(), 1);

        QTest::keyClicks(box(ContactField::FirstName), "New");
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        QTest::mouseClick(button("AddButton"), Qt::LeftButton);
        QCOMPARE(f_->platform.dialogs.shown.size(), 2);
        QVERIFY(f_->platform.dialogs.shown[1].text.contains(ContactFile::kFileName + ".damaged"));
        // The new record follows the one whole record, so the file has 640 bytes and the stray
        // ones are gone from it.
        QCOMPARE(f_->dir.read(ContactFile::kFileName).size(), 640);
        QCOMPARE(f_->dir.read(ContactFile::kFileName + ".damaged").size(), 324);
    }

    // The icons: the calendar replaces the tracker, the calls list and Quick Notes open over it,
    // and "Day " closes it.
    void moduleIcons() {
        open();
        QTest::mouseClick(f_->control<PictureBox>("ToCalls"), Qt::LeftButton);
        QVERIFY(WindowRegistry::loaded<TodayCallsWindow>());
        QTest::mouseClick(f_->control<PictureBox>("ToReminder"), Qt::LeftButton);
        QVERIFY(WindowRegistry::loaded<QuickNotesWindow>());
        // The calls and the notes open beside the tracker, which must still be there after both.
        QVERIFY(f_->window());

        QTest::mouseClick(f_->control<PictureBox>("ToApCal"), Qt::LeftButton);
        // The window goes only when later events are handled, so the check is repeated until it
        // has.
        QTRY_VERIFY(!f_->window());
        auto* calendar = WindowRegistry::loaded<CalendarWindow>();
        QVERIFY(calendar && calendar->isVisible());

        // And back: the calendar's tracker icon replaces it with the tracker, its telephone lists
        // the calls of the day it shows.
        QTest::mouseClick(calendar->findChild<PictureBox*>("tocalls"), Qt::LeftButton);
        // From the calendar, the telephone opens a list for the day shown, which is a different
        // window from the tracker's list for today.
        auto* dayCalls = WindowRegistry::loaded<ShownDayCallsWindow>();
        QVERIFY(dayCalls);
        QCOMPARE(dayCalls->windowTitle(), QString("These are the CONTACTS you planned for  12 / 20 / 26"));
        QTest::mouseClick(calendar->findChild<PictureBox*>("ToTracker"), Qt::LeftButton);
        QTRY_VERIFY(!WindowRegistry::loaded<CalendarWindow>());
        // The tracker is now a new window, so it is looked up through the fixture; the pointer
        // kept by open() belongs to the one that closed.
        QVERIFY(f_->window() && f_->window()->isVisible());

        QTest::mouseClick(f_->control<QPushButton>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(!f_->window());
        QCOMPARE(f_->platform.dialogs.shown.size(), 0);
    }

    // An empty name: a panel or a hidden image, no button.
    void picturesForScreenReaders_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("calendar") << "ToApCal"
                                  << "Open the Appointment Calendar";
        QTest::newRow("project planner") << "ToProjPlan"
                                         << "Open the Project Planner";
        QTest::newRow("quick notes") << "ToReminder"
                                     << "Open Quick Notes";
        QTest::newRow("calls") << "ToCalls"
                               << "Show the calls planned for today";
        QTest::newRow("icon panel") << "Picture8" << QString();
        QTest::newRow("image") << "phonedn" << QString();
    }
    void picturesForScreenReaders() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        // The pictures are looked up by object name in the open window. The expected view is built
        // from the name alone, and an empty one stands for a picture that offers nothing to press.
        open();
        QCOMPARE(test::ScreenReaderView::of(f_->control<PictureBox>(box)),
                 test::ScreenReaderView::picture(name));
    }

    // Ctrl+L and Ctrl+N from a field box open the calls and Quick Notes without typing into it.
    void keysOpenQuickNotesAndTheCalls() {
        open();
        QWidget* typing = box(ContactField::FirstName);
        typing->setFocus();
        QTest::keyClick(typing, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(WindowRegistry::loaded<TodayCallsWindow>());
        QVERIFY(WindowRegistry::loaded<TodayCallsWindow>()->isVisible());
        // Ctrl+L must open the calls only; the notes come with the other key.
        QVERIFY(!WindowRegistry::loaded<QuickNotesWindow>());
        // The calls window may have taken the activation, so the tracker is activated and its box
        // focused again before the second key.
        window_->activateWindow();
        typing->setFocus();
        QTest::keyClick(typing, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(WindowRegistry::loaded<QuickNotesWindow>());
        QVERIFY(WindowRegistry::loaded<QuickNotesWindow>()->isVisible());
        // Neither key may leave an l or an n in the box.
        QCOMPARE(box(ContactField::FirstName)->text(), QString());
    }

    // Help fills the shared topics and shows the viewer modal with the tracker's caption.
    void helpTopics() {
        open();
        QString caption;
        int topics = 0;
        // The click on the help button does not return while the modal viewer is open. The timer
        // is therefore started first and fires inside the viewer's own event loop, where it reads
        // the caption and the number of topics and then closes the viewer so that the click can
        // end.
        QTimer::singleShot(0, this, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == "Detail" && top->isVisible()) {
                    caption = top->windowTitle();
                    topics = top->findChild<QComboBox*>("DetailList")->count();
                    top->close();
                }
            }
        });
        QTest::mouseClick(button("helps"), Qt::LeftButton);
        QCOMPARE(caption, QString(" Contact Tracker Functions "));
        QCOMPARE(topics, 18);
    }

private:
    // Files that the tracker should show are written before this call, since opening loads the
    // contacts. The helpers for boxes work through window_, so they can be used only afterwards.
    void open() {
        window_ = f_->open(Showing::Maximized);
        QVERIFY(window_);
    }
    // Takes a row of the sorted index, counted from 0, not a record number. Making the row current
    // also selects it, which fills the boxes with the contact.
    void select(int row) { list()->setCurrentRow(row); }
    QListWidget* list() const { return f_->control<QListWidget>("NameList"); }
    ContactFieldBox* box(ContactField field) const { return window_->fieldBox(field); }
    QPushButton* button(const QString& name) const { return f_->control<QPushButton>(name); }
    QPlainTextEdit* histView() const { return f_->control<QPlainTextEdit>("histView"); }

    // Owns everything a test uses, from the work directory to the window, and is replaced before
    // each test.
    std::unique_ptr<Fixture> f_;
    // Not owned, and good only while the window from the last open() exists. A test in which the
    // window closes or is replaced asks the fixture for it instead.
    ContactTrackerWindow* window_ = nullptr;
};

// Widgets need a QApplication, which this main provides.
QTEST_MAIN(tst_ContactTrackerWindow)
#include "tst_contacttrackerwindow.moc"
