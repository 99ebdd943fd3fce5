#pragma once

#include "common/FileResult.h"

#include <QByteArrayView>
#include <QString>

namespace quillo {

// Appends records to a data file piece by piece and can take them all back: the file is cut back
// to the size it had when the appender opened it. A torn last line of the file gets its line end
// before the first record, so every record stands on a line of its own.
class DataFileAppender {
public:
    explicit DataFileAppender(const QString& canonicalName);
    ~DataFileAppender();
    DataFileAppender(const DataFileAppender&) = delete;
    DataFileAppender& operator=(const DataFileAppender&) = delete;

    // Opens the file, creating it when missing; it must be a regular file.
    FileResult open();
    bool isOpen() const { return fd_ >= 0; }
    // One write of the bytes (the first one also carries the torn line's line end); a write that
    // fails part-way cuts the file back to what it held before this call.
    FileResult write(QByteArrayView bytes);
    // Puts the appended records on the disk.
    FileResult sync();
    // Cuts the file back to the size it had when it was opened; one that open created is removed.
    void rollBack();
    // The file's name as on disk.
    QString fileName() const;

private:
    QString path_;
    int fd_ = -1;
    qint64 openedSize_ = 0;
    bool created_ = false;
    QByteArray lineEnd_; // what a torn last line lacks, written before the first record
};

} // namespace quillo
