/*
 * Checks that sorting keeps just the rows whose priority is exactly 1, 2 or 3 and puts them in
 * that order, and that the validator tells allowed priority texts from others. Qt Test runs each
 * _data slot first, then the slot of the same name once per table row.
 */
#include "dayplanner/TaskSort.h"

#include <QTest>

using namespace quillo;

// Has to stand at global scope; without it TaskRows could not be the type of a data column.
Q_DECLARE_METATYPE(quillo::TaskRows)

namespace {

// Rows from the top: "priority:text", with a leading "x" for a done row ("x1:Post").
TaskRows rowsOf(const QStringList& shorthands) {
    // Rows are filled by index and never appended, so a list may not be longer than TaskRows can
    // hold.
    TaskRows rows;
    for (int i = 0; i < shorthands.size(); ++i) {
        QString shorthand = shorthands[i];
        rows[i].done = shorthand.startsWith(QLatin1Char('x'));
        // The mark goes before the split, or "x1:Post" would get the priority "x1".
        if (rows[i].done)
            shorthand.remove(0, 1);
        const qsizetype colon = shorthand.indexOf(QLatin1Char(':'));
        rows[i].priority = shorthand.left(colon);
        rows[i].text = shorthand.mid(colon + 1);
    }
    return rows;
}

} // namespace

class tst_TaskSort : public QObject {
    Q_OBJECT
private slots:
    void byPriority_data();
    void byPriority();
    void validPriority_data();
    void validPriority();
};

void tst_TaskSort::byPriority_data() {
    QTest::addColumn<TaskRows>("rows");
    QTest::addColumn<TaskRows>("sorted");
    QTest::newRow("3, 1, empty, 2, 1") << rowsOf({"3:Report", "1:Bank", ":Lost", "2:Shop", "1:Call"})
                                       << rowsOf({"1:Bank", "1:Call", "2:Shop", "3:Report"});
    // Post stays ahead of Call because equal priorities keep their input order; being done does
    // not move a row.
    QTest::newRow("done rows stay done")
        << rowsOf({"2:Shop", "x1:Post", "1:Call"}) << rowsOf({"x1:Post", "1:Call", "2:Shop"});
    QTest::newRow("only exactly 1, 2 or 3 is kept")
        << rowsOf({"4:Four", " 1:Blank one", "1 :One blank", "2:Kept", "0:Zero"}) << rowsOf({"2:Kept"});
    QTest::newRow("a priority without a task is kept") << rowsOf({":Gone", "3:"}) << rowsOf({"3:"});
    QTest::newRow("empty list") << TaskRows{} << TaskRows{};
    const QStringList full(kTaskRows, QStringLiteral("1:Same"));
    QTest::newRow("full list") << rowsOf(full) << rowsOf(full);
}

void tst_TaskSort::byPriority() {
    QFETCH(TaskRows, rows);
    QFETCH(TaskRows, sorted);
    QCOMPARE(TaskSort::byPriority(rows), sorted);
}

void tst_TaskSort::validPriority_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // An empty text is valid here, although byPriority drops a row with an empty priority.
    for (const char* good : {"1", "2", "3", ""})
        QTest::newRow(good[0] ? good : "empty") << QString::fromLatin1(good) << true;
    for (const char* bad : {"4", "0", " ", "12", "a", "'"})
        QTest::newRow(bad) << QString::fromLatin1(bad) << false;
}

void tst_TaskSort::validPriority() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(TaskSort::isValidPriority(text), valid);
}

QTEST_GUILESS_MAIN(tst_TaskSort)
#include "tst_tasksort.moc"
