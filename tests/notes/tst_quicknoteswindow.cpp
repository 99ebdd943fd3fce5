#include "common/Twips.h"
#include "notes/QuickNotesWindow.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace quillo;
using quillo::test::TempWorkDir;
using quillo::test::TestPlatform;

namespace {

// rem.dat holding the given notes, padded with empty entries to 16.
QByteArray remDat(const QStringList& notes, int total = kNoteSlots) {
    QByteArray bytes;
    for (int i = 0; i < total; ++i)
        bytes += '"' + QString(notes.value(i)).replace(QLatin1String("\n"), QLatin1String("\r\n")).toUtf8() +
                 "\"\r\n";
    return bytes;
}

QStringList numbered(int count, const QString& pattern = QStringLiteral("note %1")) {
    QStringList notes;
    for (int i = 1; i <= count; ++i)
        notes << pattern.arg(i);
    return notes;
}

const QString kFifty = QStringLiteral("0123456789").repeated(5);

} // namespace

class TestQuickNotesWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_.clear();
        platform_.reset();
        dir_.reset();
        dir_ = std::make_unique<TempWorkDir>();
        platform_ = std::make_unique<TestPlatform>();
    }
    void cleanup() {
        delete window_.data();
        QCOMPARE(platform_->dialogs.pending(), 0);
    }

    // The list shows a row per note in use with its first 35 characters, and the window is just tall
    // enough for those rows.
    void listFollowsTheNotes_data() {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("no notes") << QStringList{} << 1150;
        QTest::newRow("one note of 50 characters") << QStringList{kFifty} << 1500;
        QTest::newRow("16 notes") << numbered(16) << 6750;
    }
    void listFollowsTheNotes() {
        QFETCH(QStringList, notes);
        QFETCH(int, heightTwips);
        dir_->write("rem.dat", remDat(notes));
        open();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Quick Notes"));
        QCOMPARE(window_->NoteCount(), notes.size());
        QCOMPARE(window_->height(), twipsToPixels(heightTwips - 390));
        for (int i = 0; i < kNoteSlots; ++i) {
            QLabel* row = label(i);
            QCOMPARE(row->isVisible(), i < notes.size());
            if (i < notes.size()) {
                QCOMPARE(row->text(), notes[i].left(35));
                QVERIFY(row->geometry().bottom() < window_->height());
            }
        }
        QCOMPARE(button("remView9")->text(), QStringLiteral("&f"));
        QCOMPARE(button("remView15")->text(), QStringLiteral("&l"));
    }

    // Added through the access keys alone: the note with its line break and a typed double quote.
    void addNoteFromTheKeyboard() {
        dir_->write("rem.dat", remDat({"Call Bob, then\nAnn"}));
        open();
        // An access key clicks its button after a short press animation.
        QTest::keyClick(window_, Qt::Key_A, Qt::AltModifier);
        auto* box = window_->findChild<QPlainTextEdit*>("remInText");
        QTRY_VERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        QCOMPARE(window_->height(), twipsToPixels(4500 - 390));
        QCOMPARE(window_->findChild<QLabel*>("remInStruct")->text(),
                 QStringLiteral("Enter REMINDER information below"));
        QTest::keyClicks(box, "Buy \"milk\", eggs");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "\tand bread");
        QTest::keyClick(window_, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(label(1)->text(), QStringLiteral("Buy 'milk', eggs \tand bread"));
        QCOMPARE(dir_->read("rem.dat"), remDat({"Call Bob, then\nAnn", "Buy 'milk', eggs\n\tand bread"}));
    }

    void pastedDoubleQuoteBecomesApostrophe() {
        open();
        button("addRem")->click();
        auto* box = window_->findChild<QPlainTextEdit*>("remInText");
        QApplication::clipboard()->setText(QStringLiteral("say \"hi\""));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), QStringLiteral("say 'hi'"));
    }

    void sixteenNotesAreEnough() {
        dir_->write("rem.dat", remDat(numbered(16)));
        open();
        platform_->dialogs.answerMessage(MsgResult::Ok);
        button("addRem")->click();
        QCOMPARE(platform_->dialogs.shown.size(), 1);
        QCOMPARE(platform_->dialogs.shown[0].text,
                 QStringLiteral("You will have to delete a reminder before you add another. Are you by any "
                                "chance procrastinating on some of these?"));
        QVERIFY(!window_->findChild<QWidget*>("remInPic")->isVisible());
    }

    // Viewing note 3 and emptying it keeps it; the next Add adds a note of its own.
    void emptiedNoteIsKept() {
        dir_->write("rem.dat", remDat(numbered(3)));
        open();
        button("remView2")->click();
        auto* box = window_->findChild<QPlainTextEdit*>("remInText");
        QCOMPARE(box->toPlainText(), QStringLiteral("note 3"));
        box->clear();
        button("remInDone")->click();
        QCOMPARE(window_->notes().notes(), QuickNoteList(remDatNotes(numbered(3))).notes());
        button("addRem")->click();
        QTest::keyClicks(box, "four");
        button("remInDone")->click();
        QCOMPARE(dir_->read("rem.dat"), remDat(numbered(3) << "four"));
    }

    // "D" moves the rows below up with 25 characters each; the window keeps its height and the file
    // is written at the next save only.
    void deleteMovesTheRowsUp() {
        const QStringList notes = {"first", kFifty, "third"};
        dir_->write("rem.dat", remDat(notes));
        open();
        const int height = window_->height();
        platform_->dialogs.answerMessage(MsgResult::No);
        button("remDelete0")->click();
        QCOMPARE(window_->NoteCount(), 3);

        platform_->dialogs.answerMessage(MsgResult::Yes);
        button("remDelete0")->click();
        const auto& asked = platform_->dialogs.shown.last();
        QCOMPARE(asked.text, QStringLiteral("This will delete this QUICK NOTE...are you sure?"));
        QCOMPARE(asked.title, QStringLiteral("D E L E T E ?"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.icon, MsgIcon::Exclamation);
        QCOMPARE(label(0)->text(), kFifty.left(25));
        QCOMPARE(label(1)->text(), QStringLiteral("third"));
        QVERIFY(label(2)->isVisible());
        QCOMPARE(label(2)->text(), QString());
        QCOMPARE(window_->height(), height);
        QCOMPARE(dir_->read("rem.dat"), remDat(notes));
    }

    // A note typed into a row that deletions left empty joins the notes in use, so the next Add
    // cannot overwrite it.
    void noteFromAnEmptiedRowIsKept() {
        dir_->write("rem.dat", remDat(numbered(4)));
        open();
        platform_->dialogs.answerMessage(MsgResult::Yes);
        platform_->dialogs.answerMessage(MsgResult::Yes);
        button("remDelete0")->click();
        button("remDelete0")->click();
        button("remView3")->click();
        auto* box = window_->findChild<QPlainTextEdit*>("remInText");
        QTest::keyClicks(box, "typed in row 4");
        button("remInDone")->click();
        button("addRem")->click();
        QTest::keyClicks(box, "added");
        button("remInDone")->click();
        QCOMPARE(dir_->read("rem.dat"), remDat({"note 3", "note 4", "typed in row 4", "added"}));
        QCOMPARE(label(2)->text(), QStringLiteral("typed in row 4"));
    }

    void toClipboard() {
        dir_->write("rem.dat", remDat({"a\nb"}));
        open();
        button("remView0")->click();
        button("ToClipborad")->click();
        QCOMPARE(platform_->clipboard.content, QStringLiteral("a\nb"));
    }

    void putAwaySavesAndUnloads() {
        open();
        button("remExits")->click();
        QCOMPARE(dir_->read("rem.dat"), remDat({}));
        QVERIFY(!window_->isVisible());
        QTRY_VERIFY(window_.isNull());
    }

    // When the save fails the window stays, so the notes are not lost with it.
    void failedPutAwayKeepsTheWindow() {
        dir_->write("rem.dat", remDat({"kept"}));
        open();
        button("remView0")->click();
        window_->findChild<QPlainTextEdit*>("remInText")->insertPlainText(QString(4000, QLatin1Char('x')));
        {
            test::FileSizeLimit diskFull(1024);
            platform_->dialogs.answerMessage(MsgResult::Ok);
            button("remInDone")->click();
            platform_->dialogs.answerMessage(MsgResult::Ok);
            button("remExits")->click();
        }
        QCOMPARE(platform_->dialogs.shown.size(), 2);
        QVERIFY(platform_->dialogs.shown[1].text.startsWith(QStringLiteral("Unable to save data")));
        QVERIFY(window_->isVisible());
        QCOMPARE(dir_->read("rem.dat"), remDat({"kept"}));
        button("remExits")->click();
        QCOMPARE(dir_->read("rem.dat"), remDat({"kept" + QString(4000, QLatin1Char('x'))}));
    }

    // A file with 15 entries is reported; its notes are shown, and before the first save the file
    // goes aside whole.
    void damagedFileIsMovedAsideBeforeTheFirstSave() {
        const QByteArray damaged = remDat(numbered(15), 15);
        dir_->write("rem.dat", damaged);
        dir_->write("rem.dat.damaged", "an older one");
        platform_->dialogs.answerMessage(MsgResult::Ok);
        open();
        QVERIFY(platform_->dialogs.shown[0].text.startsWith(QStringLiteral("Unable to load data.")));
        QCOMPARE(window_->NoteCount(), 15);
        QCOMPARE(dir_->read("rem.dat"), damaged);

        platform_->dialogs.answerMessage(MsgResult::Ok);
        button("remExits")->click();
        QCOMPARE(platform_->dialogs.shown.size(), 2);
        QVERIFY(platform_->dialogs.shown[1].text.contains(QStringLiteral("rem.dat.damaged.2")));
        QCOMPARE(dir_->read("rem.dat.damaged.2"), damaged);
        QCOMPARE(dir_->read("rem.dat.damaged"), QByteArray("an older one"));
        QCOMPARE(dir_->read("rem.dat"), remDat(numbered(15)));
    }

    // The program ends while a note is being typed: it is stored as Finished would store it.
    void programEndStoresTheTypedNote() {
        dir_->write("rem.dat", remDat({"one"}));
        open();
        button("addRem")->click();
        QTest::keyClicks(window_->findChild<QPlainTextEdit*>("remInText"), "two");
        window_->Form_Unload();
        QCOMPARE(dir_->read("rem.dat"), remDat({"one", "two"}));
    }

private:
    static NoteTexts remDatNotes(const QStringList& notes) {
        NoteTexts texts;
        for (int i = 0; i < notes.size(); ++i)
            texts[i] = notes[i];
        return texts;
    }
    void open() {
        window_ = new QuickNotesWindow();
        QVERIFY(window_->Form_Load());
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    QLabel* label(int i) const { return window_->findChild<QLabel*>(QStringLiteral("remLabel%1").arg(i)); }
    QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(name); }

    std::unique_ptr<TempWorkDir> dir_;
    std::unique_ptr<TestPlatform> platform_;
    QPointer<QuickNotesWindow> window_;
};

QTEST_MAIN(TestQuickNotesWindow)
#include "tst_quicknoteswindow.moc"
