/*
 * Keeps the notes packed at the front of a fixed array, so the first empty slot both ends the list
 * and takes the next note. The constructor, store and remove each keep that order, and noteCount
 * relies on it.
 */
#include "notes/QuickNoteList.h"

namespace quillo {

QuickNoteList::QuickNoteList(const NoteTexts& notes) {
    int next = 0;
    for (const QString& note : notes) {
        if (!note.isEmpty())
            notes_[next++] = note;
    }
}

int QuickNoteList::noteCount() const {
    int count = 0;
    while (count < kNoteSlots && !notes_[count].isEmpty())
        ++count;
    return count;
}

int QuickNoteList::store(int openedIndex, const QString& text) {
    if (text.isEmpty())
        return -1;
    const int count = noteCount();
    if (openedIndex >= 0 && openedIndex < count) {
        notes_[openedIndex] = text;
        return openedIndex;
    }
    if (count == kNoteSlots)
        return -1;
    notes_[count] = text;
    return count;
}

void QuickNoteList::remove(int index) {
    if (index < 0 || index >= kNoteSlots)
        return;
    // With notes A, B and C, removing index 0 leaves B, C and an empty slot.
    for (int j = index; j < kNoteSlots - 1; ++j)
        notes_[j] = notes_[j + 1];
    // Without this, a full list would end with its last note twice.
    notes_[kNoteSlots - 1].clear();
}

QString QuickNoteList::label(const QString& note, int length) {
    // Counted in characters, so a character outside the basic plane is never cut in half.
    QString shown;
    int characters = 0;
    for (qsizetype i = 0; i < note.size() && characters < length; ++i, ++characters) {
        const QChar c = note.at(i);
        if (c == u'\n' || c == u'\r') {
            shown += u' ';
            continue;
        }
        shown += c;
        // Both halves of a surrogate pair are taken in one step and counted once.
        if (c.isHighSurrogate() && i + 1 < note.size() && note.at(i + 1).isLowSurrogate())
            shown += note.at(++i);
    }
    return shown;
}

QString QuickNoteList::typed(const QString& text) {
    QString kept = text;
    kept.replace(u'"', u'\'');
    kept.remove(QChar(u'\0'));
    return kept;
}

} // namespace quillo
