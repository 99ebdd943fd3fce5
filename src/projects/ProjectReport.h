#pragma once

#include "projects/Project.h"

namespace quillo {

class Printer;

// Projects on paper: a centred title, the project with its end date, ten action blocks with their
// deadlines and notes, then the general notes.
class ProjectReport {
public:
    // The title as it is measured for centring, in the Project Planner window's font; it is printed
    // with one blank before it.
    static const QString kTitle;
    static constexpr int kDateColumn = 65;

    // "P&rint THIS": one project's report as one document; false when the printer could not
    // finish it. titleWidth is kTitle's width in twips.
    static bool printProject(Printer& printer, const Project& project, int titleWidth);
    // "Print A&LL": the report of every project in use, each followed by a new page, as one
    // document.
    static bool printAll(Printer& printer, const ProjectList& projects, int titleWidth);

private:
    static void printReport(Printer& printer, const Project& project, int titleWidth);
};

} // namespace quillo
