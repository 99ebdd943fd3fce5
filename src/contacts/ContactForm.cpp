/*
 * Carries a contact between its fixed-width record and the texts of the form's boxes: fromRecord
 * trims and fills the boxes, toRecord builds a new record from them, and the date alone takes its
 * own route through NextDateText.
 */
#include "contacts/ContactForm.h"

#include "common/TextCodec.h"
#include "contacts/NextDateText.h"

namespace quillo {

namespace {

bool isText(int index) {
    return static_cast<ContactField>(index) != ContactField::NextDate;
}

// Letter by letter, so a letter whose capital the record cannot hold stays as typed.
QString upperCase(QString text) {
    for (QChar& c : text) {
        const QChar upper = c.toUpper();
        // The micro sign's capital is a Greek letter outside Windows-1252, so it stays as typed.
        // One character replaces one, so the length never changes.
        if (TextCodec::fitsWindows1252(QString(upper)))
            c = upper;
    }
    return text;
}

} // namespace

ContactForm ContactForm::fromRecord(const ContactRecord& record) {
    ContactForm form;
    for (int i = 0; i < kContactFieldCount; ++i) {
        if (isText(i))
            form.boxes[i] = record.trimmed(static_cast<ContactField>(i));
    }
    form.box(ContactField::NextDate) = NextDateText::display(record.nextDate);
    // An empty date text leaves shownDate unset, so toRecord then parses whatever the box holds.
    if (!form.box(ContactField::NextDate).isEmpty())
        form.shownDate = ShownDate{form.box(ContactField::NextDate), record.nextDate};
    return form;
}

std::optional<ContactRecord> ContactForm::toRecord(qint32 recNumber) const {
    const QString& dateText = box(ContactField::NextDate);
    // Only the text is compared: a date changed and then typed back exactly still yields the
    // stored day number.
    const std::optional<int> nextDate = shownDate && dateText == shownDate->text
                                            ? std::optional<int>(shownDate->dayNumber)
                                            : NextDateText::toDayNumber(dateText);
    if (!nextDate)
        return std::nullopt;
    ContactRecord record;
    record.recNumber = recNumber;
    for (int i = 0; i < kContactFieldCount; ++i) {
        if (isText(i))
            record.text(static_cast<ContactField>(i)) = boxes[i];
    }
    record.stateName = upperCase(record.stateName);
    record.nextDate = *nextDate;
    return record;
}

} // namespace quillo
