/*
 * Builds the contact form's labels and field boxes from two tables of positions and moves texts
 * between the boxes and a ContactForm. The constructor places each box on one of the five panels
 * and stores it in fields_ under its ContactField value, which is how the other methods reach it.
 * showForm and typedForm are the way in and out, and shownDate_ travels with the texts so that an
 * untouched date keeps its exact day number. Focus and key signals from the boxes drive the
 * colours, the arrow-key chain and the date check.
 */
#include "contacts/ContactFormPanel.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/Frames.h"
#include "common/PictureBox.h"
#include "contacts/ContactFieldBox.h"
#include "contacts/NextDateText.h"
#include "platform/Platform.h"

#include <QLabel>

#include <algorithm>

namespace quillo {

namespace {

struct FieldPlace {
    ContactField field;
    const char* name;
    const char* spoken; // what a screen reader says for it: the label beside it, made whole
    int panel;          // 0 NAME, 1 ADDRESS, 2 PHONE #S, 3 QUICK FACTS, 4 HISTORY
    TwipsRect place;
    double points; // 0: the window's font
};

// Needs one entry for each ContactField. A field left out would keep a null pointer in fields_,
// and showForm, typedForm and emptyBoxes go through every slot without a check. The order of the
// entries does not matter for lookup, since each box is stored by its field value.
constexpr FieldPlace kFields[] = {
    {ContactField::FirstName, "FirstName", "First name", 0, {240, 480, 3105, 375}, 12},
    {ContactField::LastName, "LastName", "Last name", 0, {3600, 480, 3120, 360}, 12},
    {ContactField::TitleName, "TitleName", "Title", 0, {240, 1290, 3060, 300}, 0},
    {ContactField::CompanyName, "CompanyName", "Company", 0, {3600, 1230, 3105, 360}, 9.75},
    {ContactField::StreetName, "StreetName", "Street", 1, {150, 450, 2340, 240}, 0},
    {ContactField::SuiteName, "SuiteName", "P.O. Box, apartment or suite", 1, {2850, 450, 1740, 225}, 0},
    {ContactField::CityName, "CityName", "City", 1, {135, 1035, 2340, 225}, 0},
    {ContactField::StateName, "StateName", "State", 1, {2550, 1035, 375, 225}, 0},
    {ContactField::ZipCode, "ZipCode", "Zip", 1, {3000, 1035, 1560, 225}, 0},
    {ContactField::OfficePhone, "OfficePhone", "Office phone", 2, {300, 360, 1695, 300}, 12},
    {ContactField::FaxPhone, "FaxPhone", "Fax", 2, {720, 750, 1470, 240}, 0},
    {ContactField::HomePhone, "HomePhone", "Home phone", 2, {735, 1080, 1440, 240}, 0},
    {ContactField::ModemPhone, "ModemPhone", "Other phone", 2, {750, 1425, 1425, 240}, 0},
    {ContactField::Fact1, "Fact1", "Quick fact 1", 3, {210, 195, 1965, 225}, 0},
    {ContactField::Fact2, "Fact2", "Quick fact 2", 3, {2400, 195, 2055, 240}, 0},
    {ContactField::Fact3, "Fact3", "Quick fact 3", 3, {4650, 195, 1950, 225}, 0},
    {ContactField::NextDate, "NextDate", "Next contact", 4, {2310, 585, 1155, 300}, 0},
    {ContactField::PurposeName, "PurposeName", "Purpose", 4, {3615, 585, 3060, 300}, 0},
};

// The order the arrow keys move along (NextDate and PurposeName are not on it).
constexpr ContactField kChain[] = {
    ContactField::FirstName,   ContactField::LastName,  ContactField::TitleName, ContactField::CompanyName,
    ContactField::OfficePhone, ContactField::FaxPhone,  ContactField::HomePhone, ContactField::ModemPhone,
    ContactField::StreetName,  ContactField::SuiteName, ContactField::CityName,  ContactField::StateName,
    ContactField::ZipCode,     ContactField::Fact1,     ContactField::Fact2,     ContactField::Fact3,
};

struct LabelPlace {
    int panel;
    TwipsRect place;
    const char* caption;
};

// Panel 3 has no entry here, so the quick facts get no label from this table and only their spoken
// names tell them apart.
constexpr LabelPlace kLabels[] = {
    {0, {240, 240, 1000, 225}, "First "},        {0, {3600, 240, 1000, 225}, "Last "},
    {0, {240, 1050, 1000, 225}, "Title"},        {0, {3600, 990, 1000, 225}, "Company"},
    {1, {150, 225, 1500, 225}, "Street"},        {1, {2850, 225, 1740, 225}, "P.O. Box/Apt/Suite"},
    {1, {135, 810, 1500, 225}, "City"},          {1, {2550, 810, 1500, 225}, "State   Zip"},
    {2, {300, 165, 1000, 195}, "Office "},       {2, {120, 750, 585, 240}, "Fax"},
    {2, {120, 1080, 600, 240}, "Home "},         {2, {120, 1425, 615, 240}, "Other"},
    {4, {2310, 345, 1155, 225}, "Next Contact"}, {4, {3615, 345, 1500, 225}, "Purpose"},
};

} // namespace

ContactFormPanel::ContactFormPanel(QObject* window, const Panels& panels) : QObject(window) {
    setObjectName(QStringLiteral("contactForm"));
    for (const LabelPlace& label : kLabels) {
        auto* made = ControlFactory::make<QLabel>(panels[std::size_t(label.panel)], QString(), label.place,
                                                  QString::fromLatin1(label.caption));
        // In panel 2 only "Office " lies above 360, at 165, so it alone gets the smaller type;
        // "Fax", the next one down, starts at 750. Moving a label of that panel across 360 changes
        // its font too.
        if (label.panel == 2 && label.place.top < 360) {
            QFont small = made->font();
            small.setPointSizeF(7.5);
            made->setFont(small);
        }
    }
    for (const FieldPlace& entry : kFields) {
        auto* box = new ContactFieldBox(entry.field, panels[std::size_t(entry.panel)]);
        box->setObjectName(QLatin1String(entry.name));
        AccessibleNames::name(box, QLatin1String(entry.spoken));
        placeByTwips(*box, entry.place);
        if (entry.points > 0) {
            QFont font = box->font();
            font.setPointSizeF(entry.points);
            box->setFont(font);
        }
        box->setBackColor(kLightGray);
        // The box itself is the context object, so the connection ends with the box the lambda
        // points to.
        connect(box, &EntryBox::gotFocus, box, [box] { box->setBackColor(kLightCyan); });
        connect(box, &EntryBox::lostFocus, box, [box] { box->setBackColor(kLightGray); });
        // The field is captured by value because entry is gone once the loop moves on, while the
        // key handler runs much later.
        connect(box, &EntryBox::keyDown, this,
                [this, field = entry.field](int key) { moveAlongChain(field, key); });
        fields_[std::size_t(entry.field)] = box;
    }
    // Connected after the loop, so on leaving this box the gray colour is set first and the date
    // check runs second. When the check sends the focus back, gotFocus can turn the box cyan
    // again; in the opposite order the gray would come last and cover it.
    connect(fieldBox(ContactField::NextDate), &EntryBox::lostFocus, this,
            &ContactFormPanel::NextDate_LostFocus);

    QWidget* previous = nullptr;
    // Links each box to the one before it, starting with none. The calls must therefore run from
    // first to last, because setTabOrder places the second widget directly after the first.
    auto chainTab = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (ContactField field : kChain)
        chainTab(fieldBox(field));
    // The Tab key follows the arrow chain and then goes on from Fact3 to these two boxes, which
    // the arrow keys never reach.
    chainTab(fieldBox(ContactField::NextDate));
    chainTab(fieldBox(ContactField::PurposeName));
}

void ContactFormPanel::NextDate_LostFocus() {
    // The date check: a date that is refused is not left in the box.
    ContactFieldBox* nextDate = fieldBox(ContactField::NextDate);
    // Tests whether a day number came back, not its value, so a day number of 0 passes as well.
    if (NextDateText::toDayNumber(nextDate->text()))
        return;
    dialogs().messageBox(NextDateText::kRefusedMessage);
    // Cleared only after the message is closed, so the refused text can still be read behind it.
    // shownDate_ stays set, but it no longer matches the emptied box, so saving does not bring the
    // old day number back.
    nextDate->clear();
    nextDate->setFocus(Qt::OtherFocusReason);
}

void ContactFormPanel::showForm(const ContactForm& form) {
    for (int i = 0; i < kContactFieldCount; ++i)
        fields_[std::size_t(i)]->setText(form.boxes[std::size_t(i)]);
    // Text and date must come from the same form: a day number left from another contact could be
    // taken for this one when both show the same two-digit year.
    shownDate_ = form.shownDate;
}

ContactForm ContactFormPanel::typedForm() const {
    ContactForm form;
    for (int i = 0; i < kContactFieldCount; ++i)
        form.boxes[std::size_t(i)] = fields_[std::size_t(i)]->text();
    // Passed on even when the date has been edited; ContactForm::toRecord compares it with the box
    // text and decides whether it still counts.
    form.shownDate = shownDate_;
    return form;
}

void ContactFormPanel::emptyBoxes() {
    for (ContactFieldBox* box : fields_)
        box->clear();
    // Without this, typing the former contact's date text for a new contact would reuse that
    // contact's day number, and with it perhaps its century.
    shownDate_.reset();
}

void ContactFormPanel::focusFirst() {
    fieldBox(ContactField::FirstName)->setFocus(Qt::OtherFocusReason);
}

void ContactFormPanel::frameBoxesOn(PictureBox& panel) const {
    for (ContactFieldBox* box : fields_) {
        // The constructor makes each box a child of its panel, so the parent tells which boxes
        // belong here, and a panel without boxes draws nothing.
        if (box->parentWidget() == &panel)
            FrameControl(*box, panel, kSingleRing);
    }
}

void ContactFormPanel::moveAlongChain(ContactField from, int key) {
    if (key != Qt::Key_Down && key != Qt::Key_Up)
        return;
    // For NextDate and PurposeName the search reaches the end, so Up and Down do nothing there.
    const auto* at = std::find(std::begin(kChain), std::end(kChain), from);
    if (at == std::end(kChain))
        return;
    // The chain does not wrap. Down in CompanyName goes to OfficePhone and Up leads back, while
    // Down in Fact3 and Up in FirstName leave the focus where it is.
    if (key == Qt::Key_Down && at + 1 != std::end(kChain))
        fieldBox(*(at + 1))->setFocus(Qt::TabFocusReason);
    else if (key == Qt::Key_Up && at != std::begin(kChain))
        fieldBox(*(at - 1))->setFocus(Qt::BacktabFocusReason);
}

} // namespace quillo
