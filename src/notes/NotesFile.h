#pragma once

#include "common/DataFile.h"

#include <QString>

#include <array>

namespace quillo {

inline constexpr int kNoteSlots = 16;
using NoteTexts = std::array<QString, kNoteSlots>;

// rem.dat: 16 entries, one per note in index order, each the note's text between double quotes
// followed by CR LF; an empty note is "". A note keeps its line breaks between its quotes (CR LF on
// disk, a bare LF in memory), so one entry may span several lines.
class NotesFile {
public:
    static const QString kFileName;

    // Missing also for an empty file: no notes, and the first save creates it. A file that could
    // not be read completely holds in notes the entries read before the fault.
    struct ReadResult : ReadOutcome {
        NoteTexts notes;
    };

    static ReadResult read();
    // Replaces the file atomically: when writing fails the previous file stays as it was.
    static FileResult write(const NoteTexts& notes);
    static QByteArray encode(const NoteTexts& notes);
    static ReadResult decode(const QByteArray& bytes);
    // Writes the file in place of one that could not be read, which is kept aside as
    // rem.dat.damaged (rem.dat.damaged.2, .3, ... when that name is taken).
    static DataFile::Replaced replaceDamaged(const NoteTexts& notes);
};

} // namespace quillo
