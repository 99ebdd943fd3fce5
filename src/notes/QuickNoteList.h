#pragma once

#include "notes/NotesFile.h"

namespace quillo {

// The 16 notes of Quick Notes. The notes in use always sit at indexes 0 to noteCount() - 1 and the
// rest are empty, whatever order the changes come in.
class QuickNoteList {
public:
    static constexpr int kListLabelLength = 35;    // a row's label when the list is drawn
    static constexpr int kShiftedLabelLength = 25; // a row's label after a deletion moved it up

    QuickNoteList() = default;
    // Notes read from a file; empty entries between them are closed up.
    explicit QuickNoteList(const NoteTexts& notes);

    const NoteTexts& notes() const { return notes_; }
    const QString& note(int index) const { return notes_.at(index); }
    int noteCount() const; // NoteCount: the notes in use
    bool isFull() const { return noteCount() == kNoteSlots; }

    // Stores a text finished in the entry box and returns the index it went to, or -1 when nothing
    // was stored (an empty text, or a full list). An opened note in use is replaced where it is; a
    // new note, or one opened on a row a deletion left empty, goes to the first free index.
    int store(int openedIndex, const QString& text);
    static constexpr int kNewNote = -1;
    // Removes a note and moves the ones below it up by one.
    void remove(int index);

    // The first length characters of a note on one line, as its row shows it.
    static QString label(const QString& note, int length);
    // What the entry box keeps of a typed or pasted text: a double quote becomes an apostrophe, as
    // rem.dat cannot hold one, and a NUL is dropped; every other character stays.
    static QString typed(const QString& text);

private:
    NoteTexts notes_;
};

} // namespace quillo
