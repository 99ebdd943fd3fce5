#include "common/Twips.h"
#include "dayplanner/DayPlannerWindow.h"
#include "notes/QuickNotesWindow.h"
#include "support/FileSizeLimit.h"
#include "support/RemDat.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quillo;
using quillo::test::findControl;
using quillo::test::RemDat;

namespace {

using Fixture = test::WindowFixture<QuickNotesWindow>;

QByteArray remDat(const QStringList& notes, int total = kNoteSlots) {
    return RemDat().notes(notes).entries(total);
}

QStringList numbered(int count) {
    QStringList notes;
    for (int i = 1; i <= count; ++i)
        notes << QStringLiteral("note %1").arg(i);
    return notes;
}

const QString kFifty = QStringLiteral("0123456789").repeated(5);

} // namespace

class tst_QuickNotesWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_.reset(); // the old fixture goes first: it puts back what it found
        f_ = std::make_unique<Fixture>();
    }
    void cleanup() {
        if (f_)
            QCOMPARE(f_->platform.dialogs.pending(), 0);
    }

    // The list shows a row per note in use with its first 35 characters, and the window is just tall
    // enough for those rows.
    void listFollowsTheNotes_data() {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("no notes") << QStringList{} << 1150;
        QTest::newRow("one note of 50 characters") << QStringList{kFifty} << 1500;
        QTest::newRow("16 notes") << numbered(16) << 6750;
        QTest::newRow("wide letters") << QStringList{QString(35, u'W'), QString(50, u'M') + "end"} << 1850;
    }
    void listFollowsTheNotes() {
        QFETCH(QStringList, notes);
        QFETCH(int, heightTwips);
        f_->dir.write("rem.dat", remDat(notes));
        open();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quick Notes"));
        QCOMPARE(window_->NoteCount(), notes.size());
        QCOMPARE(window_->height(), twipsToPixels(heightTwips - 390));
        for (int i = 0; i < kNoteSlots; ++i) {
            QLabel* row = label(i);
            QCOMPARE(row->isVisible(), i < notes.size());
            if (i < notes.size()) {
                QCOMPARE(row->text(), notes[i].left(35));
                // Every character shown is within the row.
                QVERIFY(QFontMetricsF(row->font()).horizontalAdvance(row->text()) <=
                        row->contentsRect().width());
                QVERIFY(row->geometry().bottom() < window_->height());
            }
        }
        QCOMPARE(button("remView", 9)->text(), QStringLiteral("&f"));
        QCOMPARE(button("remView", 15)->text(), QStringLiteral("&l"));
    }

    // Added through the access keys alone: the note with its line break, a tab and a typed double quote.
    void addNoteFromTheKeyboard() {
        f_->dir.write("rem.dat", remDat({"Call Bob, then\nAnn"}));
        open();
        // An access key clicks its button after a short press animation.
        QTest::keyClick(window_, Qt::Key_A, Qt::AltModifier);
        auto* box = textBox();
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        QCOMPARE(window_->height(), twipsToPixels(4500 - 390));
        QCOMPARE(f_->control<QLabel>("remInStruct")->text(),
                 QStringLiteral("Enter REMINDER information below"));
        QTest::keyClicks(box, "Buy \"milk\", eggs");
        QTest::keyClick(box, Qt::Key_Return);
        // Tab moves on from the box; Ctrl+Tab types the tab.
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(box, "and bread");
        QTest::keyClick(window_, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(label(1)->text(), QStringLiteral("Buy 'milk', eggs \tand bread"));
        QCOMPARE(f_->dir.read("rem.dat"), remDat({"Call Bob, then\nAnn", "Buy 'milk', eggs\n\tand bread"}));
    }

    void pastedDoubleQuoteBecomesApostrophe() {
        open();
        button("addRem")->click();
        auto* box = textBox();
        QApplication::clipboard()->setText(QStringLiteral("say \"hi\""));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("say 'hi'"));
    }

    void sixteenNotesAreEnough() {
        f_->dir.write("rem.dat", remDat(numbered(16)));
        open();
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        button("addRem")->click();
        QCOMPARE(f_->platform.dialogs.shown.size(), 1);
        QCOMPARE(f_->platform.dialogs.shown[0].text,
                 QStringLiteral("You will have to delete a reminder before you add another. Are you by any "
                                "chance procrastinating on some of these?"));
        QVERIFY(!f_->control<QWidget>("remInPic")->isVisible());
    }

    // Viewing note 3 and emptying it keeps it; the next Add adds a note of its own.
    void emptiedNoteIsKept() {
        f_->dir.write("rem.dat", remDat(numbered(3)));
        open();
        button("remView", 2)->click();
        auto* box = textBox();
        QCOMPARE(box->toPlainText(), QStringLiteral("note 3"));
        box->clear();
        button("remInDone")->click();
        QCOMPARE(window_->notes().notes(),
                 QuickNoteList(NotesFile::decode(remDat(numbered(3))).notes).notes());
        button("addRem")->click();
        QTest::keyClicks(box, "four");
        button("remInDone")->click();
        QCOMPARE(f_->dir.read("rem.dat"), remDat(numbered(3) << "four"));
    }

    // "D" moves the rows below up with 25 characters each; the window keeps its height and the file
    // is written at the next save only.
    void deleteMovesTheRowsUp() {
        const QStringList notes = {"first", kFifty, "third"};
        f_->dir.write("rem.dat", remDat(notes));
        open();
        const int height = window_->height();
        f_->platform.dialogs.answerMessage(MsgResult::No);
        button("remDelete", 0)->click();
        QCOMPARE(window_->NoteCount(), 3);

        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        button("remDelete", 0)->click();
        const auto& asked = f_->platform.dialogs.shown.last();
        QCOMPARE(asked.text, QStringLiteral("This will delete this QUICK NOTE...are you sure?"));
        QCOMPARE(asked.title, QStringLiteral("D E L E T E ?"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.icon, MsgIcon::Exclamation);
        QCOMPARE(label(0)->text(), kFifty.left(25));
        QCOMPARE(label(1)->text(), QStringLiteral("third"));
        QVERIFY(label(2)->isVisible());
        QCOMPARE(label(2)->text(), QString());
        QCOMPARE(window_->height(), height);
        QCOMPARE(f_->dir.read("rem.dat"), remDat(notes));
    }

    // A note typed into a row that deletions left empty joins the notes in use, so the next Add
    // cannot overwrite it.
    void noteFromAnEmptiedRowIsKept() {
        f_->dir.write("rem.dat", remDat(numbered(4)));
        open();
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        f_->platform.dialogs.answerMessage(MsgResult::Yes);
        button("remDelete", 0)->click();
        button("remDelete", 0)->click();
        button("remView", 3)->click();
        auto* box = textBox();
        QTest::keyClicks(box, "typed in row 4");
        button("remInDone")->click();
        button("addRem")->click();
        QTest::keyClicks(box, "added");
        button("remInDone")->click();
        QCOMPARE(f_->dir.read("rem.dat"), remDat({"note 3", "note 4", "typed in row 4", "added"}));
        QCOMPARE(label(2)->text(), QStringLiteral("typed in row 4"));
    }

    // A note opened and finished keeps every character the file held, edited or not.
    void openedNoteKeepsItsCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("left alone") << QString();
        QTest::newRow("typed at the end") << QStringLiteral(" more");
    }
    void openedNoteKeepsItsCharacters() {
        QFETCH(QString, typed);
        const QString note = QStringLiteral("a\u00a0b\u2028c\u2029d\ne");
        const QByteArray file = remDat({note, "second"});
        f_->dir.write("rem.dat", file);
        open();
        button("remView", 0)->click();
        QTest::keyClicks(textBox(), typed);
        button("ToClipborad")->click();
        QCOMPARE(f_->platform.clipboard.content, note + typed);
        button("remInDone")->click();
        QCOMPARE(f_->dir.read("rem.dat"), remDat({note + typed, "second"}));
        if (typed.isEmpty())
            QCOMPARE(f_->dir.read("rem.dat"), file);
    }

    void toClipboard() {
        f_->dir.write("rem.dat", remDat({"a\nb"}));
        open();
        button("remView", 0)->click();
        button("ToClipborad")->click();
        QCOMPARE(f_->platform.clipboard.content, QStringLiteral("a\nb"));
    }

    void putAwaySavesAndUnloads() {
        open();
        button("remExits")->click();
        QCOMPARE(f_->dir.read("rem.dat"), remDat({}));
        QVERIFY(!window_->isVisible());
        QCOMPARE(f_->window(), nullptr);
    }

    // When the save fails the window stays, so the notes are not lost with it.
    void failedPutAwayKeepsTheWindow() {
        f_->dir.write("rem.dat", remDat({"kept"}));
        open();
        button("remView", 0)->click();
        textBox()->insertPlainText(QString(4000, QLatin1Char('x')));
        {
            test::FileSizeLimit diskFull(1024);
            f_->platform.dialogs.answerMessage(MsgResult::Ok);
            button("remInDone")->click();
            f_->platform.dialogs.answerMessage(MsgResult::Ok);
            button("remExits")->click();
        }
        QCOMPARE(f_->platform.dialogs.shown.size(), 2);
        QVERIFY(f_->platform.dialogs.shown[1].text.startsWith(QStringLiteral("Unable to save data")));
        QVERIFY(window_->isVisible());
        QCOMPARE(f_->dir.read("rem.dat"), remDat({"kept"}));
        button("remExits")->click();
        QCOMPARE(f_->dir.read("rem.dat"), remDat({"kept" + QString(4000, QLatin1Char('x'))}));
    }

    // A file with 15 entries is reported; its notes are shown, and before the first save the file
    // goes aside whole.
    void damagedFileIsMovedAsideBeforeTheFirstSave() {
        const QByteArray damaged = remDat(numbered(15), 15);
        f_->dir.write("rem.dat", damaged);
        f_->dir.write("rem.dat.damaged", "an older one");
        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        open();
        // The message follows the window, with the notes that were read already on it.
        QTRY_COMPARE(f_->platform.dialogs.shown.size(), 1);
        QVERIFY(f_->platform.dialogs.shown[0].text.startsWith(QStringLiteral("Unable to load data.")));
        QCOMPARE(window_->NoteCount(), 15);
        QCOMPARE(f_->dir.read("rem.dat"), damaged);

        f_->platform.dialogs.answerMessage(MsgResult::Ok);
        button("remExits")->click();
        QCOMPARE(f_->platform.dialogs.shown.size(), 2);
        QVERIFY(f_->platform.dialogs.shown[1].text.contains(QStringLiteral("rem.dat.damaged.2")));
        QCOMPARE(f_->dir.read("rem.dat.damaged.2"), damaged);
        QCOMPARE(f_->dir.read("rem.dat.damaged"), QByteArray("an older one"));
        QCOMPARE(f_->dir.read("rem.dat"), remDat(numbered(15)));
    }

    // The Day Planner's pencil icon opens the notes, a second click brings them to the front, and
    // when the program ends while a note is being typed it is stored as Finished would store it.
    void programEndStoresTheTypedNote() {
        f_.reset();
        test::WindowFixture<DayPlannerWindow> planner;
        planner.dir.write("rem.dat", remDat({"one"}));
        DayPlannerWindow* dayPlanner = planner.open();
        QVERIFY(dayPlanner);
        QTest::mouseClick(planner.control<QWidget>("remrem"), Qt::LeftButton);
        auto* notes = WindowRegistry::loaded<QuickNotesWindow>();
        QVERIFY(notes && notes->isVisible());
        dayPlanner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dayPlanner));
        dayPlanner->remrem_Click();
        QCOMPARE(WindowRegistry::loaded<QuickNotesWindow>(), notes);
        QVERIFY(QTest::qWaitForWindowActive(notes));

        findControl<QPushButton>(*notes, "addRem")->click();
        QTest::keyClicks(findControl<QPlainTextEdit>(*notes, "remInText"), "two");
        dayPlanner->exits_Click();
        QCOMPARE(planner.dir.read("rem.dat"), remDat({"one", "two"}));
        QVERIFY(planner.dir.exists("TODO.dat"));
    }

private:
    void open() {
        window_ = f_->open();
        QVERIFY(window_);
    }
    QLabel* label(int i) const { return f_->control<QLabel>("remLabel", i); }
    QPushButton* button(const char* name) const { return f_->control<QPushButton>(name); }
    QPushButton* button(const char* array, int i) const { return f_->control<QPushButton>(array, i); }
    QPlainTextEdit* textBox() const { return f_->control<QPlainTextEdit>("remInText"); }

    std::unique_ptr<Fixture> f_;
    QuickNotesWindow* window_ = nullptr;
};

QTEST_MAIN(tst_QuickNotesWindow)
#include "tst_quicknoteswindow.moc"
