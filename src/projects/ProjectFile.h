#pragma once

#include "common/DataFile.h"
#include "projects/Project.h"

#include <QByteArray>

namespace quillo {

// project.dat: 330 records, one for each row r = 0 to 10 of each project p = 0 to 29 in that order,
// each of four fields - the text, the date and the note between double quotes, the flag as decimal
// digits - and a CR LF. The general notes of row 0 keep their line breaks between their quotes, so
// that record may span several lines; every other field stays on one line.
class ProjectFile {
public:
    static const QString kFileName;
    static constexpr int kRecords = kProjectSlots * kProjectRows;
    // Missing is a first start (no projects yet); Damaged a file that does not hold the 330
    // records, whose projects are the records read before the damage, the rest empty.
    struct ReadResult : ReadOutcome {
        ProjectList projects;
        int recordsRead = 0;
    };

    static ReadResult read();
    // Replaces the file atomically: when writing fails the previous file stays as it was.
    static FileResult write(const ProjectList& projects);
    // The same for a file that could not be read: it is kept aside, under the name returned.
    static DataFile::Replaced replaceDamaged(const ProjectList& projects);

    // The file's bytes and back. Texts read are in the form the writer keeps them (no double quote;
    // line breaks only in the general notes, as LF), so what is read is written back unchanged.
    static ReadResult parse(const QByteArray& data);
    static QByteArray serialize(const ProjectList& projects);
};

} // namespace quillo
