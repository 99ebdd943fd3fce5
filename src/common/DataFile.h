#pragma once

#include "common/FileResult.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

namespace quillo {

// Data files live in the working directory and are opened by bare name. An existing file is found
// whatever the letter case of its name; a new one is created with the canonical spelling given.
// A data file must be a regular file (after following symlinks): a FIFO, a device or a folder of
// that name is a failure, and nothing waits on it.
class DataFile {
public:
    struct ReadResult : ReadOutcome {
        QByteArray data;
    };
    // No data file of the planner comes near this; a larger one is unreadable, not read.
    static constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

    // Path of the existing file whose name matches canonicalName without regard to case
    // (the exact spelling wins when several match); the canonical name when none exists.
    static QString resolve(const QString& canonicalName);
    static bool exists(const QString& canonicalName);

    // Opens the existing file for reading (error holds the reason, naming the file, when it is
    // Unreadable); for files too large to read whole.
    static ReadStatus openForReading(const QString& canonicalName, QFile& file, QString& error);
    // The whole file; one larger than maxBytes is Unreadable. Every reader of a whole data file
    // reads it here, so the bound and its message are the same for all.
    static ReadResult readAll(const QString& canonicalName, qint64 maxBytes = kMaxReadBytes);
    // Replaces the whole file atomically (content beyond kMaxReadBytes, which no reader would take,
    // is refused as a text too long, and nothing is written): the new content goes to
    // `.NAME.quillo-tmp-XXXXXX` beside it, is synced and renamed over it, and the folder is synced. On
    // failure the previous file stays as it was; after a success no such temporary of that file is left, an
    // interrupted save's included.
    static FileResult replace(const QString& canonicalName, const QByteArray& content);
    // The same for content written piece by piece: writeContent writes the new file into the device
    // given; its failure, like a failure to commit, leaves the previous file as it was.
    static FileResult replace(const QString& canonicalName,
                              const std::function<FileResult(QIODevice&)>& writeContent);
    // The same replace on the exact path given (no lookup by letter case), for files that are not
    // the planner's own, such as an export.
    static FileResult replaceAt(const QString& path,
                                const std::function<FileResult(QIODevice&)>& writeContent);
    // For a writeContent that writes much: starts putting what it has written so far on the disk,
    // so that the sync at the end waits for less.
    static void startWriteBack(QIODevice& out);
    // Closes a file that a replace has just taken the place of. Its last close frees the old
    // content, which for a large file takes a while; that happens on a thread of its own.
    static void closeReplaced(QFile& file);
    // Appends whole records (content ends with a line end) in one write; creates a missing file.
    static FileResult append(const QString& canonicalName, const QByteArray& content);
    static FileResult remove(const QString& canonicalName);

    struct Replaced {
        FileResult status;
        QString keptAs; // the name the old file is kept under; empty when there was none
    };
    // Replaces a file that could not be read whole, keeping it for the user as NAME.damaged, or
    // NAME.damaged.2, .3, ... when that is taken. The new content is written under its temporary
    // name first; only then is the old file linked (or, where links fail, copied) to its new name
    // and the temporary renamed over NAME, so there is never a moment without the file. A symlink
    // is kept aside as the link it is and the new file takes its place: a damaged target is never
    // written through. On failure NAME stays as it was.
    static Replaced replaceDamaged(const QString& canonicalName, const QByteArray& content);
    enum class Symlinks { AsTheyAre, Target };
    // Gives the file at `from` a second name `to`: a hard link, or where the file system has none a
    // copy (synced; removed again when it cannot be made whole). A symlink keeps its second name as
    // the link it is, or the file it points to gets it. False with errno set when neither works
    // (EEXIST: the name is taken).
    static bool secondName(const QString& from, const QString& to, Symlinks symlinks);
    // A new file `to` holding the bytes of the regular file at `from` (synced; removed again when it
    // cannot be made whole): the second name of a file that is about to change in place. False with
    // errno set (EEXIST: the name is taken).
    static bool copyBytes(const QString& from, const QString& to, Symlinks symlinks);
    // The name replaceDamaged would keep the file under now.
    static QString keepAsideName(const QString& canonicalName);
    // A descriptor of the regular file at path opened with the open(2) flags given (never blocking
    // on a FIFO), or -1 with the reason in error.
    static int openRegular(const QString& path, int flags, QString& error);
};

} // namespace quillo
