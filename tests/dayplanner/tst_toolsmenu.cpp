/*
 * Drives the Tools menu as a user would, by triggering its actions, while a test platform stands
 * in for dialogs and program starts. A test first queues the answers the dialogs will give, then
 * clicks, then reads back which boxes were shown and which programs were started. Answers are used
 * up in order, so they must be queued before the click that needs them. The user's entries are
 * found as AppName_1 upwards, matching the numbers in their captions.
 */
#include "dayplanner/ToolsMenu.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using quillo::MsgIcon;
using quillo::ToolsList;
using quillo::ToolsMenu;
using quillo::test::TestPlatform;

namespace {
// Each test builds its own fixture, so no queued answer or menu entry carries over. Member order
// matters: the platform and the bar exist before the menu that is built on them, and are destroyed
// after it.
struct Fixture {
    TestPlatform platform;
    QMenuBar bar;
    ToolsMenu tools{&bar};

    // Looks the action up by object name among the children of the menu, and gives null when there
    // is none; tests use that to show that an entry is gone.
    QAction* entry(const QString& name) const { return tools.menu()->findChild<QAction*>(name); }
    void click(const QString& name) const {
        QAction* action = entry(name);
        // A failed check here leaves click but not the calling test, which goes on to its next
        // line.
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }
    // The captions of the user's entries as the menu shows them, top to bottom.
    QStringList userCaptions() const {
        // Hidden entries are skipped, since AppName_0 stays in the menu's action list without
        // being shown.
        QStringList captions;
        for (QAction* action : tools.menu()->actions())
            if (action->objectName().startsWith("AppName_") && action->isVisible())
                captions << action->text();
        return captions;
    }
};
} // namespace

class tst_ToolsMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuHoldsItsEntriesInOrder();
    void addTakesTwelveAndRefusesTheThirteenth();
    void deleteMovesTheLaterEntriesUp();
    void editReplacesOneEntry();
    void numbersThatNameNoEntryChangeNothing_data();
    void numbersThatNameNoEntryChangeNothing();
    void userProgramStartsAsTypedAndFailureExplains();
    void appletFailureNamesTheApplet();
    void appletsStartTheirCommands_data();
    void appletsStartTheirCommands();
};

void tst_ToolsMenu::menuHoldsItsEntriesInOrder() {
    Fixture f;
    QCOMPARE(f.tools.menu()->title(), QString("T&ools"));
    f.tools.setCommands({"gimp", "xterm -e top"});
    f.tools.setCommands({"gimp", "xterm -e top"}); // a reload replaces, never doubles

    QStringList names;
    for (QAction* action : f.tools.menu()->actions())
        names << action->objectName();
    // AppName_0 marks the place of the user's entries: they follow it directly and come before
    // ALINE, however often the list is reloaded.
    QCOMPARE(names, (QStringList{"addaTool", "editapp", "BLINE", "AppName_0", "AppName_1", "AppName_2",
                                 "ALINE", "delatool", "CLINE", "notepads", "calc", "pintman", "fileman",
                                 "controlpan", "pifedit", "fLINE", "todospif"}));
    QVERIFY(!f.entry("AppName_0")->isVisible());
    for (const char* separator : {"BLINE", "ALINE", "CLINE", "fLINE"})
        QVERIFY(f.entry(separator)->isSeparator());
    QCOMPARE(f.entry("addaTool")->text(), QString("&Add an Application"));
    QCOMPARE(f.entry("editapp")->text(), QString("&Edit an application"));
    QCOMPARE(f.entry("delatool")->text(), QString("&Delete an Application"));
    QCOMPARE(f.entry("todospif")->text(), QString("&To DOS (dosprmpt.pif)"));
    QCOMPARE(f.userCaptions(), (QStringList{"&1. gimp", "&2. xterm -e top"}));

    // Removal takes away the numbered entries and the commands behind them, but AppName_0 must
    // survive.
    f.tools.removeUserEntries();
    QVERIFY(f.userCaptions().isEmpty());
    QVERIFY(f.tools.commands().isEmpty());
    QVERIFY(f.entry("AppName_0"));
}

void tst_ToolsMenu::addTakesTwelveAndRefusesTheThirteenth() {
    Fixture f;
    // The empty answer is the first in the queue, so it becomes entry 1, and prog2 to prog12 land
    // on the entries with their own numbers.
    f.platform.dialogs.answerInput(""); // Cancel still adds an entry, to be edited later
    for (int k = 2; k <= 12; ++k)
        f.platform.dialogs.answerInput(QString("prog%1").arg(k));
    for (int k = 1; k <= 12; ++k)
        f.click("addaTool");
    QCOMPARE(f.tools.AppCount(), 12);
    QCOMPARE(f.userCaptions().first(), QString("&1. "));
    QCOMPARE(f.userCaptions().last(), QString("&12. prog12"));
    // This refers to an element of the list of shown boxes, so it is read before the next click
    // adds another box, which may move the elements.
    const auto& ask = f.platform.dialogs.shown.first();
    QCOMPARE(ask.title, QString("ENTER NAME OF APP"));
    QCOMPARE(ask.text,
             QString("Enter the name of the EXE, COM, or BAT file you wish to add. If it is not in your "
                     "Windows directory also add the PATH. You may also add file specs and/or switches."));
    QVERIFY(ask.defaultText.isEmpty());

    // Just a message answer is queued for the thirteenth click: a full menu reports that at once
    // and does not ask for a name. The pending count of 0 at the end shows that the message was
    // really answered.
    f.platform.dialogs.answerMessage(quillo::MsgResult::Ok);
    f.click("addaTool");
    QCOMPARE(
        f.platform.dialogs.shown.last().text,
        QString("There are no more empty application slots. You'll have to delete an existing application "
                "if you wish to add another"));
    QCOMPARE(f.platform.dialogs.shown.last().icon, MsgIcon::None);
    QCOMPARE(f.tools.AppCount(), 12);
    QCOMPARE(f.platform.dialogs.pending(), 0);
}

void tst_ToolsMenu::deleteMovesTheLaterEntriesUp() {
    Fixture f;
    f.tools.setCommands({"a", "b", "c", "d"});
    f.platform.dialogs.answerInput("2");
    f.click("delatool");
    QCOMPARE(f.platform.dialogs.shown.first().text, QString("Which number do you wish to DELETE?"));
    QCOMPARE(f.platform.dialogs.shown.first().title, QString("DELETE APP. NUMBER"));
    QCOMPARE(f.tools.commands(), (QStringList{"a", "c", "d"}));
    QCOMPARE(f.userCaptions(), (QStringList{"&1. a", "&2. c", "&3. d"}));
    // With three entries left, the last action is removed from the menu rather than hidden.
    QVERIFY(!f.entry("AppName_4"));

    // The renumbered entry starts what it now shows.
    f.click("AppName_2");
    QCOMPARE(f.platform.programs.started, QStringList{"c"});
}

void tst_ToolsMenu::editReplacesOneEntry() {
    Fixture f;
    f.tools.setCommands({"a", "b", "c"});
    f.platform.dialogs.answerInput("2");
    f.platform.dialogs.answerInput("gimp photo.png");
    f.click("editapp");
    // The first box asks for the number and the second offers that entry's present command, here
    // "b", as the text to change.
    const auto& shown = f.platform.dialogs.shown;
    QCOMPARE(shown[0].text, QString("Which number do you wish to EDIT?"));
    QCOMPARE(shown[0].title, QString("EDIT NUMBER OF APP."));
    QCOMPARE(shown[1].text, QString("Make your changes below"));
    QCOMPARE(shown[1].title, QString("EDIT APP. ENTRY"));
    QCOMPARE(shown[1].defaultText, QString("b"));
    QCOMPARE(f.userCaptions(), (QStringList{"&1. a", "&2. gimp photo.png", "&3. c"}));
    QCOMPARE(f.tools.commands(), (QStringList{"a", "gimp photo.png", "c"}));
}

void tst_ToolsMenu::numbersThatNameNoEntryChangeNothing_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("answers");
    // Both commands share the same wrong answers. With three entries in the test, 4 is the first
    // number past the end.
    for (const char* entry : {"editapp", "delatool"}) {
        const QString name(entry);
        QTest::newRow(qPrintable(name + " 0")) << name << QStringList{"0"};
        QTest::newRow(qPrintable(name + " cancel")) << name << QStringList{""};
        QTest::newRow(qPrintable(name + " past the end")) << name << QStringList{"4"};
        QTest::newRow(qPrintable(name + " negative")) << name << QStringList{"-1"};
        QTest::newRow(qPrintable(name + " not a number")) << name << QStringList{"two"};
    }
    // Here the number is good and the second box is cancelled, so two boxes are expected instead
    // of one, and entry 2 must keep its command.
    QTest::newRow("editapp, cancel in the second box") << "editapp" << QStringList{"2", ""};
}

void tst_ToolsMenu::numbersThatNameNoEntryChangeNothing() {
    QFETCH(QString, entry);
    QFETCH(QStringList, answers);
    Fixture f;
    f.tools.setCommands({"a", "b", "c"});
    for (const QString& answer : answers)
        f.platform.dialogs.answerInput(answer);
    f.click(entry);
    QCOMPARE(f.platform.dialogs.pending(), 0); // no further box was asked
    // One box per queued answer: a wrong number must end the action after the first box, so these
    // rows show a single one.
    QCOMPARE(f.platform.dialogs.shown.size(), answers.size());
    QCOMPARE(f.tools.commands(), (QStringList{"a", "b", "c"}));
    QCOMPARE(f.userCaptions(), (QStringList{"&1. a", "&2. b", "&3. c"}));
}

void tst_ToolsMenu::userProgramStartsAsTypedAndFailureExplains() {
    Fixture f;
    // The second command holds quotes, a semicolon and a tilde to show that the line is passed on
    // unchanged, not split or expanded by the menu.
    f.tools.setCommands({"notepad", "myprog -x \"my file.txt\"; rm -rf ~"});
    f.click("AppName_1");
    QVERIFY(f.platform.dialogs.shown.isEmpty());

    // From here every start fails. The starter still records the attempt, which is why both
    // commands are in the list below.
    f.platform.programs.failAll = true;
    f.platform.dialogs.answerMessage(quillo::MsgResult::Ok);
    f.click("AppName_2");
    // The whole line goes to the program starter, which runs one program with its arguments.
    QCOMPARE(f.platform.programs.started, (QStringList{"notepad", "myprog -x \"my file.txt\"; rm -rf ~"}));
    const auto& message = f.platform.dialogs.shown.last();
    QCOMPARE(
        message.text,
        QString(
            "Can't run this application. Possible problems:\r\n\r\n"
            "1. the MYPROG -X \"MY FILE.TXT\"; RM -RF ~ file may not be in your Windows directory;\r\n\r\n"
            "2. the PATH you described when you added MYPROG -X \"MY FILE.TXT\"; RM -RF ~ to this list "
            "may have been wrong;\r\n\r\n"
            "3. The EXE, BAT, OR COM  file name may be wrong.\r\n\r\n"
            "4. If you are attempting to run a PIF then you must add the '.PIF' file extension to the "
            "application name."));
    QCOMPARE(message.icon, MsgIcon::None);
    QCOMPARE(message.buttons, quillo::MsgButtons::Ok);
}

void tst_ToolsMenu::appletFailureNamesTheApplet() {
    Fixture f;
    f.click("calc");
    QVERIFY(f.platform.dialogs.shown.isEmpty());
    QString calculator;
    // The expected command is taken from the applet table itself, so this test does not depend on
    // its wording; the data-driven test further down pins the exact texts.
    for (const ToolsList::Applet& applet : ToolsList::applets())
        if (applet.entryName == "calc")
            calculator = applet.command;
    QCOMPARE(f.tools.AppletCommand, calculator);

    f.platform.programs.failAll = true;
    f.platform.dialogs.answerMessage(quillo::MsgResult::Ok);
    f.click("todospif");
    // AppletCommand holds the command of the applet clicked last, even if its start failed, and
    // the message below is built from it.
    QCOMPARE(f.platform.programs.started.last(), f.tools.AppletCommand);
    QVERIFY(f.tools.AppletCommand != calculator);
    const auto& message = f.platform.dialogs.shown.last();
    QCOMPARE(message.text, "For this function to work you must have the Windows " + f.tools.AppletCommand +
                               " program installed in your Windows directory.");
    // A missing applet gets the exclamation icon, unlike a user's program, whose failure message
    // has none.
    QCOMPARE(message.icon, MsgIcon::Exclamation);
}

// Each row is named after the applet's menu entry.
void tst_ToolsMenu::appletsStartTheirCommands_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("command");
    QTest::newRow("notepads") << QString("&Notepad") << QString("notepad");
    QTest::newRow("calc") << QString("&Calculator") << QString("CALC");
    QTest::newRow("pintman") << QString("&Print Manager") << QString("PRINTMAN");
    QTest::newRow("fileman") << QString("&File Manager") << QString("WINFILE");
    QTest::newRow("controlpan") << QString("C&ontrol Panel") << QString("CONTROL.EXE");
    QTest::newRow("pifedit") << QString("P&IF Edit") << QString("PIFEDIT");
    QTest::newRow("todospif") << QString("&To DOS (dosprmpt.pif)") << QString("DOSPRMPT.PIF");
}

void tst_ToolsMenu::appletsStartTheirCommands() {
    // The row name doubles as the object name of the action to click, so a row must be named
    // exactly like its menu entry.
    const QString entry = QTest::currentDataTag();
    QFETCH(QString, caption);
    QFETCH(QString, command);
    Fixture f;
    QCOMPARE(f.entry(entry)->text(), caption);
    f.click(entry);
    // The command is compared with its case as written: "notepad" is in lower case, while the
    // other commands are in capitals.
    QCOMPARE(f.tools.AppletCommand, command);
    QCOMPARE(f.platform.programs.started, QStringList{command});
}

// Menus are widgets and need a full application object, so the GUI-less main of the other two
// tests would not do here.
QTEST_MAIN(tst_ToolsMenu)
#include "tst_toolsmenu.moc"
