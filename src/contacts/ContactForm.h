#pragma once

#include "contacts/ContactRecord.h"

#include <QString>

#include <array>
#include <optional>

namespace quillo {

// The texts of the tracker's 18 field boxes, indexed by ContactField, and how a record is shown in
// them and built from them.
class ContactForm {
public:
    std::array<QString, kContactFieldCount> boxes;
    // The "Next Contact" date the boxes were filled with. While the box still shows its text, the
    // record keeps this day number: two digits cannot tell 1950 from 2050.
    struct ShownDate {
        QString text;
        qint32 dayNumber = 0;
    };
    std::optional<ShownDate> shownDate;

    QString& box(ContactField field) { return boxes[static_cast<std::size_t>(field)]; }
    const QString& box(ContactField field) const { return boxes[static_cast<std::size_t>(field)]; }

    // The 17 texts without their padding and the next contact as "mm/dd/yy" or empty.
    static ContactForm fromRecord(const ContactRecord& record);
    // The record the boxes describe (each text padded again to its width), the state in upper case;
    // nullopt when the "Next Contact" text is refused.
    std::optional<ContactRecord> toRecord(qint32 recNumber = 0) const;
};

} // namespace quillo
