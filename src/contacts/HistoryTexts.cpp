/*
 * Turns a contact's history entries into wording: dated blocks, a short summary and a notice of
 * unread lines. Results depend on the values passed in, today's date included, so the caller
 * decides which day counts as today.
 */
#include "contacts/HistoryTexts.h"

#include "common/DateTexts.h"
#include "contacts/HistoryFile.h"

namespace quillo {

QString HistoryTexts::stamp(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Hours 0 and 12 both become 12, so midnight reads as 12 AM and noon as 12 PM; 15 becomes 3.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1, %2/%3/%4 %5:%6: %7")
        .arg(DateTexts::dayName(date).left(3), DateTexts::shortMonthName(date.month()))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(hour)
        .arg(time.minute())
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString HistoryTexts::view(const QList<HistoryEntry>& entries) {
    QString text;
    for (const HistoryEntry& entry : entries)
        text += QStringLiteral("\r\n") + stamp(entry.stamp) + QStringLiteral(":  \r\n") + entry.rawTextLine;
    return text;
}

QString HistoryTexts::summary(const QList<HistoryEntry>& entries, const QDate& today) {
    if (entries.isEmpty())
        return QStringLiteral("There is no history for this contact yet.");
    // The order of the entries is not relied on: the earliest and latest dates are searched for,
    // starting from the first entry, which exists because an empty list has already returned.
    QDate first = entries.front().stamp.date();
    QDate last = first;
    for (const HistoryEntry& entry : entries) {
        first = qMin(first, entry.stamp.date());
        last = qMax(last, entry.stamp.date());
    }
    // With the last entry on 19 December and today the 22nd this is 3, giving "3 days ago". An
    // entry dated after today makes it negative, and the sign is turned for the "days ahead"
    // wording.
    const qint64 since = last.daysTo(today);
    const QString ago = since == 0   ? QStringLiteral("today")
                        : since == 1 ? QStringLiteral("yesterday")
                        : since > 1  ? QStringLiteral("%1 days ago").arg(since)
                                     : QStringLiteral("%1 days ahead").arg(-since);
    if (entries.size() == 1)
        return QStringLiteral("1 entry in this contact's history, on %1 (%2).")
            .arg(DateTexts::shortDate(last), ago);
    return QStringLiteral("%1 entries in this contact's history, the first on %2 and the last on %3 (%4).")
        .arg(entries.size())
        .arg(DateTexts::shortDate(first), DateTexts::shortDate(last), ago);
}

QString HistoryTexts::leftOutMessage(int lines) {
    return QStringLiteral("%1 lines of %2 could not be read and were left out.")
        .arg(lines)
        .arg(HistoryFile::kFileName);
}

} // namespace quillo
