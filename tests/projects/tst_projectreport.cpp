/*
 * Checks the printed project report by running ProjectReport against a recording printer and
 * comparing the captured lines, text pieces and log with the expected layout. expectedLines
 * rebuilds that layout from the same Project, but only for entries that fit on one line. The tests
 * with long texts therefore check line indexes, columns and rejoined words instead. Each test
 * builds its own project data and printer, so none depends on another having run first.
 */
#include "projects/ProjectReport.h"

#include "ProjectFixtures.h"
#include "support/TestDoubles.h"

#include <QTest>

using namespace quillo;

namespace {

// The recording printer's characters are 100 twips wide: column 65 starts at character 64.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// The text may be at most 64 characters long for the date to land in column 65. With a longer one
// the count turns negative, QString gives no blanks, and the date follows the text directly.
QString atColumn65(const QString& text, const QString& date) {
    return text + blanks(64 - int(text.size())) + date;
}

// The lines of one report as the layout gives them.
QStringList expectedLines(const Project& project) {
    // The 47 blanks depend on kTitleWidth: the title starts at 6000 - 2600 / 2 = 4700 twips, which
    // is 47 characters of 100 twips. Changing the width means changing this count too.
    QStringList lines{blanks(47) + " P R O J E C T  R E P O R T", ""};
    const ProjectRow& head = project.rows[0];
    lines << atColumn65(blanks(5) + "PROJECT:  " + head.text.toUpper(), head.date) << "";
    // Row 0 is the heading, so the actions are rows 1 to 10. Empty rows are not skipped; each
    // still gives three lines.
    for (int r = 1; r <= 10; ++r) {
        const ProjectRow& row = project.rows[r];
        lines << "" << atColumn65(blanks(5) + "ACTION:  " + row.text, row.date)
              << blanks(15) + "NOTES: " + row.note;
    }
    // Splitting keeps empty parts, so an empty note still adds one empty line after the heading.
    lines << "GENERAL NOTES:" << head.note.split(u'\n');
    return lines;
}

const int kTitleWidth = 2600; // as the window's font measures the title

} // namespace

class tst_ProjectReport : public QObject {
    Q_OBJECT
private slots:
    void printsOneProject();
    void printsTenActionBlocksForAnyProject();
    void movesALongLineDateToTheNextLine();
    void wrapsLongTextsAtTheMargin();
    void printsAllUsedProjectsWithPageBreaks();
};

void tst_ProjectReport::printsOneProject() {
    Project project = test::sampleProject(QStringLiteral("Move house"), 10);
    project.rows[0].note = QStringLiteral("Boxes from Ann\nVan on Friday");
    test::RecordingPrinter printer;
    QVERIFY(ProjectReport::printProject(printer, project, kTitleWidth));

    QCOMPARE(printer.lines(), expectedLines(project));
    // Written out by hand as a check on expectedLines itself: 5 blanks, 10 characters of label and
    // 10 of name make 25, leaving 39 up to character 64.
    QCOMPARE(printer.lines()[2], QStringLiteral("     PROJECT:  MOVE HOUSE") + blanks(39) + "12-31");
    QCOMPARE(printer.lines().last(), QStringLiteral("Van on Friday"));
    QCOMPARE(printer.documents, 1);
    QCOMPARE(printer.log.last(), QStringLiteral("enddoc"));

    // Centred by the window font's measure; only the title is bold.
    const auto& title = printer.pieces.first();
    QCOMPARE(title.x, 6000 - kTitleWidth / 2);
    QVERIFY(title.bold);
    for (qsizetype i = 1; i < printer.pieces.size(); ++i)
        QVERIFY(!printer.pieces[i].bold);
}

void tst_ProjectReport::printsTenActionBlocksForAnyProject() {
    const Project project = test::sampleProject(QStringLiteral("Short"), 2);
    test::RecordingPrinter printer;
    QVERIFY(ProjectReport::printProject(printer, project, kTitleWidth));
    const QStringList lines = printer.lines();
    QCOMPARE(lines, expectedLines(project));
    QCOMPARE(lines.filter(QStringLiteral("ACTION:")).size(), 10);
    // Four heading lines and ten blocks of three put the tenth action's notes at index 33.
    QCOMPARE(lines[4 + 3 * 10 - 1], blanks(15) + "NOTES: ");
    QCOMPARE(lines.size(), 4 + 30 + 2);
}

void tst_ProjectReport::movesALongLineDateToTheNextLine() {
    Project project;
    project.rows[0] = {QString(60, QLatin1Char('n')), QStringLiteral("06-30"), QString(), 0};
    // 5 blanks, 9 characters of label and 51 of text make 65, one too many for the date to start
    // at character 64.
    project.rows[1] = {QString(51, QLatin1Char('t')), QStringLiteral("01-02"), QStringLiteral("n"), 0};
    // Ends in column 64: the date follows on its line.
    project.rows[2] = {QString(50, QLatin1Char('u')), QStringLiteral("01-03"), QStringLiteral("n"), 0};
    test::RecordingPrinter printer;
    ProjectReport::printProject(printer, project, kTitleWidth);
    const QStringList lines = printer.lines();
    QCOMPARE(lines[2], blanks(5) + "PROJECT:  " + QString(60, QLatin1Char('N')));
    QCOMPARE(lines[3], blanks(64) + "06-30");
    // The moved heading date takes index 3, so everything after it sits one line lower than in
    // expectedLines. The first action's moved date shifts the second action by one more, to index
    // 10.
    QCOMPARE(lines[6], blanks(5) + "ACTION:  " + project.rows[1].text);
    QCOMPARE(lines[7], blanks(64) + "01-02");
    QCOMPARE(lines[10], blanks(5) + "ACTION:  " + project.rows[2].text + "01-03");
}

// Long texts go on under their own start, broken at blanks; the dates keep column 65 and nothing
// passes the margin.
void tst_ProjectReport::wrapsLongTextsAtTheMargin() {
    const QString note = test::RecordingPrinter::words(300);
    Project project;
    project.rows[0] = {note.left(150).trimmed(), QStringLiteral("06-30"), note + "\nlast line", 0};
    // The cut can fall right after a word, and trimming drops the blank left at the end.
    project.rows[1] = {note.left(200).trimmed(), QStringLiteral("01-02"), note, 0};
    test::RecordingPrinter printer;
    ProjectReport::printProject(printer, project, kTitleWidth);
    const QStringList lines = printer.lines();
    for (const QString& line : lines)
        QVERIFY2(line.size() <= test::RecordingPrinter::kLineCharacters, qPrintable(line));
    const auto wordsAfter = [&](const QString& lead) { return printer.wrappedText(lead); };
    const QString action = blanks(5) + "ACTION:  ";
    QCOMPARE(wordsAfter(blanks(5) + "PROJECT:  "), project.rows[0].text.toUpper() + " 06-30");
    QCOMPARE(wordsAfter(action), project.rows[1].text); // its date on the line below, in column 65
    QCOMPARE(wordsAfter(blanks(15) + "NOTES: "), note);
    for (const char* date : {"06-30", "01-02"})
        QCOMPARE(lines.filter(date).first().indexOf(date), 64);
    const qsizetype general = lines.indexOf("GENERAL NOTES:");
    QStringList generalWords;
    // Dropping empty parts removes indents and line breaks, so only the words and their order are
    // compared.
    for (const QString& line : lines.mid(general + 1))
        generalWords << line.split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(generalWords.join(u' '), note + " last line");
    QCOMPARE(lines.last(), QStringLiteral("last line"));
}

void tst_ProjectReport::printsAllUsedProjectsWithPageBreaks() {
    ProjectList projects;
    projects[0] = test::sampleProject(QStringLiteral("First"));
    projects[7] = test::sampleProject(QStringLiteral("Seventh"));
    // Slot 12 has an action but no project name, so it counts as unused and must add neither lines
    // nor a page.
    projects[12].rows[1].text = QStringLiteral("a task in a slot without a name");
    test::RecordingPrinter printer;
    QVERIFY(ProjectReport::printAll(printer, projects, kTitleWidth));

    QCOMPARE(printer.documents, 1);
    QCOMPARE(printer.log.filter(QStringLiteral("newpage")).size(), 2);
    QCOMPARE(printer.lines(), expectedLines(projects[0]) + expectedLines(projects[7]));
    const auto pageOf = [&](const QString& text) {
        for (const auto& piece : printer.pieces)
            if (piece.text.contains(text))
                return piece.page;
        return -1;
    };
    QCOMPARE(pageOf(QStringLiteral("FIRST")), 0);
    QCOMPARE(pageOf(QStringLiteral("SEVENTH")), 1);
    const QStringList log = printer.log;
    // A page break follows the last project as well, which is why two projects give two breaks.
    QCOMPARE(log.mid(log.size() - 2), (QStringList{"newpage", "enddoc"}));
}

// Runs without a GUI application, so the title width is passed in as a constant. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ProjectReport)
#include "tst_projectreport.moc"
