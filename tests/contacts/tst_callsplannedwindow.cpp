#include "app/Globals.h"
#include "common/DayNumber.h"
#include "contacts/ContactFile.h"
#include "contacts/ShownDayCallsWindow.h"
#include "contacts/TodayCallsWindow.h"
#include "support/WindowFixture.h"

#include "ContactFixtures.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace quillo;
using quillo::test::contact;
using quillo::test::contactFile;

namespace {

const QDate kToday(2026, 12, 20);

// Contacts planned for today in records 2, 5 and 9, and others around them.
QByteArray plannedFile() {
    const int today = DayNumber::fromDate(kToday);
    QList<ContactRecord> records;
    for (int n = 1; n <= 9; ++n)
        records << contact(QStringLiteral("F%1").arg(n), QStringLiteral("L%1").arg(n), {},
                           n == 2 || n == 5 || n == 9 ? today
                           : n == 3                   ? today - 1
                                                      : 0,
                           QStringLiteral("P%1").arg(n), QStringLiteral("555-%1").arg(n));
    return contactFile(records);
}

QString expectedLine(int n, const QString& separator) {
    return QStringLiteral("L%1").arg(n).leftJustified(20) + separator +
           QStringLiteral("F%1").arg(n).leftJustified(20) + separator +
           QStringLiteral("P%1").arg(n).leftJustified(25) + separator +
           QStringLiteral("555-%1").arg(n).leftJustified(12);
}

} // namespace

class tst_CallsPlannedWindow : public QObject {
    Q_OBJECT

private slots:
    // Today's list: the contacts planned for today in record order, seven spaces between the
    // columns, titled with today's long date.
    void todayInFileOrder() {
        test::WindowFixture<TodayCallsWindow> f;
        f.platform.clock.set(kToday, QTime(9, 0));
        f.dir.write(ContactFile::kFileName, plannedFile());
        TodayCallsWindow* window = f.open();
        QVERIFY(window);
        const QString seven(7, ' ');
        QCOMPARE(window->lines(),
                 (QStringList{expectedLine(2, seven), expectedLine(5, seven), expectedLine(9, seven)}));
        QCOMPARE(window->windowTitle(),
                 QString("These are the CONTACTS you planned for Sunday, Dec 20, 2026"));
        QVERIFY(f.control<QPushButton>("putAway", 0)->isVisible());
        f.control<QPushButton>("putAway", 0)->click();
        QTRY_VERIFY(!f.window());
    }

    // The calendar's list compares with the shown day: yesterday's contact, two spaces, its title.
    void shownDay() {
        test::WindowFixture<ShownDayCallsWindow> f;
        f.dir.write(ContactFile::kFileName, plannedFile());
        ShownDay = DayNumber::fromDate(kToday.addDays(-1));
        ShownDayCallsWindow* window = f.open();
        QVERIFY(window);
        QCOMPARE(window->lines(), QStringList{expectedLine(3, "  ")});
        QCOMPARE(window->windowTitle(), QString("These are the CONTACTS you planned for  12 / 19 / 26"));
        QVERIFY(f.control<QPushButton>("putAway", 1)->isHidden());
    }

    // A missing file is an empty list with its title; one that cannot be read keeps the design
    // title and says so once, with its two spaces.
    void missingAndUnreadableFiles() {
        {
            test::WindowFixture<TodayCallsWindow> f;
            TodayCallsWindow* window = f.open();
            QVERIFY(window);
            QVERIFY(window->lines().isEmpty());
            QVERIFY(window->windowTitle().startsWith("These are the CONTACTS you planned for "));
            QVERIFY(f.dir.exists(ContactFile::kFileName));
            QCOMPARE(f.platform.dialogs.shown.size(), 0);
        }
        test::WindowFixture<TodayCallsWindow> f;
        QVERIFY(QDir(f.dir.path()).mkdir(ContactFile::kFileName));
        f.platform.dialogs.answerMessage(MsgResult::Ok);
        TodayCallsWindow* window = f.open();
        QVERIFY(window);
        QTRY_COMPARE(f.platform.dialogs.shown.size(), 1);
        QVERIFY(f.platform.dialogs.shown[0].text.startsWith("Unable to load contact data.  Make sure"));
        QCOMPARE(window->windowTitle(), QString("remCalls"));
    }
};

QTEST_MAIN(tst_CallsPlannedWindow)
#include "tst_callsplannedwindow.moc"
