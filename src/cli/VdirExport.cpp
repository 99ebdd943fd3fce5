/*
 * Brings a folder of one-item files in line with the planner. events and cards take the same
 * course: Folder::open indexes the files by UID, put writes an item whose content changed and
 * notes its UID in kept, and a last pass removes items of the planner's that are not in kept. That
 * pass has to follow all the puts; a failed put returns before it, so nothing is removed on the
 * strength of a half-filled kept.
 */
#include "cli/VdirExport.h"

#include "cli/AppointmentSnapshot.h"
#include "cli/IcsExport.h"
#include "cli/IcsImport.h"
#include "cli/SyncState.h"
#include "cli/VCardWriter.h"
#include "common/DataFile.h"
#include "common/DayNumber.h"
#include "contacts/ContactRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace quillo {

namespace {

constexpr qint64 kMaxItemBytes = 1024 * 1024;

// CR LF goes before LF alone; the other way round, the CR of each fold would stay in the text.
QByteArray unfolded(const QByteArray& item) {
    QByteArray text = item;
    text.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "").replace("\n\t", "");
    return text;
}

// A file that cannot be opened or is larger than 1 MiB gives no text and hence no UID, so open
// leaves it out of the index and the last pass does not remove it.
QByteArray readItem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxItemBytes)
        return {};
    return file.read(kMaxItemBytes);
}

// A file name for a UID: the UID itself where it is a safe name, as vdirsyncer names them.
QString fileNameFor(const QString& uid, const QString& extension) {
    // Letters and digits beyond ASCII are replaced too, as is the colon: urn:uuid:12 becomes
    // urn_uuid_12.vcf.
    QString name;
    for (const QChar c : uid)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || QStringLiteral("-_.@+").contains(c)
                    ? c
                    : QChar(u'_');
    return name + extension;
}

// One folder during one export. The two hashes describe it as open found it; put and remove do not
// update them.
struct Folder {
    QString dir;
    QString extension;
    QHash<QString, QString> fileOfUid; // the items in the folder by their UID
    QHash<QString, QByteArray> textOfUid;
    QSet<QString> kept;
    VdirExport::Result result;

    FileResult open() {
        if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
            return FileResult::failure(QStringLiteral("cannot create the folder %1").arg(dir));
        const QStringList names =
            QDir(dir).entryList({QLatin1Char('*') + extension}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& name : names) {
            const QByteArray text = readItem(QDir(dir).filePath(name));
            const QString uid = VdirExport::uidOf(text);
            // When two files hold the same UID, the first by name is used and the other is left
            // alone.
            if (!uid.isEmpty() && !fileOfUid.contains(uid)) {
                fileOfUid.insert(uid, name);
                textOfUid.insert(uid, text);
            }
        }
        return FileResult::success();
    }

    bool put(const QString& uid, const QByteArray& text) {
        // Noted before the comparison, since an unchanged item has to outlast the final pass too.
        kept.insert(uid);
        const auto existing = textOfUid.constFind(uid);
        // A file that differs only in its time stamp is not rewritten, so a program that syncs the
        // folder sees no change.
        if (existing != textOfUid.constEnd() &&
            VdirExport::withoutStamp(*existing) == VdirExport::withoutStamp(text)) {
            ++result.unchanged;
            return true;
        }
        // An item already in the folder keeps its file name, even one that fileNameFor would not
        // give.
        const QString name = fileOfUid.value(uid, fileNameFor(uid, extension));
        result.status = DataFile::replaceAt(QDir(dir).filePath(name), [&](QIODevice& out) {
            return out.write(text) == text.size() ? FileResult::success()
                                                  : FileResult::failure(out.errorString());
        });
        if (!result.status) {
            result.status.error =
                QStringLiteral("cannot write %1: %2").arg(QDir(dir).filePath(name), result.status.error);
            return false;
        }
        ++result.written;
        return true;
    }

    bool remove(const QString& uid) {
        const QString path = QDir(dir).filePath(fileOfUid.value(uid));
        if (!QFile::remove(path)) {
            result.status = FileResult::failure(QStringLiteral("cannot remove %1").arg(path));
            return false;
        }
        ++result.removed;
        return true;
    }
};

} // namespace

// Unfolding first joins a long UID spread over several lines. The value starts after the first
// colon, so UID;X=1:abc gives abc.
QString VdirExport::uidOf(const QByteArray& item) {
    for (const QByteArray& line : unfolded(item).split('\n')) {
        if (line.startsWith("UID:") || line.startsWith("UID;")) {
            QByteArray value = line.mid(line.indexOf(':') + 1);
            if (value.endsWith('\r'))
                value.chop(1);
            return QString::fromUtf8(value).trimmed();
        }
    }
    return {};
}

// Since the lines are unfolded first, differences in folding do not count either, and a folded
// DTSTAMP goes as a whole.
QByteArray VdirExport::withoutStamp(const QByteArray& item) {
    QByteArray kept;
    for (const QByteArray& line : unfolded(item).split('\n')) {
        if (!line.startsWith("DTSTAMP"))
            kept.append(line).append('\n');
    }
    return kept;
}

VdirExport::Result VdirExport::events(const QString& dir, const AppointmentSnapshot& store,
                                      const SyncState& state, const QDateTime& stamp) {
    Folder folder{dir, QStringLiteral(".ics"), {}, {}, {}, {}};
    if (folder.result.status = folder.open(); !folder.result.status)
        return folder.result;
    for (qsizetype i = 0; i < store.size(); ++i) {
        const int day = store.day(i);
        const int slot = store.slot(i);
        const QDate date = DayNumber::toDate(day);
        if (date.year() < IcsExport::kFirstYear || date.year() > IcsExport::kLastYear)
            continue;
        const QString text = store.text(i);
        const QString own = IcsExport::uid(day, slot);
        // An event that came from elsewhere and is still as it was placed keeps its own item.
        const QString placed = state.uidHolding(day, slot, IcsImport::slotText(text));
        // The item of an imported event is neither rewritten nor removed. Once the slot's text has
        // changed, uidHolding finds nothing, and the slot gets an item under its own UID instead.
        if (!placed.isEmpty() && placed != own) {
            folder.kept.insert(placed);
            continue;
        }
        if (!folder.put(own, IcsExport::calendarOf(day, slot, text, own, stamp)))
            return folder.result;
    }
    int ownDay = 0, ownSlot = 0;
    for (auto it = folder.fileOfUid.constBegin(); it != folder.fileOfUid.constEnd(); ++it) {
        const QString& uid = it.key();
        if (folder.kept.contains(uid))
            continue;
        // The planner's own items that are gone, and imported ones no slot holds any more; an item
        // never imported is someone else's and stays.
        if (IcsImport::ownSlot(uid, ownDay, ownSlot) || state.knowsUid(uid)) {
            // remove deletes the file but leaves fileOfUid as it is, so the loop's iterator stays
            // valid.
            if (!folder.remove(uid))
                return folder.result;
        }
    }
    return folder.result;
}

VdirExport::Result VdirExport::cards(const QString& dir, const QList<ContactRecord>& contacts) {
    Folder folder{dir, QStringLiteral(".vcf"), {}, {}, {}, {}};
    if (folder.result.status = folder.open(); !folder.result.status)
        return folder.result;
    const QStringList uids = VCardWriter::uids(contacts);
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        if (!folder.put(uids[i], VCardWriter::card(contacts[i], uids[i])))
            return folder.result;
    }
    // Only the planner's own cards are removed: a card from elsewhere is not the planner's to drop.
    const QByteArray ownProduct = QByteArray("PRODID:") + IcsExport::kProductId;
    // The text is unfolded for the search because a fold inside the PRODID line would hide the
    // product id.
    for (auto it = folder.fileOfUid.constBegin(); it != folder.fileOfUid.constEnd(); ++it) {
        if (!folder.kept.contains(it.key()) &&
            unfolded(folder.textOfUid.value(it.key())).contains(ownProduct)) {
            if (!folder.remove(it.key()))
                return folder.result;
        }
    }
    return folder.result;
}

QString VdirExport::Result::summaryLine() const {
    return QStringLiteral("%1 written, %2 unchanged, %3 removed").arg(written).arg(unchanged).arg(removed);
}

} // namespace quillo
