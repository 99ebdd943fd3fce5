/*
 * Checks the store that keeps appointments as text lines in apcal.dat, each with a day, a slot and
 * a text, where the last line for a slot wins. Saving, clearing and appending add lines at the
 * end; a purge rewrites the file without the days before a given one and moves unreadable lines to
 * apcal.dat.rejected. The tests build a journal and the expected outcome side by side in a
 * temporary working directory, then compare slots, counts and bytes. Many shift or lengthen their
 * lines so that these fall differently on the blocks the scan reads. main() repeats the whole
 * class for each scan kernel.
 */
#include "calendar/AppointmentStore.h"
#include "calendar/JournalScanner.h"
#include "calendar/LineBlockReader.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QTest>

#include <map>

using namespace quillo;
using quillo::test::TempWorkDir;

namespace {

constexpr int D = 46376; // Sunday, Dec 20, 2026

// Slots written as "slot=text", for tables that name only the slots that hold something.
SlotTexts slotsFrom(const QStringList& entries) {
    SlotTexts texts;
    for (const QString& entry : entries) {
        // Only the first equals sign separates, so a text may hold more of them. Each entry needs
        // one, with a valid slot number before it.
        const auto at = entry.indexOf(u'=');
        texts[entry.left(at).toInt()] = entry.mid(at + 1);
    }
    return texts;
}

// Goes in slot order and leaves out empty slots, so a slot never written and a slot emptied later
// look the same. A text of one blank is listed, as "7= ".
QStringList filledSlots(const SlotTexts& texts) {
    QStringList entries;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!texts[slot].isEmpty())
            entries << QString::number(slot) + u'=' + texts[slot];
    }
    return entries;
}

// The form every writer produces: record(46376, 4, "Dentist") gives 46376,4,"Dentist" with CR LF.
// The text goes in as it is, without any replacement of quotes.
QByteArray record(int day, int slot, const char* text) {
    return QByteArray::number(day) + ',' + QByteArray::number(slot) + ",\"" + text + "\"\r\n";
}

} // namespace

class tst_AppointmentStore : public QObject {
    Q_OBJECT
private slots:
    void loadDay_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("malformed");
        QTest::newRow("no lines for the day")
            << record(D - 1, 4, "Yesterday") + record(D + 1, 4, "Tomorrow") << QStringList{} << 0;
        // The empty text for slot 4 comes later than "Dentist" and wins, so only slot 5 is left.
        QTest::newRow("last line wins, even empty")
            << record(D, 4, "Dentist") + record(D, 5, "a") + record(D, 4, "") + record(D, 5, "b")
            << QStringList{"5=b"} << 0;
        QTest::newRow("reminders and a blank kept as read")
            << record(D, 30, "Wake") + record(D, 7, " ") << QStringList{"7= ", "30=Wake"} << 0;
        // Blanks around the fields and a bare line feed are accepted, and so is a last line
        // without a line end.
        QTest::newRow("commas, blanks before fields, bare LF")
            << QByteArray("  46376 , 3 ,  \"Tea, cake, and more\" \n46376,9,\"x\"")
            << QStringList{"3=Tea, cake, and more", "9=x"} << 0;
        // The lone byte E9 is not valid UTF-8 and is read as a single-byte character, while C3 A9
        // is read as UTF-8. Both give the same text, because each line is judged on its own.
        QTest::newRow("encoding per line") << QByteArray("46376,2,\"Caf\xE9\"\r\n46376,3,\"Caf\xC3\xA9\"\r\n")
                                           << QStringList{"2=Caf\u00E9", "3=Caf\u00E9"} << 0;
        // The mark is dropped only at the very start of the file. Before the third line it makes
        // that line malformed, hence the count of 1.
        QTest::newRow("byte-order mark before the file, U+FEFF in a text kept")
            << "\xEF\xBB\xBF" + record(D, 1, "a") + record(D, 2, "\xEF\xBB\xBFx") + "\xEF\xBB\xBF" +
                   record(D, 3, "not first")
            << QStringList{"1=a", "2=\uFEFFx"} << 1;
        QTest::newRow("blank lines are no records") << "\r\n   \r\n" + record(D, 1, "a") + "\n"
                                                    << QStringList{"1=a"} << 0;
        QTest::newRow("leading zeros and tabs")
            << QByteArray("\t046376,\t04, \"x\"\t\r\n") << QStringList{"4=x"} << 0;
        // Lines longer than the 64 bytes looked at in one go, with a stray quote far into one.
        const QByteArray longText = QByteArray(100, 'a') + ", " + QByteArray(100, 'b');
        // The middle line has its stray quote after 90 characters, past the first 64 bytes. It
        // must be counted as bad without harming the long lines on either side.
        QTest::newRow("long lines") << record(D, 3, longText.constData()) + "46376,4,\"" +
                                           QByteArray(90, 'c') + "\"c\"\r\n" +
                                           record(D, 5, longText.constData())
                                    << QStringList{"3=" + longText, "5=" + longText} << 1;
        // The nine bad lines: a slot one past the last, no fields at all, a negative slot, words
        // after the closing quote, a quote inside the text, a quote never closed, a day of ten
        // digits, no text field, and a last line cut off.
        QTest::newRow("malformed lines skipped, good ones around them kept")
            << record(D, 1, "before") + record(D, 34, "slot 34") + "garbage\r\n" + "46376,-1,\"x\"\r\n" +
                   "46376,4,\"x\" junk\r\n" + "46376,4,\"a\"b\"\r\n" + "46376,4,\"\r\n" +
                   "1234567890,4,\"x\"\r\n" + "46376,4\r\n" + record(D, 2, "after") + "46376,6,\"Den"
            << QStringList{"1=before", "2=after"} << 9;
        QTest::newRow("an odd number of quotes does not carry to the next lines")
            << QByteArray("46376,1,\"a\"b\"\r\n46376,2,\"\r\n46376,3,\"ok\"\r\n46376,4,\"\n") +
                   QByteArray(70, 'x') + "\"\r\n46376,5,\"\r\n46376,6,\"fine\"\n"
            << QStringList{"3=ok", "6=fine"} << 5;
    }
    void loadDay() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, texts);
        QFETCH(int, malformed);
        TempWorkDir dir;
        dir.write("apcal.dat", file);
        const auto read = AppointmentStore::LoadDay(D);
        QVERIFY(!read.unreadable());
        QCOMPARE(filledSlots(read.texts), texts);
        QCOMPARE(read.malformedLines, malformed);
    }

    // A text typed by hand without its quotes runs to the line end; a quote it cannot have.
    void unquotedText_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("text");
        QTest::newRow("a word") << QByteArray("46376,6,Lunch\r\n") << true << "Lunch";
        QTest::newRow("commas included")
            << QByteArray("46376,6,Lunch, with Ann") << true << "Lunch, with Ann";
        QTest::newRow("blanks around it") << QByteArray("46376,6,  Lunch, Ann \t \n") << true << "Lunch, Ann";
        QTest::newRow("nothing after the comma") << QByteArray("46376,6,\r\n") << true << "";
        QTest::newRow("only blanks after the comma") << QByteArray("46376,6,  \t\r\n") << true << "";
        QTest::newRow("blanks after a closing quote")
            << QByteArray("46376,6,\"Tea\" \t\r\n") << true << "Tea";
        QTest::newRow("more after a closing quote") << QByteArray("46376,6,\"Tea\" x\r\n") << false << "";
        QTest::newRow("a quote inside") << QByteArray("46376,6,Tea \"x\"\r\n") << false << "";
        QTest::newRow("no closing quote") << QByteArray("46376,6,\"Tea\r\n") << false << "";
        QTest::newRow("no text field") << QByteArray("46376,6\r\n") << false << "";
    }
    void unquotedText() {
        QFETCH(QByteArray, line);
        QFETCH(bool, readable);
        QFETCH(QString, text);
        TempWorkDir dir;
        // The record in front makes the two outcomes differ: a readable line replaces "before",
        // even with an empty text, while an unreadable one leaves it standing.
        dir.write("apcal.dat", record(D, 6, "before") + line);
        const auto read = AppointmentStore::LoadDay(D);
        QCOMPARE(read.malformedLines, readable ? 0 : 1);
        QCOMPARE(read.texts[6], readable ? text : QString("before"));
        // The purge writes it back in the quoted form.
        QVERIFY(AppointmentStore::Purge(D).result);
        // A purge selects by day and not by slot, so the replaced "before" line stays in the file
        // too.
        const QByteArray expected =
            record(D, 6, "before") + (readable ? record(D, 6, text.toUtf8().constData()) : QByteArray());
        QCOMPARE(dir.read("apcal.dat"), expected);
    }

    // A line beyond the 16 MiB bound is malformed and skipped, with or without its line end.
    void overlongLines_data() {
        QTest::addColumn<QByteArray>("tail");
        // The text alone is 17 MiB, one more than the bound allows.
        QTest::newRow("a record with a huge text") << "46376,2,\"" + QByteArray(17 << 20, 'x') + "\"\r\n";
        // With no line end of its own, this tail runs on into the record written after it, and the
        // two count as one malformed line.
        QTest::newRow("zeros without a line end") << QByteArray(20 << 20, '\0');
    }
    void overlongLines() {
        QFETCH(QByteArray, tail);
        TempWorkDir dir;
        dir.write("apcal.dat", record(D, 1, "a") + tail + record(D, 3, "b"));
        const auto read = AppointmentStore::LoadDay(D);
        QVERIFY(!read.unreadable());
        QCOMPARE(read.malformedLines, 1);
        // After a tail without a line end, slot 3 is lost, since its record became part of the
        // overlong line.
        QCOMPARE(filledSlots(read.texts),
                 (tail.endsWith('\n') ? QStringList{"1=a", "3=b"} : QStringList{"1=a"}));
        // The purge moves it as it stood.
        const auto purge = AppointmentStore::Purge(D);
        QVERIFY(purge.result);
        QCOMPARE(purge.malformedLines, 1);
        // The rejected line then holds the zeros and the record joined to them, up to the record's
        // own line end.
        QCOMPARE(dir.read("apcal.dat.rejected"),
                 tail.endsWith('\n') ? tail : tail + record(D, 3, "b").chopped(2) + "\r\n");
    }

    // The reader's line bound is the writer's: the longest text it refuses to store is one past
    // the longest it stores, and that one reads back whole. A refusal writes nothing of the save.
    void textsUpToTheLineBound() {
        TempWorkDir dir;
        const QString huge(17 << 20, u'x');
        // The first entry would be fine alone. Since the second is refused, neither may be
        // written, and the file must not even be created.
        const FileResult refused = AppointmentStore::AppendLines({{D, 1, "kept out"}, {D, 2, huge}});
        QVERIFY(refused.isTextTooLong());
        // The limit is taken from the refusal, so the test follows the bound without repeating its
        // value.
        const qsizetype most = refused.mostCharacters;
        QCOMPARE(refused.error,
                 QStringLiteral("This text is too long to be stored: %1 characters, at most %2.")
                     .arg(huge.size())
                     .arg(most));
        QVERIFY(!dir.exists("apcal.dat"));

        // One character more than the limit is refused and exactly the limit is stored, so the two
        // calls pin the bound from both sides.
        QVERIFY(AppointmentStore::AppendLine({D, 2, QString(most + 1, u'y')}).isTextTooLong());
        QVERIFY(AppointmentStore::AppendLine({D, 2, QString(most, u'y')}));
        const auto read = AppointmentStore::LoadDay(D);
        QCOMPARE(read.status, ReadStatus::Ok);
        QCOMPARE(read.texts[2].size(), most);
    }

    void missingFileIsAnEmptyStore() {
        TempWorkDir dir;
        const auto read = AppointmentStore::LoadDay(D);
        QVERIFY(!read.unreadable());
        QCOMPARE(filledSlots(read.texts), QStringList{});
        // Purging a store without a file succeeds and creates neither a journal nor a rejected
        // file.
        QCOMPARE(AppointmentStore::Purge(D).result.ok, true);
        QCOMPARE(dir.files(), QStringList{});
    }

    void unreadableFileFails() {
        TempWorkDir dir;
        // A directory under the journal's name exists but cannot be read as a file. Unlike
        // permission bits, this also works for a user who may read everything.
        QVERIFY(QDir(dir.path()).mkdir("apcal.dat"));
        QVERIFY(AppointmentStore::LoadDay(D).unreadable());
        QVERIFY(!AppointmentStore::Purge(D).result);
    }

    void saveDay_data() {
        QTest::addColumn<bool>("monthView");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("unchanged appends nothing") << true << QStringList{"3=Dentist", "30=Wake"}
                                                   << QStringList{"3=Dentist", "30=Wake"} << QByteArray();
        // The current texts name slot 33 first, but lines are appended in slot order. Slot 3 is
        // unchanged and gets none.
        QTest::newRow("changed slots in slot order") << true << QStringList{"3=Dentist", "5=Lunch"}
                                                     << QStringList{"33=Call", "3=Dentist", "5=Tea, cake"}
                                                     << record(D, 5, "Tea, cake") + record(D, 33, "Call");
        QTest::newRow("never loaded: every non-empty slot")
            << true << QStringList{} << QStringList{"0=Early", "7= ", "29=Late"}
            << record(D, 0, "Early") + record(D, 7, " ") + record(D, 29, "Late");
        // The month view stores an emptied slot as one blank, where the day planner below stores
        // an empty text.
        QTest::newRow("month view marks an emptied slot with a blank")
            << true << QStringList{"3=Dentist"} << QStringList{} << record(D, 3, " ");
        // The slot was loaded as the erased mark and is empty now, which counts as no change.
        // Otherwise each save would append the mark again.
        QTest::newRow("erased mark already stored")
            << true << QStringList{"3= "} << QStringList{} << QByteArray();
        QTest::newRow("day planner: the month view's erased mark stored")
            << false << QStringList{"3= "} << QStringList{} << QByteArray();
        // Slots 30 and 31 differ from what was loaded, yet nothing is written for them: the day
        // planner leaves the slots from 30 on to others.
        QTest::newRow("day planner records an emptied slot empty, owns slots 0-29 only")
            << false << QStringList{"3=Dentist", "31=Wake"} << QStringList{"29=Late", "30=Wake", "31=Gone"}
            << record(D, 3, "") + record(D, 29, "Late");
        // A double quote would end the text early and a line break would split the record. Quotes
        // become single ones, and CR and LF become a blank each, hence the two blanks before
        // "now".
        QTest::newRow("texts sanitised")
            << false << QStringList{} << QStringList{"1=say \"hi\"\r\nnow"} << record(D, 1, "say 'hi'  now");
    }
    void saveDay() {
        QFETCH(bool, monthView);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, current);
        QFETCH(QByteArray, appended);
        TempWorkDir dir;
        const auto writing = monthView ? AppointmentStore::DayWriting::monthView()
                                       : AppointmentStore::DayWriting::dayPlanner();
        // The current texts come before the loaded ones. Swapping them would store the old values.
        QVERIFY(AppointmentStore::SaveDay(D, slotsFrom(current), slotsFrom(loaded), writing));
        QCOMPARE(dir.read("apcal.dat"), appended);
        // read() gives no bytes for a missing file as well as for an empty one, so existence is
        // checked separately: an unchanged day must not create the file.
        QCOMPARE(dir.exists("apcal.dat"), !appended.isEmpty());
    }

    void clearDay_data() {
        QTest::addColumn<bool>("monthView");
        QTest::addColumn<int>("slotCount");
        // The month view clears all 34 slots, reminders included, while the day planner clears
        // only the first 30.
        QTest::newRow("month view") << true << 34;
        QTest::newRow("day planner") << false << 30;
    }
    void clearDay() {
        QFETCH(bool, monthView);
        QFETCH(int, slotCount);
        TempWorkDir dir;
        const QByteArray before = record(D, 2, "Dentist") + record(D, 31, "Wake");
        dir.write("apcal.dat", before);
        const auto writing = monthView ? AppointmentStore::DayWriting::monthView()
                                       : AppointmentStore::DayWriting::dayPlanner();
        QVERIFY(AppointmentStore::ClearDay(D, writing));
        // Clearing removes nothing from the file. It appends an empty line for each slot, and
        // these win over the older lines when the day is loaded.
        QByteArray expected = before;
        for (int slot = 0; slot < slotCount; ++slot)
            expected += record(D, slot, "");
        QCOMPARE(dir.read("apcal.dat"), expected);
        // The reminder in slot 31 outlasts a clearing by the day planner, which does not own that
        // slot.
        QCOMPARE(filledSlots(AppointmentStore::LoadDay(D).texts),
                 monthView ? QStringList{} : QStringList{"31=Wake"});
    }

    void appendLines() {
        TempWorkDir dir;
        QVERIFY(
            AppointmentStore::AppendLines({{D + 7, 4, "Book club, Ann's"}, {D + 14, 4, "Book club, Ann's"}}));
        QVERIFY(AppointmentStore::AppendLine({D, 0, "Run"}));
        const QByteArray written = record(D + 7, 4, "Book club, Ann's") +
                                   record(D + 14, 4, "Book club, Ann's") + record(D, 0, "Run");
        QCOMPARE(dir.read("apcal.dat"), written);
        QCOMPARE(filledSlots(AppointmentStore::LoadDay(D + 7).texts), QStringList{"4=Book club, Ann's"});

        // Slots end at 33. One bad entry refuses the whole call, so even the good line before it
        // is not written, as the unchanged file shows.
        QVERIFY(!AppointmentStore::AppendLines({{D, 5, "fine"}, {D, 34, "no such slot"}}));
        QVERIFY(!AppointmentStore::AppendLine({-1, 5, "no such day"}));
        QCOMPARE(dir.read("apcal.dat"), written);
    }

    void purge() {
        TempWorkDir dir;
        // Two lines lie before D and go, "torn" is unreadable, and five are kept. The empty line
        // belongs to none of the three counts.
        dir.write("apcal.dat", record(D - 2, 1, "old") + record(D, 4, "Dentist") + "46376,4,\"again\"\n" +
                                   record(D + 5, 30, "Wake") + record(D - 1, 2, "old") + "torn\r\n" +
                                   record(D, 4, "Dentist") + "\r\n" + record(D + 1, 0, "Run"));
        const auto purge = AppointmentStore::Purge(D);
        QVERIFY(purge.result);
        QCOMPARE(purge.keptLines, 5);
        QCOMPARE(purge.droppedLines, 2);
        QCOMPARE(purge.malformedLines, 1);
        // All three lines for slot 4 remain, because the purge does not weed out replaced ones.
        // "again" had a bare line feed and comes back with CR LF.
        QCOMPARE(dir.read("apcal.dat"), record(D, 4, "Dentist") + record(D, 4, "again") +
                                            record(D + 5, 30, "Wake") + record(D, 4, "Dentist") +
                                            record(D + 1, 0, "Run"));
        QCOMPARE(dir.files(), (QStringList{"apcal.dat", "apcal.dat.rejected"}));
        QCOMPARE(dir.read("apcal.dat.rejected"), QByteArray("torn\r\n"));
        QCOMPARE(purge.rejectedNote(),
                 QString("1 line that could not be read was moved to the end of apcal.dat.rejected."));
    }

    // Lines no reader takes go, byte for byte and in file order, to the end of the rejected file,
    // which may be torn itself; a second purge finds nothing more to move.
    void purgeMovesMalformedLines() {
        TempWorkDir dir;
        // The third line has a day before D, but slot 99 makes it unreadable, so it is moved and
        // not dropped.
        const QByteArray bad = QByteArray("46377,4,\"Lunch with Ann\r\n") + "46377,5,\"x\" y\n" +
                               "46375,99,\"old slot\"\r\n" + "\t46377,\xE9\r\n";
        // The first bad line is exactly 25 bytes long with its CR LF, so the cut at 25 puts good
        // lines between bad ones without splitting any. The torn line at the end is the fifth bad
        // one.
        dir.write("apcal.dat", record(D, 1, "a") + bad.left(25) + record(D - 1, 1, "old") + bad.mid(25) +
                                   record(D, 2, "b") + "46376,3,\"tor");
        // No line end here: the purge has to finish this line before it adds its own, or the first
        // moved line would be glued to it.
        dir.write("apcal.dat.rejected", "from before");
        const auto first = AppointmentStore::Purge(D);
        QVERIFY(first.result);
        QCOMPARE(first.malformedLines, 5);
        QCOMPARE(first.rejectedFile, QString("apcal.dat.rejected"));
        QCOMPARE(dir.read("apcal.dat"), record(D, 1, "a") + record(D, 2, "b"));
        const QByteArray rejected = "from before\r\n" + bad + "46376,3,\"tor\r\n";
        QCOMPARE(dir.read("apcal.dat.rejected"), rejected);
        QCOMPARE(first.rejectedNote(),
                 QString("5 lines that could not be read were moved to the end of apcal.dat.rejected."));

        // Nothing is left to move, so the rejected file must not grow and the note is empty.
        const auto second = AppointmentStore::Purge(D);
        QVERIFY(second.result);
        QCOMPARE(second.malformedLines, 0);
        QCOMPARE(second.rejectedNote(), QString());
        QCOMPARE(dir.read("apcal.dat"), record(D, 1, "a") + record(D, 2, "b"));
        QCOMPARE(dir.read("apcal.dat.rejected"), rejected);
    }

    // Lines a reader accepts in a looser form go back in the form every writer produces; the text
    // keeps its bytes, an old single-byte line included.
    void purgeWritesTheRecordForm() {
        TempWorkDir dir;
        // Leading zeros do not change a number: 010 is slot 10, and 046375 is still a day before D
        // and is dropped.
        dir.write("apcal.dat", QByteArray(" 046377 , 07 ,  \"Tea, cake\" \t\r\n") + "046376,4,\"Caf\xE9\"\n" +
                                   "46376,0,\"\"\r\n" + "46378,010,\"x\"\r\n" + "046375,1,\"old\"\r\n");
        const auto purge = AppointmentStore::Purge(D);
        QVERIFY(purge.result);
        QCOMPARE(purge.keptLines, 4);
        // The byte E9 is written back as it was, not turned into UTF-8.
        QCOMPARE(dir.read("apcal.dat"), record(D + 1, 7, "Tea, cake") + record(D, 4, "Caf\xE9") +
                                            record(D, 0, "") + record(D + 2, 10, "x"));
    }

    // A journal read in several pieces: the lines at the start of each piece count like all others.
    void longJournalAcrossReads() {
        TempWorkDir dir;
        QByteArray journal;
        std::map<std::pair<int, int>, QString> last;
        qint64 malformed = 0;
        for (int i = 0; i < 60000; ++i) {
            // Days run from D - 5 to D + 5 and slots through all 34. As 11 and 34 share no factor,
            // the two cycles meet in every combination.
            const int day = D - 5 + i % 11, slot = i % kSlotCount;
            const QByteArray text = "L" + QByteArray::number(i);
            // Every 97th line, starting with the first, has slot 99, which does not exist: 619 of
            // the 60000.
            if (i % 97 == 0) {
                journal += QByteArray::number(day) + ",99,\"" + text + "\"\r\n";
                ++malformed;
            } else {
                journal += record(day, slot, text.constData());
                // A later line overwrites an earlier one for the same day and slot, the same rule
                // the store has to follow.
                last[{day, slot}] = QString::fromLatin1(text);
            }
        }
        // If the block size grew, this journal might fit into one read and the test would no
        // longer cross any. This check would then fail.
        QVERIFY(journal.size() > 3 * LineBlockReader::kBlockSize);
        dir.write("apcal.dat", journal);
        // Builds its list in the same form as filledSlots(). The limit is the full slot count for
        // a loaded day and the smaller printed count for a printout.
        const auto expected = [&](int day, int slotLimit) {
            QStringList filled;
            for (int slot = 0; slot < slotLimit; ++slot)
                if (const auto found = last.find({day, slot}); found != last.end())
                    filled << QString::number(slot) + u'=' + found->second;
            return filled;
        };
        const auto read = AppointmentStore::LoadDay(D);
        QCOMPARE(read.malformedLines, malformed);
        QCOMPARE(filledSlots(read.texts), expected(D, kSlotCount));
        // The printout starts one day before D, so its second entry is the day just loaded.
        const auto printed = AppointmentStore::ReadForPrinting(D - 1, 3);
        QCOMPARE(printed.malformedLines, malformed);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(filledSlots(printed.days[i]), expected(D - 1 + i, AppointmentStore::kPrintedSlots));
    }

    // Kept lines in the written form are copied in pieces as long as they lie together: long runs
    // across the reads of a journal of some length, broken by dropped lines, bare line feeds,
    // looser forms and unreadable lines, come out in file order.
    void purgeCopiesRunsOfWrittenLines() {
        TempWorkDir dir;
        QByteArray journal, kept, rejected;
        qint64 keptLines = 0, droppedLines = 0;
        for (int i = 0; i < 40000; ++i) {
            const int slot = i % kSlotCount;
            const QByteArray line = "Line " + QByteArray::number(i);
            const char* const text = line.constData();
            switch (i % 500 < 250 ? 0 : i % 6) {
            case 0: // in runs of 250
            case 1:
                journal += record(D + i % 3, slot, text);
                kept += record(D + i % 3, slot, text);
                ++keptLines;
                break;
            case 2:
                journal += record(D - 1 - i % 2, slot, text);
                ++droppedLines;
                break;
            case 3:
                // Readable, but not in the written form because of its line end, so it cannot be
                // copied as it stands and breaks the run.
                journal += QByteArray::number(D) + ',' + QByteArray::number(slot) + ",\"" + line + "\"\n";
                kept += record(D, slot, text);
                ++keptLines;
                break;
            case 4:
                // The leading zero has to go, so this line too is written anew.
                journal += "0" + record(D + 1, slot, text);
                kept += record(D + 1, slot, text);
                ++keptLines;
                break;
            case 5:
                // No comma, so there is no day to judge it by and it goes to the rejected file.
                journal += line + "\r\n";
                rejected += line + "\r\n";
                break;
            }
        }
        QVERIFY(journal.size() > 3 * LineBlockReader::kBlockSize);
        dir.write("apcal.dat", journal);
        const auto purge = AppointmentStore::Purge(D);
        QVERIFY(purge.result);
        QCOMPARE(purge.keptLines, keptLines);
        QCOMPARE(purge.droppedLines, droppedLines);
        // Each rejected line was added with one line feed, so counting these gives the number of
        // lines.
        QCOMPARE(purge.malformedLines, qint64(rejected.count('\n')));
        QCOMPARE(dir.read("apcal.dat"), kept);
        QCOMPARE(dir.read("apcal.dat.rejected"), rejected);
    }

    // Days of fewer, as many and more digits than the first day kept, in runs of lines to drop and
    // runs of lines to keep, some written with leading zeros or a bare line feed, shifted a byte at
    // a time across the blocks the scan reads.
    void purgeComparesDaysOfEveryLength_data() {
        QTest::addColumn<int>("from");
        // One start day for each length from one digit to nine.
        for (const int from : {1, 7, 42, 500, 4273, D, 100000, 1234567, 20000000, 123456789})
            QTest::newRow(qPrintable(QString::number(from))) << from;
    }
    void purgeComparesDaysOfEveryLength() {
        QFETCH(int, from);
        int power = 1; // the smallest day of from's digits
        // For 500 this stops at 100, since 100 is more than 500 / 10. Dividing the day, rather
        // than multiplying the power once more, keeps the comparison from overflowing.
        while (power <= from / 10)
            power *= 10;
        // For 500 these are 499, 99, 449, 9 and 0: a day just before, days with fewer digits, and
        // one as long that differs further left.
        std::vector<int> earlier{from - 1, power - 1, from - power / 2 - 1, 9, 0};
        // For 500 these are 500, 501, 590, 199 and the greatest day. As 199 shows, a day in this
        // list may still lie before the start; the loop below goes by the day itself and not by
        // its list.
        std::vector<int> later{from, from + 1, from + 9 * (power / 10), power - 1 + power, 999999999};
        // For nine digits this adds 1000000000, which still fits an int and is taken out again
        // below for having ten digits.
        if (power <= 100000000)
            later.push_back(power * 10);
        // With small start days the sums can go below zero or land on a later day: for 1, the
        // fixed 9 is no earlier day and is removed.
        std::erase_if(earlier, [&](int day) { return day < 0 || day >= from; });
        std::erase_if(later, [](int day) { return day > 999999999; }); // more digits are no day
        TempWorkDir dir;
        QByteArray journal, kept;
        qint64 keptLines = 0, droppedLines = 0;
        int line = 0;
        for (int shift = 0; shift < 64; ++shift) {
            // Going through the lists twice gives runs that change from earlier to later days and
            // back.
            for (const std::vector<int>* days : {&earlier, &later, &earlier, &later}) {
                for (const int day : *days) {
                    const int slot = line % kSlotCount;
                    // The length changes with the line number and is one greater after the first
                    // round, so line starts keep moving within the blocks. In the first round some
                    // texts are empty.
                    const QByteArray text(line % 7 + (shift == 0 ? 0 : 1), 'a' + shift % 26);
                    const QByteArray written = QByteArray::number(day),
                                     slotWritten = QByteArray::number(slot);
                    // Most lines have the written form and can be copied as runs; three of every
                    // 23 have a looser form. The counter goes on through all rounds, so these
                    // forms meet different days.
                    switch (line++ % 23) {
                    case 0: // a leading zero, unless the day has the most digits a day may have
                        // A day of nine digits gets no zero, since a tenth digit would make the
                        // line malformed and the test expects none.
                        journal += (written.size() < kMaxDayDigits ? "0" : "") + written + ',' + slotWritten +
                                   ",\"" + text + "\"\r\n";
                        break;
                    case 1:
                        journal += written + ",0" + slotWritten + ",\"" + text + "\"\r\n";
                        break;
                    case 2:
                        journal += written + ',' + slotWritten + ",\"" + text + "\"\n";
                        break;
                    default:
                        journal += record(day, slot, text.constData());
                    }
                    // Whatever form the line had, what is kept is expected in the written form.
                    if (day >= from) {
                        kept += record(day, slot, text.constData());
                        ++keptLines;
                    } else {
                        ++droppedLines;
                    }
                }
            }
        }
        dir.write("apcal.dat", journal);
        const auto purge = AppointmentStore::Purge(from);
        QVERIFY(purge.result);
        QCOMPARE(purge.keptLines, keptLines);
        QCOMPARE(purge.droppedLines, droppedLines);
        QCOMPARE(purge.malformedLines, 0);
        QCOMPARE(dir.read("apcal.dat"), kept);
    }

    // The shortest lines, kept and dropped by turns, so that nearly every line is a piece of its own:
    // many pieces to a block, all of them in file order.
    void purgeOfShortLinesByTurns_data() {
        QTest::addColumn<QByteArray>("keptEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("bare LF") << QByteArray("\n");
    }
    void purgeOfShortLinesByTurns() {
        QFETCH(QByteArray, keptEnd);
        TempWorkDir dir;
        QByteArray journal, kept;
        for (int i = 0; i < 100000; ++i) {
            const QByteArray slot = QByteArray::number(i % 10);
            if (i % 2 == 0) {
                // A line of 8 bytes, so eight of them fill a 64-byte block. Day 9 is long before
                // D, and each of these is dropped.
                journal += "9," + slot + ",\"\"\r\n";
            } else {
                // Slots stay below 10 to keep the lines short. With CR LF these lines already have
                // the written form, while with a bare line feed each has to be rewritten.
                journal += QByteArray::number(D + i % 7) + ',' + slot + ",\"\"" + keptEnd;
                kept += record(D + i % 7, i % 10, "");
            }
        }
        dir.write("apcal.dat", journal);
        const auto purge = AppointmentStore::Purge(D);
        QVERIFY(purge.result);
        QCOMPARE(purge.keptLines, 50000);
        QCOMPARE(purge.droppedLines, 50000);
        QCOMPARE(dir.read("apcal.dat"), kept);
    }

    // The disk fills up while the new journal is written or while the unreadable lines are moved:
    // the journal and the rejected file, there before or not, stay as they were.
    void failedPurgeKeepsTheFiles_data() {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("rejectedBefore");
        QByteArray longJournal;
        // The first day of each three is before D; the others are kept and come to far more than
        // 100 bytes, so the limit is met while the new journal is being written.
        for (int i = 0; i < 100; ++i)
            longJournal += record(D + i % 3 - 1, i % kSlotCount, "A line of some length to keep") + "bad\r\n";
        // Here the one kept record has just 13 bytes and fits under the limit, but the bad line
        // has 206, so the failure comes when it is moved.
        const QByteArray longBadLine = "bad " + QByteArray(200, 'x') + "\r\n" + record(D, 1, "a");
        QTest::newRow("writing the journal") << longJournal << QByteArray();
        QTest::newRow("moving lines, no rejected file yet") << longBadLine << QByteArray();
        QTest::newRow("moving lines, rejected file there") << longBadLine << QByteArray("older\r\n");
    }
    void failedPurgeKeepsTheFiles() {
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, rejectedBefore);
        TempWorkDir dir;
        dir.write("apcal.dat", journal);
        if (!rejectedBefore.isEmpty())
            dir.write("apcal.dat.rejected", rejectedBefore);
        // Declared outside the block, so that the limit is lifted again before the results are
        // checked and the files are read.
        AppointmentStore::PurgeResult purge;
        {
            test::FileSizeLimit diskFull(100);
            purge = AppointmentStore::Purge(D);
        }
        QVERIFY(!purge.result);
        // The journal held unreadable lines, but none were moved, so there is nothing to report.
        QCOMPARE(purge.rejectedNote(), QString());
        QCOMPARE(dir.read("apcal.dat"), journal);
        QCOMPARE(dir.exists("apcal.dat.rejected"), !rejectedBefore.isEmpty());
        QCOMPARE(dir.read("apcal.dat.rejected"), rejectedBefore);
        // No temporary file may stay behind; hidden files are searched too, since the name could
        // begin with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter("quillo-tmp"), QStringList{});
    }

    // Where a line falls among the 64-byte blocks the scan works in must not matter: the same lines,
    // right after a line of the wanted day, in every position.
    void linesAtEveryOffset() {
        // Three of these are malformed: the quote inside a text, the day of ten digits and slot
        // 34. The line of day D + 10 is sound but must not show up among the wanted ones.
        const QByteArray lines = record(D, 3, "wanted") + "46376,4,\"a\"b\"\r\n" + "1234567890,1,\"x\"\r\n" +
                                 "46376,34,\"x\"\r\n" + "046376,5,\"zero\"\r\n" + record(D + 10, 6, "other") +
                                 " 46376 , 7 ,\t\"blanks\"\r\n" + "46376,8,\"lf only\"\n" +
                                 "46376,9,\"last, no line end\"";
        const QStringList expected{"3=wanted", "5=zero", "7=blanks", "8=lf only", "9=last, no line end"};
        // Each step makes the first line one byte longer, so 64 steps put every later line at each
        // position within a block.
        for (int offset = 0; offset < 64; ++offset) {
            TempWorkDir dir;
            const QByteArray pad = "46375,1,\"" + QByteArray(offset, 'x') + "\"\r\n";
            dir.write("apcal.dat", pad + lines);
            const auto read = AppointmentStore::LoadDay(D);
            QCOMPARE(filledSlots(read.texts), expected);
            QCOMPARE(read.malformedLines, 3);
            const auto printed = AppointmentStore::ReadForPrinting(D - 1, 2);
            QCOMPARE(filledSlots(printed.days[1]), expected);
            // The padding line is itself an appointment of the day before, so its text also shows
            // that a line of growing length is read whole.
            QCOMPARE(printed.days[0][1], QString(offset, u'x'));
            const auto purge = AppointmentStore::Purge(D);
            QCOMPARE(purge.malformedLines, 3);
            // The padding line is dropped as a day before D, and the others keep their file order,
            // so slot 6 of the later day stands between slots 5 and 7.
            QCOMPARE(dir.read("apcal.dat"), record(D, 3, "wanted") + record(D, 5, "zero") +
                                                record(D + 10, 6, "other") + record(D, 7, "blanks") +
                                                record(D, 8, "lf only") + record(D, 9, "last, no line end"));
        }
    }

    // Lines of other days longer than a block leave blocks without a line feed, which the scan
    // passes over two at a time: the wanted lines after them, wherever the blocks cut, are read
    // whole.
    void wantedLinesAfterLongLines() {
        // Longer than two blocks of 64 bytes, so wherever such a line starts, at least one whole
        // block has no line feed in it.
        const QByteArray longText(150, 'y');
        // Twice the block size, because the scan passes over two blocks at a time and each
        // position within such a pair has to come up.
        for (int offset = 0; offset < 128; ++offset) {
            TempWorkDir dir;
            QByteArray journal = record(D + 1, 1, QByteArray(offset, 'x').constData());
            QStringList expected;
            for (int slot = 0; slot < 6; ++slot) {
                // The second long line grows by 13 bytes per slot, so the wanted lines do not keep
                // the same distance from each other.
                journal += record(D - 1, slot, longText.constData()) +
                           record(D + 2, slot, (longText + QByteArray(slot * 13, 'z')).constData());
                journal += record(D, slot, "wanted");
                expected << QString::number(slot) + QStringLiteral("=wanted");
            }
            dir.write("apcal.dat", journal);
            const auto read = AppointmentStore::LoadDay(D);
            QCOMPARE(read.malformedLines, 0);
            QCOMPARE(filledSlots(read.texts), expected);
            QCOMPARE(filledSlots(AppointmentStore::ReadForPrinting(D, 1).days[0]), expected);
            const auto purge = AppointmentStore::Purge(D);
            QCOMPARE(purge.malformedLines, 0);
            // Only the six lines of day D - 1 go; those of D + 1 and D + 2 are later days and
            // stay.
            QCOMPARE(purge.droppedLines, 6);
        }
    }

    // Days whose digits begin or end like the wanted day's are other days.
    void similarDays_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("texts");
        // 46377 is the beginning of 463770, and 63770 is its end. A comparison that stopped early,
        // or started late, would take one for the other.
        QTest::newRow("a prefix of the wanted day") << 463770 << QStringList{"2=wanted"};
        QTest::newRow("the wanted day is a prefix") << 46377 << QStringList{"1=short"};
        QTest::newRow("one digit") << 7 << QStringList{"5=seven"};
    }
    void similarDays() {
        QFETCH(int, day);
        QFETCH(QStringList, texts);
        TempWorkDir dir;
        // Every day has a slot of its own, so a line taken for the wrong day would appear as an
        // extra entry.
        dir.write("apcal.dat", record(46377, 1, "short") + record(463770, 2, "wanted") +
                                   record(4637700, 3, "longer") + record(63770, 4, "suffix") +
                                   record(7, 5, "seven") + record(17, 6, "seventeen") +
                                   record(70, 7, "seventy"));
        QCOMPARE(filledSlots(AppointmentStore::LoadDay(day).texts), texts);
    }

    // A printout of days across tens, hundreds and a change in the number of digits reads each day
    // as its own load does.
    void printedRanges_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("across tens") << 46368 << 5;
        QTest::newRow("across hundreds") << 46395 << 10;
        QTest::newRow("five digits to six") << 99998 << 4;
        // Days -3 to -1 cannot have lines, followed by days 0 and 1, which do.
        QTest::newRow("before day 0") << -3 << 5;
        QTest::newRow("no days") << 46370 << 0;
    }
    void printedRanges() {
        QFETCH(int, first);
        QFETCH(int, count);
        TempWorkDir dir;
        QByteArray journal;
        // The three stretches of 45 days cover the rows above: 46360 to 46404 ends exactly on the
        // last day of "across hundreds".
        for (const int start : {0, 46360, 99990})
            for (int day = start; day < start + 45; ++day)
                journal += record(day, day % 26, QByteArray::number(day).constData());
        dir.write("apcal.dat", journal + "bad\r\n");
        const auto printed = AppointmentStore::ReadForPrinting(first, count);
        QCOMPARE(printed.malformedLines, 1);
        // Days before day 0 still get an entry, an empty one, so entry i stands for first + i.
        QCOMPARE(printed.days.size(), std::size_t(std::max(count, 0)));
        for (int i = 0; i < count; ++i) {
            const int day = first + i;
            QCOMPARE(filledSlots(printed.days[i]),
                     day >= 0 ? QStringList{QString::number(day % 26) + u'=' + QString::number(day)}
                              : QStringList{});
        }
    }

    void printReadEqualsDayByDayLoads() {
        TempWorkDir dir;
        // The last line empties slot 5 of D + 2 again, and "b" replaces "a" on D, so the printout
        // has to follow the last line as a load does.
        dir.write("apcal.dat", record(D, 0, "a") + record(D + 1, 25, "last printed") +
                                   record(D + 1, 26, "hidden") + record(D - 1, 3, "before") +
                                   record(D + 2, 31, "Wake") + record(D, 0, "b") + "bad\r\n" +
                                   record(D + 2, 5, "x") + record(D + 3, 5, "after") + record(D + 2, 5, ""));
        const auto printed = AppointmentStore::ReadForPrinting(D, 3);
        QCOMPARE(printed.days.size(), std::size_t(3));
        QCOMPARE(printed.malformedLines, 1);
        for (int i = 0; i < 3; ++i) {
            SlotTexts expected = AppointmentStore::LoadDay(D + i).texts;
            // A load also brings the slots that are not printed, such as 26 and 31 here. They are
            // emptied before the comparison.
            std::fill(expected.begin() + AppointmentStore::kPrintedSlots, expected.end(), QString());
            QCOMPARE(filledSlots(printed.days[i]), filledSlots(expected));
        }
        // The loop would also pass if both readers had missed the lines; this pins one day to a
        // known text.
        QCOMPARE(filledSlots(printed.days[1]), QStringList{"25=last printed"});
    }
};

// Every case runs on each kernel the scan has here: byte by byte, and SSE2 and AVX2 where they exist.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const JournalScanner::Kernel kernel : JournalScanner::kernels()) {
        // The choice holds for the whole process, so it has to be made before the tests of this
        // round start.
        JournalScanner::useKernel(kernel);
        tst_AppointmentStore test;
        failures += QTest::qExec(&test, argc, argv);
    }
    // The failures of all rounds are added up, so a failure on one kernel is not covered by a
    // later round that passes.
    return failures;
}
#include "tst_appointmentstore.moc"
