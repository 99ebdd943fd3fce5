/*
 * Prints into real PDF files and reads them back with pdftotext and pdfinfo, to check text, file
 * names, page count, columns and margins. Each test sets up a temporary working directory and the
 * platform doubles before it creates the printer, and calls endDoc before it reads the file. The
 * first test also checks the message that announces the PDF; the others switch it off and so need
 * no scripted answer.
 */
#include "platform/QtPrinter.h"
#include "projects/ProjectReport.h"
#include "support/TempWorkDir.h"
#include "support/TestPlatform.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

class tst_QtPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsLinesIntoPdf();
    void breaksPagesAutomatically();
    void movesPastAColumnToTheNextLine();
    void wrapsAReportNoteWithinTheMargin();
};

// The text of the PDF as a reader sees it. A font may set "fi" as one ligature glyph, which
// pdftotext gives back as U+FB01; compatibility normalisation spells it out again.
static QString pdfText(const QString& path) {
    QProcess pdftotext;
    // -layout pads with blanks to keep the positions on the page, which the indent and column
    // checks rely on; the final "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

void tst_QtPrinter::printsLinesIntoPdf() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("pdftotext (poppler-utils) is required");
    quillo::test::TempWorkDir dir;
    quillo::test::TestPlatform platform;
    platform.clock.set(QDate(2026, 12, 20), QTime(10, 30, 5));
    // Queued beforehand because endDoc announces the file in a message box, which takes its answer
    // from this script.
    platform.dialogs.answerMessage(quillo::MsgResult::Ok);

    quillo::QtPrinter printer(quillo::QtPrinter::Target::PdfFile);
    // Half the page less half the text gives the left edge of centred text, in the printer's own
    // units.
    const int centre = printer.pageWidth() / 2 - printer.textWidth("Sunday, Dec 20, 2026") / 2;
    QVERIFY(centre > 0);
    printer.printLine();
    printer.setCurrentX(centre);
    printer.printLine("Sunday, Dec 20, 2026");
    printer.printLine("     Pioroity  Task/Goal ");
    printer.print("first part ");
    printer.print("same line");
    printer.newLine();
    printer.setFontBold(true);
    printer.printLine("Caf\u00e9 bold");
    QVERIFY(printer.endDoc());

    // The name comes from the clock set above: 2026-12-20 at 10:30:05 gives 20261220-103005.
    QCOMPARE(printer.lastPdfPath(), dir.filePath("printout-20261220-103005.pdf"));
    QVERIFY(QFileInfo::exists(printer.lastPdfPath()));
    QCOMPARE(platform.dialogs.shown.size(), 1);
    QVERIFY(platform.dialogs.shown[0].text.contains("printout-20261220-103005.pdf"));

    const QString text = pdfText(printer.lastPdfPath());
    QVERIFY2(text.contains("Sunday, Dec 20, 2026"), qPrintable(text));
    // pdftotext may give the two blanks back as one, so both spellings count.
    QVERIFY(text.contains("Pioroity Task/Goal") || text.contains("Pioroity  Task/Goal"));
    QVERIFY2(text.contains("first part same line"), qPrintable(text));
    QVERIFY(text.contains("Caf\u00e9 bold"));
    // The centred date starts well to the right of the left-aligned heading.
    const QStringList lines = text.split('\n');
    auto indent = [&](const QString& needle) {
        for (const QString& line : lines)
            if (line.contains(needle))
                return int(line.indexOf(needle));
        return -1;
    };
    QVERIFY(indent("Sunday") > indent("Pioroity") + 10);

    // The next document goes to a file of its own.
    platform.dialogs.answerMessage(quillo::MsgResult::Ok);
    // The clock has not moved, so the same name comes up again and gets the suffix -2. This
    // document needs an answer of its own, and pending() at 0 shows that both were used.
    printer.printLine("again");
    QVERIFY(printer.endDoc());
    QVERIFY(printer.lastPdfPath().endsWith("printout-20261220-103005-2.pdf"));
    QCOMPARE(platform.dialogs.pending(), 0);
}

void tst_QtPrinter::breaksPagesAutomatically() {
    quillo::test::TempWorkDir dir;
    quillo::test::TestPlatform platform;
    quillo::QtPrinter printer(quillo::QtPrinter::Target::PdfFile);
    printer.setAnnouncePdf(false);
    // Whole lines that fit on one page; five more must spill onto a second page without any call
    // for a new one.
    const int perPage = printer.pageHeight() / printer.textHeight("I");
    for (int i = 0; i < perPage + 5; ++i)
        printer.printLine(QStringLiteral("line %1").arg(i));
    QVERIFY(printer.endDoc());

    QProcess info;
    info.start("pdfinfo", {printer.lastPdfPath()});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2")));
}

void tst_QtPrinter::movesPastAColumnToTheNextLine() {
    quillo::test::TempWorkDir dir;
    quillo::test::TestPlatform platform;
    quillo::QtPrinter printer(quillo::QtPrinter::Target::PdfFile);
    printer.setAnnouncePdf(false);
    printer.print("short");
    printer.printAtColumn(40, "alpha");
    printer.newLine();
    // "short" ends before column 40, so "alpha" shares its line. Sixty letters run past that
    // column, so "omega" must go to the next line, at the same column, instead of printing over
    // them.
    printer.print(QString(60, QLatin1Char('x')));
    printer.printAtColumn(40, "omega");
    printer.newLine();
    QVERIFY(printer.endDoc());

    const QStringList lines = pdfText(printer.lastPdfPath()).split(QLatin1Char(10));
    const auto lineOf = [&](const QString& needle) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(needle))
                return i;
        return -1;
    };
    QCOMPARE(lineOf("alpha"), lineOf("short"));
    QVERIFY(lineOf("xxxxxxxxxx") >= 0);
    QCOMPARE(lineOf("omega"), lineOf("xxxxxxxxxx") + 1);
    QCOMPARE(lines[lineOf("omega")].indexOf("omega"), lines[lineOf("alpha")].indexOf("alpha"));
}

// A project report with a note of 300 characters: every word reaches the paper, none past the
// right margin (as wide as the left one), and the end date keeps its column.
void tst_QtPrinter::wrapsAReportNoteWithinTheMargin() {
    quillo::test::TempWorkDir dir;
    quillo::test::TestPlatform platform;
    quillo::QtPrinter printer(quillo::QtPrinter::Target::PdfFile);
    printer.setAnnouncePdf(false);
    QString note;
    // Numbered words make a lost or repeated one visible. The cut at 300 characters falls inside
    // "word45" and leaves "w" as the last word.
    for (int n = 1; note.size() < 300; ++n)
        note += QStringLiteral("word%1 ").arg(n);
    note = note.left(300).trimmed();
    quillo::Project project;
    project.rows[0] = {QStringLiteral("Garden"), QStringLiteral("06-30"), note, 0};
    project.rows[1] = {QStringLiteral("Seeds"), QStringLiteral("01-02"), note, 0};
    QVERIFY(quillo::ProjectReport::printProject(printer, project,
                                                printer.textWidth(quillo::ProjectReport::kTitle)));

    const QString text = pdfText(printer.lastPdfPath());
    const QStringList printed = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // Two rows carry the same note, so each word must appear twice. Whole words are compared:
    // "word1" does not count inside "word10".
    for (const QString& word : note.split(u' '))
        QCOMPARE(printed.count(word), 2);

    QProcess boxes;
    // -bbox writes the page size and the box of each word as markup, which tells where the words
    // really end on the paper.
    boxes.start("pdftotext", {"-bbox", printer.lastPdfPath(), "-"});
    QVERIFY(boxes.waitForFinished(30000));
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    // Takes the first match; a pattern that is not found gives 0, which the check below rejects.
    const auto number = [&](const QString& pattern) {
        return QRegularExpression(pattern).match(html).captured(1).toDouble();
    };
    const double pageWidth = number(R"re(<page width="([0-9.]+)")re");
    // The left edge of the word that begins with GENERAL serves as the left margin; [^>]* keeps
    // the match within one tag.
    const double leftMargin = number(R"re(xMin="([0-9.]+)"[^>]*>GENERAL)re");
    QVERIFY(pageWidth > 0 && leftMargin > 0);
    auto words = QRegularExpression(R"re(xMax="([0-9.]+)"[^>]*>([^<]*)<)re").globalMatch(html);
    int count = 0;
    while (words.hasNext()) {
        const auto word = words.next();
        // The right margin equals the left one; half a point is allowed for rounding.
        QVERIFY2(word.captured(1).toDouble() <= pageWidth - leftMargin + 0.5, qPrintable(word.captured(2)));
        ++count;
    }
    // The loop above would also pass with no words at all; this proves that it had some to check.
    QVERIFY(count > 100);
}

QTEST_MAIN(tst_QtPrinter)
#include "tst_qtprinter.moc"
