/*
 * Takes the month from the first two characters and the day from the last two, once trailing
 * blanks and line ends are dropped; what stands between them is not examined.
 */
#include "projects/Deadline.h"

#include "common/TextValue.h"

namespace quillo {

const QString Deadline::kFormatMessage =
    QStringLiteral("Deadline entry must be in the format - mm - dd.     For example, January 4th would be "
                   "written as 01-04.");

namespace {

QStringView withoutTrailingSpace(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r' ||
                       text[end - 1] == u'\n'))
        --end;
    return QStringView(text).left(end);
}

} // namespace

int Deadline::month(const QString& text) {
    return TextValue::wholeValue(withoutTrailingSpace(text).left(2));
}

int Deadline::day(const QString& text) {
    return TextValue::wholeValue(withoutTrailingSpace(text).right(2));
}

// Empty text passes, as no deadline has to be given. For "01-04" the parts read are "01" and "04";
// the day's range is the same for every month.
bool Deadline::isAccepted(const QString& text) {
    if (text.isEmpty())
        return true;
    const int d = day(text);
    const int m = month(text);
    return d >= 1 && d <= 31 && m >= 0 && m <= 12;
}

} // namespace quillo
