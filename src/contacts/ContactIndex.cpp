#include "contacts/ContactIndex.h"

#include "contacts/ContactFile.h"

#include <QCollator>
#include <QLocale>
#include <QStringBuilder>

#include <algorithm>
#include <vector>

namespace quillo {

namespace {
// The blanks between the text and the number, its leading blank included.
constexpr char kNameGap[] = "        ";                           // seven and one
constexpr char kCompanyGap[] = "                               "; // thirty and one
static_assert(sizeof(kNameGap) == 9 && sizeof(kCompanyGap) == 32);
// Alphabetical in the user's language, letter case ignored, an accented letter beside its base
// letter. The C locale has no alphabet of its own and would order by character code; English
// order stands in for it.
QCollator indexCollator() {
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QString ContactIndex::line(const ContactRecord& record, Mode mode) {
    const QString number = QString::number(record.recNumber);
    if (mode == Mode::ByCompany)
        return record.trimmed(ContactField::CompanyName) % QLatin1String(kCompanyGap) % number;
    return record.trimmed(ContactField::LastName) % QLatin1String(", ") %
           record.stored(ContactField::FirstName) % QLatin1String(kNameGap) % number;
}

QList<ContactIndex::Line> ContactIndex::lines(const QList<ContactRecord>& records, Mode mode) {
    // Each line gets its sort key once, so the sort compares keys rather than collating texts.
    struct Sortable {
        QCollatorSortKey key;
        Line line;
    };
    const QCollator collator = indexCollator();
    std::vector<Sortable> sortable;
    sortable.reserve(std::size_t(records.size()));
    for (const ContactRecord& record : records) {
        QString text = line(record, mode);
        QCollatorSortKey key = collator.sortKey(text);
        sortable.push_back({std::move(key), {std::move(text), record.recNumber}});
    }
    std::stable_sort(sortable.begin(), sortable.end(),
                     [](const Sortable& a, const Sortable& b) { return a.key.compare(b.key) < 0; });
    QList<Line> result;
    result.reserve(records.size());
    for (Sortable& s : sortable)
        result.append(std::move(s.line));
    return result;
}

ContactIndex::Filled ContactIndex::fill(Mode mode) {
    const ContactFile::Records read = ContactFile::readAll(ContactRecord::field(ContactField::LastName) |
                                                           ContactRecord::field(ContactField::FirstName) |
                                                           ContactRecord::field(ContactField::CompanyName));
    Filled filled;
    static_cast<ReadOutcome&>(filled) = read;
    filled.lines = lines(read.records, mode);
    return filled;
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
