/*
 * Lays out projects as text on a Printer. Both public methods send each project through
 * printReport and then finish the document with endDoc, whose result they return. printReport
 * relies on row 0 holding the project itself and the later rows its tasks.
 */
#include "projects/ProjectReport.h"

#include "platform/Printer.h"

#include <QRegularExpression>

namespace quillo {

const QString ProjectReport::kTitle = QStringLiteral("P R O J E C T  R E P O R T");

namespace {

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// A printed line holds no line break: one from a multi-line box becomes a blank.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// The date keeps its column: text that reaches it pushes it to the next line.
void printWithDate(Printer& printer, const QString& lead, const QString& text, const QString& date) {
    // The empty print at kDateColumn only moves the position; the date then wraps from there.
    printer.printWrapped(lead, oneLine(text));
    printer.printAtColumn(ProjectReport::kDateColumn, QString());
    printer.printWrapped(QString(), oneLine(date));
    printer.newLine();
}

} // namespace

void ProjectReport::printReport(Printer& printer, const Project& project, int titleWidth) {
    // Half the title is taken from the middle of the page: a width of 12000 and a title of 3000
    // start at 4500.
    printer.setCurrentX(printer.pageWidth() / 2 - titleWidth / 2);
    printer.setFontBold(true);
    printer.printLine(QLatin1Char(' ') + kTitle);
    printer.setFontBold(false);
    printer.printLine();

    const ProjectRow& head = project.rows[0];
    printWithDate(printer, blanks(5) + QStringLiteral("PROJECT:  "), head.text.toUpper(), head.date);
    printer.printLine();
    for (int r = kFirstTaskRow; r <= kLastTaskRow; ++r) {
        const ProjectRow& row = project.rows[r];
        printer.printLine();
        printWithDate(printer, blanks(5) + QStringLiteral("ACTION:  "), row.text, row.date);
        printer.printWrapped(blanks(15) + QStringLiteral("NOTES: "), oneLine(row.note));
        printer.newLine();
    }
    printer.printLine(QStringLiteral("GENERAL NOTES:"));
    // "\r\n" stands first so that the pair counts as one break; otherwise it would add an empty
    // line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : head.note.split(lineBreak)) {
        printer.printWrapped(QString(), line);
        printer.newLine();
    }
}

bool ProjectReport::printProject(Printer& printer, const Project& project, int titleWidth) {
    printReport(printer, project, titleWidth);
    return printer.endDoc();
}

bool ProjectReport::printAll(Printer& printer, const ProjectList& projects, int titleWidth) {
    for (const Project& project : projects) {
        if (!project.isUsed())
            continue;
        printReport(printer, project, titleWidth);
        // The new page follows each printed project, the last one included.
        printer.newPage();
    }
    return printer.endDoc();
}

} // namespace quillo
