#pragma once

#include "contacts/ContactRecord.h"

#include <QString>

#include <optional>

namespace quillo {

// What a key typed into one of the tracker's field boxes does.
class ContactTyping {
public:
    // Characters a box takes at most (typing beyond is refused with limitMessage).
    static int limit(ContactField field);
    // "Sorry, this field is limited to  18 characters."
    static QString limitMessage(int limit);

    struct Verdict {
        bool accepted = true;           // the key reaches the box
        char16_t key = 0;               // the key as it reaches the box
        bool beep = false;              // sounded whether or not the key is taken
        bool showLimitMessage = false;  // with limitMessage(limit(field))
        std::optional<QString> cutText; // the box's new text when it held more than the limit
    };
    // A key press in a field box that holds text. key is the character code the key types
    // (8 for Backspace, 13 for Enter, 0 for none).
    static Verdict keyPress(ContactField field, const QString& text, char16_t key);

    // A box holds only characters the record's code page has, so what is shown is what is stored.
    static bool fits(const QString& text);
};

} // namespace quillo
