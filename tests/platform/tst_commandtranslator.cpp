/*
 * Feeds command lines to a translator that is told which programs are installed, and compares the
 * program path and arguments it returns. Each data row gives the installed programs, the line
 * typed and the result expected, with an empty program path standing for a refused command. A
 * second test registers an alias for a document name and then empties it, which must turn a
 * working command into a refused one. The finder handed to the constructor answers for the system,
 * so the results do not depend on the machine the tests run on.
 */
#include "platform/CommandTranslator.h"

#include <QTest>

using quillo::CommandTranslator;

// Pretends that exactly the listed programs are installed, under /usr/bin.
static CommandTranslator::ProgramFinder installed(QStringList programs) {
    // The list is captured by value because the finder is called after this function has returned;
    // a reference to the parameter would dangle.
    return [programs](const QString& name) {
        // The lookup is case-sensitive, and a null string means that the program is not installed.
        return programs.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    };
}

class tst_CommandTranslator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void translates_data();
    void translates();
    void documentAliasMissingFails();
};

void tst_CommandTranslator::translates_data() {
    QTest::addColumn<QStringList>("installedPrograms");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("program"); // empty: cannot be started
    QTest::addColumn<QStringList>("arguments");

    // The finder only answers for one name at a time, so the order here has no effect on which
    // program wins. xterm stands before konsole, yet konsole is expected below: the preference is
    // the translator's own.
    const QStringList desktop{"xdg-open", "gedit", "kcalc", "xterm", "konsole", "systemsettings", "vim"};
    QTest::newRow("diary view") << desktop << "write dpdiary.txt"
                                << "/usr/bin/xdg-open" << QStringList{"dpdiary.txt"};
    QTest::newRow("notepad first editor found") << desktop << "notepad"
                                                << "/usr/bin/gedit" << QStringList{};
    QTest::newRow("upper-case calculator") << desktop << "CALC"
                                           << "/usr/bin/kcalc" << QStringList{};
    // The line has no argument, but the opener needs something to open, so "." is expected.
    QTest::newRow("file manager on working dir") << desktop << "WINFILE"
                                                 << "/usr/bin/xdg-open" << QStringList{"."};
    QTest::newRow("control panel") << desktop << "CONTROL.EXE"
                                   << "/usr/bin/systemsettings" << QStringList{};
    QTest::newRow("terminal in list order") << desktop << "DOSPRMPT.PIF"
                                            << "/usr/bin/konsole" << QStringList{};
    // Where the program is empty, the test stops before it compares arguments; the empty list just
    // fills the column.
    QTest::newRow("pif editor has no equivalent") << desktop << "PIFEDIT"
                                                  << "" << QStringList{};
    QTest::newRow("print manager missing") << desktop << "PRINTMAN"
                                           << "" << QStringList{};
    QTest::newRow("user program with arguments") << desktop << "vim -R \"my notes.txt\""
                                                 << "/usr/bin/vim" << QStringList{"-R", "my notes.txt"};
    // The semicolon stays part of the first argument and the rest become further arguments of vim;
    // no second command arises.
    QTest::newRow("shell syntax is not interpreted") << desktop << "vim a; rm -rf x"
                                                     << "/usr/bin/vim" << QStringList{"a;", "rm", "-rf", "x"};
    // The finder knows no "run" and no such path, so this passes only if a program given with a
    // path skips the lookup.
    QTest::newRow("path given is used as is") << desktop << "/opt/tool/run --x"
                                              << "/opt/tool/run" << QStringList{"--x"};
    QTest::newRow("unknown program") << desktop << "nosuchprogram"
                                     << "" << QStringList{};
    QTest::newRow("empty command") << desktop << ""
                                   << "" << QStringList{};
    // The stored form of a typed double quote is an apostrophe: it quotes an argument it begins.
    QTest::newRow("apostrophes quote an argument") << desktop << "vim 'a file' b"
                                                   << "/usr/bin/vim" << QStringList{"a file", "b"};
    QTest::newRow("apostrophe inside a word is a letter") << desktop << "vim O'Brien.txt"
                                                          << "/usr/bin/vim" << QStringList{"O'Brien.txt"};
    // In 'it's here' the second apostrophe is followed by "s" and stays a letter; the third is
    // followed by a blank and closes. The last one in 'O'Brien' closes at the end of the line.
    QTest::newRow("closes only before a blank or the end")
        << desktop << "vim 'it's here' 'O'Brien'"
        << "/usr/bin/vim" << QStringList{"it's here", "O'Brien"};
    QTest::newRow("unclosed apostrophe is a letter") << desktop << "vim 'abc d"
                                                     << "/usr/bin/vim" << QStringList{"'abc", "d"};
    // The pair encloses nothing, but still counts as an argument, so vim gets two and not one.
    QTest::newRow("empty quoted argument") << desktop << "vim '' x"
                                           << "/usr/bin/vim" << QStringList{"", "x"};
}

void tst_CommandTranslator::translates() {
    QFETCH(QStringList, installedPrograms);
    QFETCH(QString, commandLine);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    CommandTranslator translator(installed(installedPrograms));
    auto command = translator.translate(commandLine);
    if (program.isEmpty()) {
        QVERIFY(!command.has_value());
        return;
    }
    // QVERIFY leaves the function when it fails, so the accesses through command below are reached
    // only with a value.
    QVERIFY(command.has_value());
    QCOMPARE(command->program, program);
    QCOMPARE(command->arguments, arguments);
    // Only the file opener may end at once after opening nothing.
    QCOMPARE(command->opensDocument, program.endsWith("/xdg-open"));
}

void tst_CommandTranslator::documentAliasMissingFails() {
    CommandTranslator translator(installed({"xdg-open"}));
    translator.setDocumentAlias("quman.wri", "/usr/share/quillo/manual.html");
    auto command = translator.translate("write.exe quman.wri");
    QVERIFY(command.has_value());
    QCOMPARE(command->arguments, QStringList{"/usr/share/quillo/manual.html"});

    // The name differs in case from the first registration and from the command line, yet it must
    // replace the earlier alias. An empty target refuses the command instead of passing the bare
    // name to the opener.
    translator.setDocumentAlias("QUMAN.WRI", QString()); // the manual is not installed
    QVERIFY(!translator.translate("write.exe quman.wri").has_value());
}

QTEST_GUILESS_MAIN(tst_CommandTranslator)
#include "tst_commandtranslator.moc"
