#pragma once

#include "common/EntryBox.h"
#include "contacts/ContactRecord.h"

namespace quillo {

// One of the tracker's 18 field boxes: it applies the field's typing rules (its limit and the
// message for it, the state's capitals, the date's digits, no Enter in a phone box) and keeps out
// characters the contact file cannot hold, typed or pasted.
class ContactFieldBox : public EntryBox {
    Q_OBJECT

public:
    ContactFieldBox(ContactField field, QWidget* parent = nullptr);

    ContactField field() const { return field_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dropUnstorableCharacters(const QString& text);

    ContactField field_;
};

} // namespace quillo
