/*
 * Checks the list of tool commands without any menu: its limit of twelve, its numbering from 1,
 * and the failure text built from a command. An answer typed by the user goes through entryNumber
 * first, and the resulting number is what edit and remove take. Both return false and leave the
 * list alone when the number names no entry.
 */
#include "dayplanner/ToolsList.h"

#include <QTest>

using namespace quillo;

class tst_ToolsList : public QObject {
    Q_OBJECT
private slots:
    void holdsTwelveEntries();
    void deleteRenumbers();
    void editReplacesAnEntry();
    void invalidNumbersChangeNothing_data();
    void invalidNumbersChangeNothing();
    void startFailureText();
};

void tst_ToolsList::holdsTwelveEntries() {
    ToolsList tools;
    for (int k = 1; k <= 11; ++k)
        QVERIFY(tools.add(QStringLiteral("app%1").arg(k)));
    // Eleven entries are in, so this and the next check pin the limit from both sides.
    QVERIFY(!tools.isFull());
    QVERIFY(tools.add(QString())); // an empty answer still takes a place
    QVERIFY(tools.isFull());
    QVERIFY(!tools.add(QStringLiteral("thirteenth")));
    QCOMPARE(tools.count(), 12);
    // Captions count from 1, so caption 11 shows the eleventh command, and the ampersand
    // underlines just the first digit.
    QCOMPARE(tools.caption(11), QStringLiteral("&11. app11"));
    QCOMPARE(tools.caption(12), QStringLiteral("&12. "));

    // A file holding more than the menu can show keeps only the first twelve.
    const ToolsList loaded(QStringList(13, QStringLiteral("x")));
    QCOMPARE(loaded.count(), 12);
}

void tst_ToolsList::deleteRenumbers() {
    ToolsList tools({"gedit", "gnome-calculator", "gimp photo.png", "xterm -e top"});
    // Removing entry 2 closes the gap: gimp moves from 3 to 2 and xterm from 4 to 3, as the
    // captions below show.
    QVERIFY(tools.remove(ToolsList::entryNumber(QStringLiteral("2"))));
    QCOMPARE(tools.commands(), (QStringList{"gedit", "gimp photo.png", "xterm -e top"}));
    QCOMPARE(tools.caption(2), QStringLiteral("&2. gimp photo.png"));
    QCOMPARE(tools.caption(3), QStringLiteral("&3. xterm -e top"));
}

void tst_ToolsList::editReplacesAnEntry() {
    ToolsList tools({"gedit", "gimp"});
    QVERIFY(!tools.edit(2, QString())); // Cancel in the second box
    QCOMPARE(tools.command(2), QStringLiteral("gimp"));
    QVERIFY(tools.edit(2, QStringLiteral("inkscape drawing.svg")));
    QCOMPARE(tools.commands(), (QStringList{"gedit", "inkscape drawing.svg"}));
}

void tst_ToolsList::invalidNumbersChangeNothing_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("zero") << "0";
    QTest::newRow("Cancel") << "";
    // The list in the test has four commands, so 5 is the first number past its end.
    QTest::newRow("too large") << "5";
    QTest::newRow("negative") << "-1";
    QTest::newRow("not a number") << "two";
}

void tst_ToolsList::invalidNumbersChangeNothing() {
    QFETCH(QString, answer);
    const QStringList commands{"a", "b", "c", "d"};
    ToolsList tools(commands);
    const int number = ToolsList::entryNumber(answer);
    // The menu relies on this check to stop before asking a second question, while edit and remove
    // must refuse the number on their own as well.
    QVERIFY(!tools.isValidNumber(number));
    QVERIFY(!tools.edit(number, QStringLiteral("changed")));
    QVERIFY(!tools.remove(number));
    QCOMPARE(tools.commands(), commands);
}

void tst_ToolsList::startFailureText() {
    // The command is put in upper case with its arguments, and appears in both the first and the
    // second point.
    QCOMPARE(
        ToolsList::startFailureText(QStringLiteral("gimp photo.png")),
        QStringLiteral("Can't run this application. Possible problems:\r\n\r\n"
                       "1. the GIMP PHOTO.PNG file may not be in your Windows directory;\r\n\r\n"
                       "2. the PATH you described when you added GIMP PHOTO.PNG to this list may have been "
                       "wrong;\r\n\r\n"
                       "3. The EXE, BAT, OR COM  file name may be wrong.\r\n\r\n"
                       "4. If you are attempting to run a PIF then you must add the '.PIF' file extension to "
                       "the application name."));
}

QTEST_GUILESS_MAIN(tst_ToolsList)
#include "tst_toolslist.moc"
