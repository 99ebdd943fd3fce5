// The exports read back by independent parsers: Python's icalendar for the .ics and vobject for the
// .vcf. Texts with the characters the formats must escape, a Windows-1252 character from an older
// file and lines long enough to be folded come back as they were stored.

#include "calendar/DaySlots.h"
#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "common/DayNumber.h"
#include "contacts/ContactFixtures.h"
#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QBuffer>
#include <QProcess>
#include <QStringDecoder>
#include <QtTest>

using namespace quillo;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QDate kDay(2026, 12, 20);
// A comma, a semicolon, a backslash and the euro sign, which Windows-1252 keeps as byte 0x80.
const QString kAwkward = QString::fromUtf8("Lunch, Ann; bring \\ 5 \u20ac");
const QByteArray kAwkward1252 = "Lunch, Ann; bring \\ 5 \x80";
// Long enough to be folded, with two-byte characters around the fold.
const QString kLong =
    QString::fromUtf8("Quarterly review with the \u00e9quipe: budget, schedule, risks; "
                      "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc and more");

bool parsersThere() {
    return QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import icalendar, vobject")}) ==
           0;
}

int exportTo(const char* option, const QString& file, QByteArray* errors = nullptr) {
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const CommandLine line =
        CommandLine::parse({QStringLiteral("quillo"), QString::fromLatin1(option), file});
    const int status = CommandRunner::run(line, QDateTime(kDay, QTime(9, 0)), out, err);
    if (errors != nullptr)
        *errors = err.data();
    else if (!err.data().isEmpty())
        qWarning("%s", err.data().constData());
    return status;
}

// What is wrong with the file's content lines, byte by byte: each ends in exactly CR LF, holds no
// other CR or LF, is at most 75 octets and is whole UTF-8 (a fold never splits a character).
QString contentLineFault(const QByteArray& file) {
    if (!file.endsWith("\r\n"))
        return QStringLiteral("the file does not end in CR LF");
    const QList<QByteArray> lines = file.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size() && !line.endsWith('\r'))
            return QStringLiteral("line %1 ends in a bare LF").arg(i + 1);
        if (i + 1 < lines.size())
            line.chop(1);
        if (line.contains('\r'))
            return QStringLiteral("line %1 holds a bare CR").arg(i + 1);
        if (line.size() > 75)
            return QStringLiteral("line %1 is %2 octets").arg(i + 1).arg(line.size());
        QStringDecoder strict(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = strict(line);
        if (strict.hasError() || decoded.contains(QChar::ReplacementCharacter))
            return QStringLiteral("line %1 splits a UTF-8 character").arg(i + 1);
    }
    return {};
}

QStringList readBack(const char* kind, const QString& file) {
    QProcess reader;
    reader.start(kPython, {QStringLiteral(QUILLO_EXPORT_READER), QString::fromLatin1(kind), file});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {QStringLiteral("the parser failed")};
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString flat(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

} // namespace

class tst_ExportParsers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!parsersThere())
            QSKIP("python3-icalendar or python3-vobject is not installed (scripts/setup.sh installs them)");
    }

    void icalendarReadsTheAppointments() {
        test::TempWorkDir dir;
        const int day = DayNumber::fromDate(kDay);
        dir.write(QStringLiteral("apcal.dat"),
                  test::ApcalDat()
                      .line(kDay, 0, "Dentist")
                      .raw(QByteArray::number(day) + ",12,\"" + kAwkward1252 + "\"\r\n")
                      .line(kDay, 29, kLong)
                      .raw(QByteArray::number(day) + ",5,\"Tab\there\x01!\"\r\n") // a hand-edited line
                      .line(kDay, 32, "Take the pills")
                      .line(kDay.addDays(1), 3, "Gone")
                      .line(kDay.addDays(1), 3, "")); // emptied: no event
        QCOMPARE(exportTo("--export-ics", QStringLiteral("out.ics")), 0);
        const QString uid = QStringLiteral("%1-%2@quillo-planner").arg(day);
        QCOMPARE(readBack("ics", dir.filePath(QStringLiteral("out.ics"))),
                 QStringList({uid.arg(0) + "\t2026-12-20T07:00:00\t2026-12-20T07:30:00\tDentist",
                              uid.arg(5) + "\t2026-12-20T09:30:00\t2026-12-20T10:00:00\tTab here !",
                              uid.arg(12) + "\t2026-12-20T13:00:00\t2026-12-20T13:30:00\t" + flat(kAwkward),
                              uid.arg(29) + "\t2026-12-20T21:30:00\t2026-12-20T22:00:00\t" + flat(kLong),
                              uid.arg(32) + "\t2026-12-20\t2026-12-21\tTake the pills"}));
        QCOMPARE(contentLineFault(dir.read(QStringLiteral("out.ics"))), QString());
    }

    // Texts of every length around the folds, ending in a long unbroken run (a link), in one-,
    // two-, three- and four-byte characters and with escaped characters, on the days the calendar
    // shows; days beyond them are left out and counted.
    void icalendarFoldsEveryLength() {
        test::TempWorkDir dir;
        test::ApcalDat journal;
        QStringList expected;
        const QStringList runs = {QStringLiteral("a"), QString::fromUtf8("\u00e9"),
                                  QString::fromUtf8("\u20ac"), QString::fromUtf8("\U0001F600"),
                                  QStringLiteral(",")};
        int n = 0;
        for (const QString& run : runs) {
            for (int length = 40; length <= 160; ++length, ++n) {
                const QString text = QStringLiteral("see https://example.org/") + run.repeated(length);
                const QDate day = kDay.addDays(n / kScheduleSlots);
                const int slot = n % kScheduleSlots;
                journal.line(day, slot, text);
                const QTime start = QTime(7, 0).addSecs(1800 * slot);
                expected << QStringLiteral("%1-%2@quillo-planner\t%3T%4\t%3T%5\t%6")
                                .arg(DayNumber::fromDate(day))
                                .arg(slot)
                                .arg(day.toString(Qt::ISODate), start.toString(QStringLiteral("HH:mm:ss")),
                                     start.addSecs(1800).toString(QStringLiteral("HH:mm:ss")), flat(text));
            }
        }
        journal.line(QDate(1899, 12, 31), 0, "Before the calendar").line(QDate(2100, 1, 1), 3, "After it");
        dir.write(QStringLiteral("apcal.dat"), journal);
        QByteArray errors;
        QCOMPARE(exportTo("--export-ics", QStringLiteral("out.ics"), &errors), 0);
        QCOMPARE(errors, QByteArray("quillo: 2 appointment(s) on days outside 1900 to 2099 left out\n"));
        QCOMPARE(contentLineFault(dir.read(QStringLiteral("out.ics"))), QString());
        QCOMPARE(readBack("ics", dir.filePath(QStringLiteral("out.ics"))), expected);
    }

    void vobjectReadsTheContacts() {
        test::TempWorkDir dir;
        ContactRecord full = test::contact(QStringLiteral("Anna"), QStringLiteral("Lee"), kAwkward,
                                           DayNumber::fromDate(QDate(2027, 1, 15)),
                                           QStringLiteral("Renew; contract"), QStringLiteral("555-0100"));
        full.titleName = QStringLiteral("Dentist, D.D.S.");
        full.streetName = QStringLiteral("12 Elm Street");
        full.suiteName = QStringLiteral("Suite 4");
        full.cityName = QStringLiteral("Springfield");
        full.stateName = QStringLiteral("IL");
        full.zipCode = QStringLiteral("62701");
        full.faxPhone = QStringLiteral("555-0101");
        full.homePhone = QStringLiteral("555-0102");
        full.modemPhone = QStringLiteral("555-0103");
        full.fact1 = QStringLiteral("Likes tea; no sugar");
        full.fact2 = QStringLiteral("C:\\dir, kids 2");
        const ContactRecord company = test::contact({}, {}, QStringLiteral("Acme"));
        dir.write(QStringLiteral("contact.DAT"), test::contactFile({full, company}));
        QCOMPARE(exportTo("--export-vcf", QStringLiteral("out.vcf")), 0);
        QCOMPARE(readBack("vcf", dir.filePath(QStringLiteral("out.vcf"))),
                 QStringList({"Anna Lee\tLee;Anna\t" + flat(kAwkward) +
                                  "\tDentist, D.D.S.\t;Suite 4;12 Elm Street;Springfield;IL;62701;\t"
                                  "work,voice=555-0100|fax=555-0101|home,voice=555-0102|x-other=555-0103\t" +
                                  flat(QStringLiteral("Likes tea; no sugar\nC:\\dir, kids 2\n"
                                                      "Next contact: 2027-01-15 Renew; contract")),
                              "Acme\t;\tAcme\t\t\t\t"}));
        QVERIFY(dir.read(QStringLiteral("out.vcf")).contains("VERSION:4.0\r\n"));
        QCOMPARE(contentLineFault(dir.read(QStringLiteral("out.vcf"))), QString());
    }

    // A card's UID is the same in every export, so address books update a card instead of adding
    // it again: made from the names and company alone, numbered for a second contact of the same.
    void vcardUidsStayTheSame() {
        test::TempWorkDir dir;
        const ContactRecord lee =
            test::contact(QStringLiteral("Anna"), QStringLiteral("Lee"), QStringLiteral("Lee Dental Care"));
        ContactRecord leeAgain = lee;
        leeAgain.homePhone = QStringLiteral("555-0199"); // the other fields do not count
        const ContactRecord acme = test::contact({}, {}, QStringLiteral("Acme"));
        dir.write(QStringLiteral("contact.DAT"), test::contactFile({lee, acme, leeAgain, lee}));
        QCOMPARE(exportTo("--export-vcf", QStringLiteral("out.vcf")), 0);
        const QString prodid = QStringLiteral("\t-//Quillo Planner//Quillo Planner 2.0//EN");
        const QString leeUid = QStringLiteral("urn:uuid:5c45cdee-5d4a-5b25-a3ea-b69ae241f081");
        const QStringList uids = {leeUid + prodid, "urn:uuid:2f3e0e4d-66be-58bd-a4f0-327062988756" + prodid,
                                  leeUid + "-2" + prodid, leeUid + "-3" + prodid};
        QCOMPARE(readBack("vcf-uid", dir.filePath(QStringLiteral("out.vcf"))), uids);
        QVERIFY(!dir.read(QStringLiteral("out.vcf")).contains("REV"));
        QCOMPARE(exportTo("--export-vcf", QStringLiteral("again.vcf")), 0);
        QCOMPARE(dir.read(QStringLiteral("again.vcf")), dir.read(QStringLiteral("out.vcf")));
    }
};

QTEST_GUILESS_MAIN(tst_ExportParsers)
#include "tst_exportparsers.moc"
