#pragma once

#include <QString>

namespace quillo {

// Outcome of a file operation: ok, or an error text for the log of a developer (the window shows
// the module's own message, never this text).
struct FileResult {
    bool ok = true;
    QString error;

    static FileResult success() { return {}; }
    static FileResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

} // namespace quillo
