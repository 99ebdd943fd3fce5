#pragma once

#include <QString>

namespace quillo {

// Outcome of a file operation: ok, or an error text for the log of a developer (the window shows
// the module's own message, never this text).
struct FileResult {
    bool ok = true;
    QString error;
    // Where the system refused, when it did: the file's name and the system's reason, which a
    // failed save shows the user below the module's own message.
    QString file;
    QString reason;
    // Set when the text to store would take its line or file past what the reader takes: nothing
    // was written, and the user is told the text's length and the most that can be stored.
    qsizetype tooLongCharacters = 0;
    qsizetype mostCharacters = 0;

    static FileResult success() { return {}; }
    static FileResult failure(QString why) { return {false, std::move(why), {}, {}, 0, 0}; }
    static FileResult failure(const QString& file, const QString& reason) {
        return {false, file + QStringLiteral(": ") + reason, file, reason, 0, 0};
    }
    static FileResult textTooLong(qsizetype characters, qsizetype most) {
        return {false,
                QStringLiteral("This text is too long to be stored: %1 characters, at most %2.")
                    .arg(characters)
                    .arg(most),
                {},
                {},
                characters,
                most};
    }
    bool isTextTooLong() const { return !ok && tooLongCharacters > 0; }
    explicit operator bool() const { return ok; }
};

// What reading a data file came to. Every data file's reader gives one of these, with what it read.
enum class ReadStatus {
    Ok,         // read whole
    Missing,    // no such file: a first start
    Damaged,    // read, but not all of it holds what the file should: what was sound comes back
    Unreadable, // could not be read at all: an I/O error, not a regular file, or too large
};

struct ReadOutcome {
    ReadStatus status = ReadStatus::Missing;
    QString error; // what was wrong, naming the file, for the log

    bool ok() const { return status == ReadStatus::Ok; }
    bool missing() const { return status == ReadStatus::Missing; }
    // The file exists but was not read whole: the user hears of it, and it is kept aside before
    // it is written anew.
    bool damaged() const { return status == ReadStatus::Damaged || status == ReadStatus::Unreadable; }
    bool unreadable() const { return status == ReadStatus::Unreadable; }
};

} // namespace quillo
