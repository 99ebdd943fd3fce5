/*
 * Checks the rules of the note list without a window or a file. Notes in use stand at the front
 * without gaps, at most kNoteSlots of them, and loading, storing and removing must all keep it so.
 * store() returns the index where the text went, or -1 if it stored nothing. The tests compare the
 * whole array and the count, so a text left behind in a freed slot is noticed too.
 */
#include "notes/QuickNoteList.h"

#include <QTest>

using namespace quillo;

Q_DECLARE_METATYPE(quillo::NoteTexts)

namespace {

// Slots beyond the given texts stay empty, so an expected value built here also demands that the
// rest of the list is empty.
NoteTexts notes(const QStringList& texts) {
    NoteTexts result;
    for (int i = 0; i < texts.size() && i < kNoteSlots; ++i)
        result[i] = texts[i];
    return result;
}

QStringList sixteen() {
    QStringList texts;
    for (int i = 1; i <= kNoteSlots; ++i)
        texts << QStringLiteral("n%1").arg(i);
    return texts;
}

} // namespace

class tst_QuickNoteList : public QObject {
    Q_OBJECT
private slots:
    void loadedNotesAreClosedUp() {
        // Only the constructor has run, so closing the gaps is part of loading: "b" moves from
        // index 3 to 1 and "c" from 5 to 2.
        const QuickNoteList list(notes({"a", "", "", "b", "", "c"}));
        QCOMPARE(list.notes(), notes({"a", "b", "c"}));
        QCOMPARE(list.noteCount(), 3);
    }

    // "&Finished.": where the text goes, and that the notes stay packed.
    void store_data() {
        QTest::addColumn<QStringList>("before");
        // The index of the note being edited, or kNewNote when the text is to be added.
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("index");
        QTest::newRow("new note at the first free index")
            << QStringList{"a", "b"} << QuickNoteList::kNewNote << "c" << QStringList{"a", "b", "c"} << 2;
        QTest::newRow("opened note replaced where it is")
            << QStringList{"a", "b", "c"} << 1 << "B" << QStringList{"a", "B", "c"} << 1;
        // Finishing with an empty text is not a deletion: the old note stays and -1 tells that
        // nothing was stored.
        QTest::newRow("opened note emptied stays unchanged")
            << QStringList{"a", "b", "c"} << 2 << "" << QStringList{"a", "b", "c"} << -1;
        QTest::newRow("empty new note stores nothing")
            << QStringList{"a"} << QuickNoteList::kNewNote << "" << QStringList{"a"} << -1;
        // Row 3 lies past the two notes in use. Storing there would leave a gap at index 2, so the
        // text goes to 2 instead.
        QTest::newRow("row emptied by a deletion goes to the first free index")
            << QStringList{"a", "b"} << 3 << "x" << QStringList{"a", "b", "x"} << 2;
        QTest::newRow("full list takes no new note")
            << sixteen() << QuickNoteList::kNewNote << "x" << sixteen() << -1;
        // The limit applies to new notes only; index 15, the last slot, can still be edited in a
        // full list.
        QStringList edited = sixteen();
        edited[15] = QStringLiteral("x");
        QTest::newRow("full list: the last note edited") << sixteen() << 15 << "x" << edited << 15;
    }
    void store() {
        QFETCH(QStringList, before);
        QFETCH(int, opened);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QuickNoteList list(notes(before));
        // QTEST compares the returned index with the "index" column. The call also changes the
        // list, so it must come before the two checks below.
        QTEST(list.store(opened, text), "index");
        QCOMPARE(list.notes(), notes(after));
        QCOMPARE(list.noteCount(), after.size());
    }

    void remove_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first of three") << QStringList{"a", "b", "c"} << 0 << QStringList{"b", "c"};
        QTest::newRow("the only note") << QStringList{"a"} << 0 << QStringList{};
        // With two notes, row 2 is the first empty one.
        QTest::newRow("an empty row changes nothing") << QStringList{"a", "b"} << 2 << QStringList{"a", "b"};
        QStringList fifteen = sixteen();
        fifteen.removeAt(15);
        QTest::newRow("last of sixteen") << sixteen() << 15 << fifteen;
        QStringList withoutFirst = sixteen();
        withoutFirst.removeFirst();
        QTest::newRow("first of sixteen") << sixteen() << 0 << withoutFirst;
    }
    void remove() {
        QFETCH(QStringList, before);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        QuickNoteList list(notes(before));
        list.remove(row);
        QCOMPARE(list.notes(), notes(after));
        QCOMPARE(list.noteCount(), after.size());
        // A new note after the deletion never lands on one in use.
        QCOMPARE(list.store(QuickNoteList::kNewNote, QStringLiteral("new")), int(after.size()));
    }

    void label_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("label");
        const QString fifty = QStringLiteral("0123456789").repeated(5);
        QTest::newRow("50 characters in the list") << fifty << 35 << fifty.left(35);
        QTest::newRow("50 characters moved up") << fifty << 25 << fifty.left(25);
        QTest::newRow("short note whole") << "Milk" << 35 << "Milk";
        // A line break becomes one blank, so the words stay apart on a single line.
        QTest::newRow("line breaks on one line") << "Call Bob,\nthen Ann" << 35 << "Call Bob, then Ann";
        // The emoji takes two UTF-16 units, so 24 letters and the emoji are 25 characters but 26
        // units. Cutting at 25 units would split the pair and show a broken character.
        QTest::newRow("a character outside the basic plane counts once")
            << QString(QString(24, QLatin1Char('x')) + QStringLiteral("😀yz")) << 25
            << QString(QString(24, QLatin1Char('x')) + QStringLiteral("😀"));
    }
    void label() {
        QFETCH(QString, note);
        QFETCH(int, length);
        QTEST(QuickNoteList::label(note, length), "label");
    }

    void typedDoubleQuoteBecomesApostrophe() {
        QCOMPARE(QuickNoteList::typed(QStringLiteral("say \"hi\"")), QStringLiteral("say 'hi'"));
        // Control characters stay as pasted; only a NUL, which no file would read back, goes.
        QCOMPARE(QuickNoteList::typed(QString::fromUtf16(u"a\fb\0c\x1b", 6)),
                 QString::fromUtf16(u"a\fbc\x1b", 5));
    }
};

// The list needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_QuickNoteList)
#include "tst_quicknotelist.moc"
