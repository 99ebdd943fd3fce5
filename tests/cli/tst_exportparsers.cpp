// The exports read back by independent parsers: Python's icalendar for the .ics and vobject for the
// .vcf. Texts with the characters the formats must escape, a Windows-1252 character from an older
// file and lines long enough to be folded come back as they were stored.

#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "common/DayNumber.h"
#include "contacts/ContactFixtures.h"
#include "support/ApcalDat.h"
#include "support/TempWorkDir.h"

#include <QBuffer>
#include <QProcess>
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

int exportTo(const char* option, const QString& file) {
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const CommandLine line =
        CommandLine::parse({QStringLiteral("quillo"), QString::fromLatin1(option), file});
    const int status = CommandRunner::run(line, QDateTime(kDay, QTime(9, 0)), out, err);
    if (!err.data().isEmpty())
        qWarning("%s", err.data().constData());
    return status;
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
        // Every line of the file within the limit, CR LF ended.
        for (const QByteArray& line : dir.read(QStringLiteral("out.ics")).split('\n')) {
            QVERIFY(line.size() <= 76);
            QVERIFY(line.isEmpty() || line.endsWith('\r'));
        }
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
    }
};

QTEST_GUILESS_MAIN(tst_ExportParsers)
#include "tst_exportparsers.moc"
