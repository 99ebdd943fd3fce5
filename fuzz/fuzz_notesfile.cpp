// rem.dat read, written and read again: the notes come back the same and the second write gives the
// same bytes as the first, whatever the input held.
#include "notes/NotesFile.h"

#include <cstdint>
#include <cstdlib>

using quillo::NotesFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const NotesFile::ReadResult first = NotesFile::decode(input);
    if (first.status == quillo::ReadStatus::Missing && first.notes != quillo::NoteTexts())
        std::abort();

    const QByteArray written = NotesFile::encode(first.notes);
    const NotesFile::ReadResult second = NotesFile::decode(written);
    if (second.status != quillo::ReadStatus::Ok || second.notes != first.notes)
        std::abort();
    if (NotesFile::encode(second.notes) != written)
        std::abort();
    return 0;
}
