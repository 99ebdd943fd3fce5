#pragma once

#include "contacts/ContactRecord.h"

#include <QString>

namespace quillo {

// A contact's name and address as "T&o Clipboard" hands it to a word processor.
class AddressBlock {
public:
    // Four lines, each ended by CR LF: the name, the company, the street and suite, and the city,
    // state and zip. A field taken as stored keeps its padding.
    static QString text(const ContactRecord& contact);
};

} // namespace quillo
