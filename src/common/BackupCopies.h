#pragma once

#include "common/FileResult.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace quillo {

// The `backups` folder of the data folder: before a step removes or rewrites what the user stored,
// the data file is kept there as it stood, as NAME.YYYY-MM-DD-HHMMSS (local time; .2, .3 when
// taken). The copy is a hard link of the file, which costs no writing since the step puts a new
// file in its place; only where a link cannot be made, or the step changes the file in place, are
// its bytes copied. The last kKeptPerFile copies of each file are kept.
class BackupCopies {
public:
    static const QString kFolderName;
    static constexpr int kKeptPerFile = 10;

    struct KeepResult {
        FileResult status;
        QString copyPath; // "backups/NAME.stamp"; empty when there was no file to keep
    };
    // Keeps the file as it stands now (found whatever its letter case; the copy takes the
    // canonical spelling) and removes the oldest copies beyond kKeptPerFile. A missing file needs
    // no copy: success with no copy.
    enum class Step {
        Replaces, // the step puts a new file in the old one's place: a link keeps the old one
        Appends   // the step writes into the file itself: only a copy of its bytes keeps it
    };
    static KeepResult keep(const QString& canonicalName, const QDateTime& now, Step step = Step::Replaces);
    // The copies of the file in the folder, oldest first.
    static QStringList copiesOf(const QString& canonicalName);
};

// The copies of one visit of a window: each file is copied once, before the first destructive step
// on it (three contacts deleted in a row keep one copy, taken before the first).
class BackupVisit {
public:
    BackupCopies::KeepResult keepOnce(const QString& canonicalName, const QDateTime& now);
    // After each step: where the step left the file in place (it failed, or had nothing to change),
    // a copy that is a link of the file itself would change with the file's next write, so it goes,
    // and the next step copies anew.
    void afterStep(const QString& canonicalName);
    bool kept(const QString& canonicalName) const { return copies_.contains(canonicalName); }

private:
    QHash<QString, QString> copies_; // canonical name -> path of its copy ("" when there was no file)
};

} // namespace quillo
