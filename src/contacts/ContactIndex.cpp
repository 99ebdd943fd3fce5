#include "contacts/ContactIndex.h"

#include <algorithm>

namespace quillo {

QString ContactIndex::line(const ContactRecord& record, Mode mode) {
    const QString number = QLatin1Char(' ') + QString::number(record.recNumber);
    if (mode == Mode::ByCompany)
        return record.trimmed(ContactField::CompanyName) + QString(30, QLatin1Char(' ')) + number;
    return record.trimmed(ContactField::LastName) + QStringLiteral(", ") +
           record.stored(ContactField::FirstName) + QString(7, QLatin1Char(' ')) + number;
}

QList<ContactIndex::Line> ContactIndex::lines(const QList<ContactRecord>& records, Mode mode) {
    QList<Line> result;
    result.reserve(records.size());
    for (const ContactRecord& record : records)
        result.append({line(record, mode), record.recNumber});
    // Equal lines (the same name twice) keep their record order.
    std::stable_sort(result.begin(), result.end(), [](const Line& a, const Line& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return result;
}

int ContactIndex::recordNumber(const QString& line) {
    qsizetype start = line.size();
    while (start > 0 && line.at(start - 1) >= u'0' && line.at(start - 1) <= u'9')
        --start;
    bool ok = false;
    const int number = QStringView(line).sliced(start).toInt(&ok);
    return ok ? number : 0;
}

} // namespace quillo
