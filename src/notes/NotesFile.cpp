/*
 * Turns the 16 notes into the bytes of rem.dat and back. read fetches the file and hands its bytes
 * to decode, which walks them entry by entry and passes each one to decodeNote; write and
 * replaceDamaged both send encode's output to DataFile and differ in what becomes of the previous
 * file. decode stops at the first fault in the layout and names the entry or the count at fault.
 */
#include "notes/NotesFile.h"

#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quillo {

const QString NotesFile::kFileName = QStringLiteral("rem.dat");

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
// A note may hold any character a user pasted, control characters included; only a NUL, which no
// box lets into a note, means the file holds something else than text.
bool isText(QByteArrayView bytes) {
    return !bytes.contains('\0');
}

QString decodeNote(QByteArrayView bytes) {
    // QString::fromUtf8 would drop a U+FEFF that begins the note.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    // The choice is made per note, so one file may hold UTF-8 and Windows-1252 entries side by
    // side.
    QString text = TextCodec::isValidUtf8(bytes) ? QString(utf8(bytes)) : TextCodec::decodeWindows1252(bytes);
    // The pair goes first: were each CR replaced before it, a CR LF would become two line breaks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

NotesFile::ReadResult NotesFile::read() {
    const DataFile::ReadResult file = DataFile::readAll(kFileName);
    if (!file.ok()) {
        ReadResult result;
        static_cast<ReadOutcome&>(result) = file;
        return result;
    }
    ReadResult result = decode(file.data);
    if (!result.error.isEmpty())
        result.error = kFileName + QStringLiteral(": ") + result.error;
    return result;
}

NotesFile::ReadResult NotesFile::decode(const QByteArray& bytes) {
    ReadResult result;
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // A file of only a byte order mark ends here too, but one of only blanks goes on and counts as
    // damaged, with 0 of 16 entries.
    if (data.isEmpty())
        return result;

    const auto damaged = [&result](const QString& why) {
        result.status = ReadStatus::Damaged;
        result.error = why;
        return result;
    };
    const qsizetype size = data.size();
    qsizetype pos = 0;
    int count = 0;
    for (;;) {
        while (pos < size && (isBlank(data[pos]) || isLineEnd(data[pos])))
            ++pos;
        if (pos >= size)
            break;
        // Tested only when more than blanks is left, so empty lines after the 16th entry do no
        // harm.
        if (count == kNoteSlots)
            return damaged(QStringLiteral("more than %1 entries").arg(kNoteSlots));
        if (data[pos] != '"')
            return damaged(QStringLiteral("entry %1 does not begin with a double quote").arg(count + 1));
        // There is no escape for a double quote: the first one met ends the entry, and line breaks
        // before it belong to the note.
        const qsizetype close = data.indexOf('"', pos + 1);
        if (close < 0)
            return damaged(QStringLiteral("entry %1 has no closing double quote").arg(count + 1));
        const QByteArrayView entry = data.sliced(pos + 1, close - pos - 1);
        if (!isText(entry))
            return damaged(QStringLiteral("entry %1 holds bytes that are not text").arg(count + 1));
        // Only blanks may follow the closing quote on its line: anything else would be lost.
        pos = close + 1;
        while (pos < size && isBlank(data[pos]))
            ++pos;
        if (pos < size && !isLineEnd(data[pos]))
            return damaged(QStringLiteral("something follows entry %1 on its line").arg(count + 1));
        result.notes[count++] = decodeNote(entry);
    }
    if (count < kNoteSlots)
        return damaged(QStringLiteral("only %1 of %2 entries").arg(count).arg(kNoteSlots));
    result.status = ReadStatus::Ok;
    return result;
}

QByteArray NotesFile::encode(const NoteTexts& notes) {
    QuotedFieldWriter out;
    // Empty notes are written as well, since decode refuses a file with fewer than 16 entries.
    for (const QString& note : notes)
        out.multilineText(note).endLine();
    return out.data();
}

FileResult NotesFile::write(const NoteTexts& notes) {
    return DataFile::replace(kFileName, encode(notes));
}

DataFile::Replaced NotesFile::replaceDamaged(const NoteTexts& notes) {
    return DataFile::replaceDamaged(kFileName, encode(notes));
}

} // namespace quillo
