#pragma once

#include "contacts/ContactRecord.h"
#include "notes/NotesFile.h"
#include "projects/Project.h"

#include <QByteArray>
#include <QString>

namespace quillo::test {

// The files the crash-trial driver writes, each one telling by its bytes alone whether it is whole:
// version n of TODO.dat (64 KiB to about 1 MiB, every line naming n, so a mix of two versions shows)
// and the record n appended to apcal.dat (a few small ones, then a large one); for the writers of
// the other modules, the projects, notes, contact and history entry that name n, and the bytes of a
// damaged file n that a save replaces.
class CrashTrialFiles {
public:
    static QByteArray version(qint64 n) {
        const QByteArray line = QByteArray::number(n) + "\r\n";
        const qint64 lines = (64 + n % 960) * 1024 / line.size();
        return line.repeated(lines) + "end " + QByteArray::number(n) + "\r\n";
    }
    static QByteArray record(qint64 n) {
        const qsizetype length = n % 16 == 15 ? 64 * 1024 : 20 + n % 50;
        return QByteArray::number(n) + ',' + QByteArray::number(n % 34) + ",\"append " +
               QByteArray::number(n) + ' ' + QByteArray(length, char('a' + n % 26)) + "\"\r\n";
    }
    // No file of the planner reads this whole: a damaged one, to be kept aside by the next save.
    static QByteArray damaged(qint64 n) { return "damaged " + QByteArray::number(n) + " \"\r\n"; }
    static ProjectList projects(qint64 n) {
        ProjectList list;
        for (int p = 0; p < 3; ++p)
            list[p].rows[0] = {QStringLiteral("Version %1").arg(n), QString(),
                               QString(1000 + int(n % 500), QLatin1Char('n')), 0};
        return list;
    }
    static NoteTexts notes(qint64 n) {
        NoteTexts texts;
        for (QString& text : texts)
            text = QStringLiteral("Version %1").arg(n);
        return texts;
    }
    static ContactRecord contact(qint64 n) {
        ContactRecord record;
        record.text(ContactField::LastName) = QString::number(n);
        return record;
    }
    static QString historyKey(qint64 n) { return QStringLiteral("Key%1").arg(n % 3); }
    static QString historyText(qint64 n) { return QStringLiteral("entry %1").arg(n); }
};

} // namespace quillo::test
