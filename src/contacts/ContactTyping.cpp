/*
 * Decides what one key press does to a contact field box without touching the box: the caller gets
 * a verdict and carries it out. The checks run in a fixed order and the first refusal ends them,
 * so a full box reports its limit before the character itself is judged.
 */
#include "contacts/ContactTyping.h"

#include "common/TextCodec.h"

#include <array>

namespace quillo {

namespace {

constexpr char16_t kEnter = 13;

bool isPhone(ContactField field) {
    return field == ContactField::OfficePhone || field == ContactField::FaxPhone ||
           field == ContactField::HomePhone || field == ContactField::ModemPhone;
}

bool isPrintable(char16_t key) {
    // Control codes such as Backspace (8) are not printable, so they pass the length check and a
    // full box can still be shortened.
    return key >= 32 && key != 127;
}

} // namespace

int ContactTyping::limit(ContactField field) {
    // In field order; each at most the field's width in the record.
    static constexpr std::array<int, kContactFieldCount> kLimits = {18, 18, 23, 23, 28, 9,  18, 2, 12,
                                                                    12, 12, 12, 12, 23, 23, 23, 8, 23};
    return kLimits[static_cast<std::size_t>(field)];
}

QString ContactTyping::limitMessage(int limit) {
    return QStringLiteral("Sorry, this field is limited to  %1 characters.").arg(limit);
}

ContactTyping::Verdict ContactTyping::keyPress(ContactField field, const QString& text, char16_t key) {
    Verdict verdict;
    verdict.key = key;
    if (key == kEnter && isPhone(field)) {
        verdict.accepted = false;
        return verdict;
    }
    const int n = limit(field);
    // Every character the box shows counts, blanks at its end too: the record has room for no more.
    if (isPrintable(key) && text.size() >= n) {
        verdict.accepted = false;
        verdict.showLimitMessage = true;
        // With a limit of 18, a box holding 20 characters is cut to its first 18; one holding
        // exactly 18 keeps its text.
        if (text.size() > n)
            verdict.cutText = text.left(n);
        return verdict;
    }
    if (field == ContactField::NextDate && key > u'9') {
        verdict.accepted = false;
        return verdict;
    }
    if (isPrintable(key) && !fits(QString(QChar(key)))) {
        verdict.accepted = false;
        verdict.beep = true;
        return verdict;
    }
    if (field == ContactField::StateName) {
        // The beep refuses nothing here: a typed 5 (code 53) sounds and, while there is room,
        // still goes in.
        verdict.beep = key < 64 || key > 122 || (key >= 91 && key <= 96);
        if (key >= u'a' && key <= u'z')
            verdict.key = char16_t(key - u'a' + u'A');
    }
    return verdict;
}

bool ContactTyping::fits(const QString& text) {
    return TextCodec::fitsWindows1252(text);
}

} // namespace quillo
