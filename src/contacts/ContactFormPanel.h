#pragma once

#include "contacts/ContactForm.h"
#include "contacts/ContactRecord.h"

#include <QObject>

#include <array>
#include <optional>

class QWidget;

namespace quillo {

class ContactFieldBox;
class PictureBox;

// The tracker's form: the 18 boxes of a contact and their labels, spread over the window's NAME,
// ADDRESS, PHONE #S, QUICK FACTS and HISTORY panels, with the arrow keys' chain through them and
// the check of the next-contact date. Its boxes are found by their object names ("FirstName",
// "NextDate" ...).
class ContactFormPanel : public QObject {
    Q_OBJECT

public:
    // The panels in the order NAME, ADDRESS, PHONE #S, QUICK FACTS, HISTORY.
    using Panels = std::array<PictureBox*, 5>;
    ContactFormPanel(QObject* window, const Panels& panels);

    ContactFieldBox* fieldBox(ContactField field) const { return fields_[std::size_t(field)]; }
    void showForm(const ContactForm& form);
    // The boxes' texts, with the date they were filled with while they still show a contact.
    ContactForm typedForm() const;
    void emptyBoxes();
    void focusFirst();
    // The frames of the boxes that sit on `panel`, drawn into its persistent image.
    void frameBoxesOn(PictureBox& panel) const;

private:
    void moveAlongChain(ContactField from, int key);
    void NextDate_LostFocus();

    std::array<ContactFieldBox*, kContactFieldCount> fields_{}; // the 18 field boxes
    std::optional<ContactForm::ShownDate> shownDate_;           // the date the boxes were filled with
};

} // namespace quillo
