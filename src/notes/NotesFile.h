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

    enum class ReadStatus {
        Ok,
        Missing, // no file, or an empty one: no notes, and the first save creates it
        Damaged, // the file could not be read completely: notes holds the entries read before the fault
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        NoteTexts notes;
        QString error; // what was wrong, for the log
    };

    static ReadResult read();
    // Replaces the file atomically: when writing fails the previous file stays as it was.
    static FileResult write(const NoteTexts& notes);
    static QByteArray encode(const NoteTexts& notes);
    static ReadResult decode(const QByteArray& bytes);
    // Renames the file to rem.dat.damaged (rem.dat.damaged.2, .3, ... when that name is taken), so
    // that the next save does not overwrite what could not be read.
    static DataFile::MoveResult moveAside();
};

} // namespace quillo
