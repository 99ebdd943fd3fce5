/*
 * Checks the bytes NotesFile puts in rem.dat, what it reads from good and faulty files, and how it
 * protects an existing file. A complete file holds kNoteSlots quoted entries, each ended by CRLF,
 * with "" for an unused slot. The table tests pair a _data slot, which supplies the rows, with the
 * slot that runs them. NotesFile is given no path, so each test creates its TempWorkDir before the
 * first call.
 */
#include "notes/NotesFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QTest>

using namespace quillo;

// Lets NoteTexts be the type of a test table column, as in addColumn() and QFETCH. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(quillo::NoteTexts)

namespace {

// rem.dat bytes for the given entries (as they stand between the quotes), padded to 16 with "".
QByteArray remDat(const QList<QByteArray>& entries, int total = kNoteSlots) {
    // value(i) gives an empty array past the end of the list, which becomes the padding entry "".
    // The bytes are put in unescaped, so a caller can build a faulty entry, and another total
    // gives a file with too few or too many entries.
    QByteArray bytes;
    for (int i = 0; i < total; ++i)
        bytes += '"' + entries.value(i) + "\"\r\n";
    return bytes;
}

// Slots without a text stay empty and texts beyond kNoteSlots are dropped.
NoteTexts notes(const QStringList& texts) {
    NoteTexts result;
    for (int i = 0; i < texts.size() && i < kNoteSlots; ++i)
        result[i] = texts[i];
    return result;
}

QStringList numbered(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("note %1").arg(i);
    return texts;
}

QList<QByteArray> numberedBytes(int count) {
    QList<QByteArray> entries;
    for (const QString& text : numbered(count))
        entries << text.toUtf8();
    return entries;
}

} // namespace

class tst_NotesFile : public QObject {
    Q_OBJECT
private slots:
    // What is written, byte for byte, and what a read of it gives back.
    void writesAndReadsBack_data() {
        QTest::addColumn<NoteTexts>("written");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<NoteTexts>("readBack");
        const NoteTexts none;
        // Spelled out instead of built with remDat(), so the format is also checked apart from the
        // helper: 16 times 4 bytes, 64 in all.
        QTest::newRow("no notes: 16 empty entries") << none << QByteArray("\"\"\r\n").repeated(16) << none;
        // Quotes delimit an entry, so neither the comma nor the break inside it ends it. The break
        // is "\n" in memory and "\r\n" in the file.
        const NoteTexts commaAndBreak = notes({"Call Bob, then\nAnn", "Milk"});
        QTest::newRow("a comma and a line break")
            << commaAndBreak << remDat({"Call Bob, then\r\nAnn", "Milk"}) << commaAndBreak;
        // A note of nothing but line breaks counts as text and must not come back empty.
        const NoteTexts breaksOnly = notes({"\n\n"});
        QTest::newRow("line breaks only") << breaksOnly << remDat({"\r\n\r\n"}) << breaksOnly;
        const NoteTexts tabAndWide = notes({"a\tb", QStringLiteral("Ω 日本 € 😀")});
        QTest::newRow("a tab, characters outside Windows-1252 as UTF-8")
            << tabAndWide << remDat({"a\tb", QStringLiteral("Ω 日本 € 😀").toUtf8()}) << tabAndWide;
        // The format has no escape for a double quote, which would end the entry early. It is
        // replaced on writing, so the text read back differs from the one written.
        QTest::newRow("a double quote becomes an apostrophe")
            << notes({"say \"hi\""}) << remDat({"say 'hi'"}) << notes({"say 'hi'"});
        // Here the bytes EF BB BF follow an opening quote, so they belong to the note and are not
        // the file's byte-order mark. The literal is split before "a" because a hex escape would
        // take that letter as another digit.
        const NoteTexts leadingFeff = notes({QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFF")});
        QTest::newRow("a U+FEFF that begins a note is kept") << leadingFeff
                                                             << remDat({"\xEF\xBB\xBF"
                                                                        "a",
                                                                        "\xEF\xBB\xBF"})
                                                             << leadingFeff;
        // The break is normalised on the way out and read as "\n", so this note too comes back
        // changed.
        QTest::newRow("a bare CR is a line break")
            << notes({"a\rb"}) << remDat({"a\r\nb"}) << notes({"a\nb"});
        const NoteTexts full = notes(numbered(16));
        QTest::newRow("16 notes") << full << remDat(numberedBytes(16)) << full;
        const NoteTexts controls = notes({QStringLiteral("page\fbreak"), QStringLiteral("\x1b[1mbold\a")});
        QTest::newRow("pasted control characters")
            << controls << remDat({"page\fbreak", "\x1b[1mbold\a"}) << controls;
        const NoteTexts longNote = notes({QString(10000, QLatin1Char('x'))});
        QTest::newRow("10,000 characters") << longNote << remDat({QByteArray(10000, 'x')}) << longNote;
    }
    void writesAndReadsBack() {
        QFETCH(NoteTexts, written);
        QFETCH(QByteArray, bytes);
        QFETCH(NoteTexts, readBack);
        test::TempWorkDir dir;
        QVERIFY(NotesFile::write(written));
        QCOMPARE(dir.read(QStringLiteral("rem.dat")), bytes);
        const NotesFile::ReadResult read = NotesFile::read();
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.notes, readBack);
    }

    // Files written elsewhere or by older versions read as what they hold.
    void readsOtherForms_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<NoteTexts>("expected");
        // The replacement reaches the break inside the first entry as well as the line ends
        // between entries.
        QTest::newRow("bare LF line ends")
            << remDat({"a\nb", "c"}).replace("\r\n", "\n") << notes({"a\nb", "c"});
        // E9 followed by a blank is not valid UTF-8, so the entry is read as Windows-1252, where
        // E9 is "é" and 80 is "€".
        QTest::newRow("Windows-1252 entry")
            << remDat({"Caf\xe9 \x80 5"}) << notes({QStringLiteral("Café € 5")});
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + remDat({"first"}) << notes({"first"});
        // Puts two blanks before the first quote and two after each closing quote, then chopped(2)
        // takes off the final CRLF.
        QTest::newRow("blanks around entries, no last line end")
            << ("  " + remDat({"x"}).replace("\"\r\n", "\"  \r\n")).chopped(2) << notes({"x"});
    }
    void readsOtherForms() {
        QFETCH(QByteArray, bytes);
        test::TempWorkDir dir;
        dir.write(QStringLiteral("rem.dat"), bytes);
        const NotesFile::ReadResult read = NotesFile::read();
        QCOMPARE(read.status, ReadStatus::Ok);
        QTEST(read.notes, "expected");
    }

    void missingOrEmptyFileIsNoNotes_data() {
        QTest::addColumn<bool>("createEmpty");
        QTest::newRow("missing") << false;
        QTest::newRow("0 bytes") << true;
    }
    void missingOrEmptyFileIsNoNotes() {
        QFETCH(bool, createEmpty);
        test::TempWorkDir dir;
        if (createEmpty)
            dir.write(QStringLiteral("rem.dat"), {});
        const NotesFile::ReadResult read = NotesFile::read();
        // A file of 0 bytes counts as missing and gives no error, whereas one holding only line
        // ends is damaged, as the next table shows.
        QCOMPARE(read.status, ReadStatus::Missing);
        QCOMPARE(read.notes, NoteTexts());
        QVERIFY(read.error.isEmpty());
    }

    // A file that cannot be read completely keeps the entries read before the fault.
    void damagedFileKeepsWhatWasRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kept");
        QTest::newRow("15 entries") << remDat(numberedBytes(15), 15) << 15;
        // All 16 slots are filled before the surplus entry is met, so every note that fits is
        // kept.
        QTest::newRow("17 entries") << remDat(numberedBytes(17), 17) << 16;
        QTest::newRow("entry without its closing quote")
            << QByteArray("\"note 1\"\r\n\"note 2\"\r\n\"note 3\r\n") << 2;
        // The length 3 is given because the literal would otherwise end at the NUL. The bad entry
        // is the fifth, so four are kept.
        QTest::newRow("a NUL byte in an entry") << remDat(numberedBytes(4) << QByteArray("x\0y", 3)) << 4;
        // Reading stops at the fault: the well-formed empty entries after the third are not used
        // to carry on.
        QTest::newRow("an entry without quotes")
            << remDat(numberedBytes(3)).replace("\"note 3\"", "note 3") << 2;
        // Blanks may follow a closing quote but text may not. The whole second entry is dropped,
        // although its quoted part is intact.
        QTest::newRow("text after the closing quote")
            << remDat(numberedBytes(2)).replace("2\"", "2\" extra") << 1;
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << 0;
    }
    void damagedFileKeepsWhatWasRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kept);
        test::TempWorkDir dir;
        dir.write(QStringLiteral("rem.dat"), bytes);
        const NotesFile::ReadResult read = NotesFile::read();
        QCOMPARE(read.status, ReadStatus::Damaged);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(read.notes, notes(numbered(kept)));
    }

    void unreadableFileIsDamaged() {
        test::TempWorkDir dir;
        // A directory of that name exists but cannot be read as a file, which must be told apart
        // from a missing one.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rem.dat")));
        QCOMPARE(NotesFile::read().status, ReadStatus::Unreadable);
    }

    // The damaged file goes to a name of its own, never over an earlier one, whatever its case,
    // and the new notes take its place.
    void replacingKeepsTheDamagedFile() {
        test::TempWorkDir dir;
        dir.write(QStringLiteral("REM.DAT"), "first damage");
        DataFile::Replaced replaced = NotesFile::replaceDamaged(notes({"new"}));
        QVERIFY(replaced.status);
        QCOMPARE(replaced.keptAs, QStringLiteral("rem.dat.damaged"));
        QCOMPARE(NotesFile::read().notes, notes({"new"}));

        // Damages the file again while rem.dat.damaged is already there, so the next free name,
        // ending in ".2", has to be used.
        dir.write(QStringLiteral("REM.DAT"), "second damage");
        replaced = NotesFile::replaceDamaged(notes({"newer"}));
        QVERIFY(replaced.status);
        QCOMPARE(replaced.keptAs, QStringLiteral("rem.dat.damaged.2"));
        // There is no separate rem.dat beside REM.DAT: the new notes went in under the spelling
        // already there.
        QCOMPARE(dir.files(), (QStringList{"REM.DAT", "rem.dat.damaged", "rem.dat.damaged.2"}));
        QCOMPARE(dir.read(QStringLiteral("rem.dat.damaged")), QByteArray("first damage"));
        QCOMPARE(dir.read(QStringLiteral("rem.dat.damaged.2")), QByteArray("second damage"));
        QCOMPARE(NotesFile::read().notes, notes({"newer"}));
    }

    void failedWriteKeepsTheOldFile() {
        test::TempWorkDir dir;
        QVERIFY(NotesFile::write(notes({"kept"})));
        const QByteArray old = dir.read(QStringLiteral("rem.dat"));
        {
            // The old file is only 68 bytes, while the 4000 characters exceed the limit of 1024,
            // so the write fails partway. The block ends the limit before the files are checked.
            test::FileSizeLimit diskFull(1024);
            QVERIFY(!NotesFile::write(notes({QString(4000, QLatin1Char('x'))})));
        }
        QCOMPARE(dir.read(QStringLiteral("rem.dat")), old);
        // The failed write must not leave a partial or temporary file behind either.
        QCOMPARE(dir.files(), QStringList{"rem.dat"});
    }
};

QTEST_GUILESS_MAIN(tst_NotesFile)
#include "tst_notesfile.moc"
