#pragma once

#include "contacts/ContactRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillo {

// The contacts planned for one day, as the two calls lists show them: today's (remCalls) and the
// calendar's shown day (skCalls).
class CallsPlanned {
public:
    enum class List { Today, ShownDay };

    static const QString kFailureMessage; // a contact file that cannot be read

    // The column separator: seven spaces for today's list, two for the shown day's.
    static QString separator(List list);
    // The caption before and after a successful fill.
    static QString designTitle(List list); // "remCalls" or "SkCalls"
    static QString todayTitle(const QString& dateCaption);
    static QString dayTitle(const QDate& day);

    // Last name, first name, purpose and office phone, each as stored (padded to its width).
    static QString line(const ContactRecord& record, const QString& separator);
    // The lines of the records whose next contact is the given day, in record order.
    static QStringList linesFor(const QList<ContactRecord>& records, int dayNumber, const QString& separator);

    struct Fill {
        bool ok = true;
        QStringList lines; // as far as the file could be read
    };
    // Reads contact.DAT (created empty when missing) and lists the contacts planned for the day.
    static Fill fill(List list, int dayNumber);
};

} // namespace quillo
