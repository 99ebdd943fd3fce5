/*
 * Offers the printing choices and turns the buttons into signals; the printing itself is left to
 * the receiver. The panel starts hidden, open() shows it, and Exits_Click hides it again and
 * announces that with closed. A report request carries the number of days read from the box, while
 * the week and month requests carry nothing, since the panel does not know the shown day. An event
 * filter limits what can be typed in the box.
 */
#include "calendar/CalendarPrintPanel.h"

#include "calendar/AppointmentReport.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/EntryBox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quillo {

CalendarPrintPanel::CalendarPrintPanel(QWidget* window) : PictureBox(window) {
    setObjectName(QStringLiteral("PrintPic"));
    placeByTwips(*this, {5940, 720, 3375, 2100});
    setBackColor(standardColor(kLightGray));
    hide();

    Label3 = ControlFactory::make<QLabel>(this, QStringLiteral("Label3"), {120, 90, 3135, 255},
                                          QStringLiteral("PRINTING OPTIONS"));
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = ControlFactory::make<QLabel>(
        this, QStringLiteral("Label4"), {120, 345, 3135, 735},
        QStringLiteral("Input the number of days forward from this day that you wish to print."));
    Label4->setWordWrap(true);
    daysin = ControlFactory::make<EntryBox>(this, QStringLiteral("daysin"), {120, 1125, 735, 315});
    daysin->setBackColor(kBrightWhite);
    // The box starts with a single space, a character the key filter would not let through, and
    // daysAsked gets that space when nothing is typed.
    daysin->setText(QStringLiteral(" "));
    // Sends the box's events through eventFilter below before the box sees them.
    daysin->installEventFilter(this);
    AccessibleNames::label(Label4, daysin);

    const auto button = [](QWidget* on, const char* name, const char* caption, const TwipsRect& place) {
        return ControlFactory::make<QPushButton>(on, QLatin1String(name), place,
                                                 QString::fromLatin1(caption));
    };
    ReportPrints = button(this, "ReportPrints", "Pri&nt as Report", {945, 1110, 1290, 345});
    Exits = button(this, "Exits", "E&xit", {2325, 1110, 930, 345});
    Frame1 = ControlFactory::make<QGroupBox>(this, QStringLiteral("Frame1"), {120, 1500, 3135, 540});
    Frame1->setTitle(QStringLiteral("Print as a Calendar"));
    PrtWeek = button(Frame1, "PrtWeek", "&Week", {240, 195, 1215, 300});
    prtMonh = button(Frame1, "prtMonh", "&Month", {1680, 195, 1215, 300});
    connect(ReportPrints, &QPushButton::clicked, this, &CalendarPrintPanel::ReportPrints_Click);
    connect(Exits, &QPushButton::clicked, this, &CalendarPrintPanel::Exits_Click);
    connect(PrtWeek, &QPushButton::clicked, this, &CalendarPrintPanel::PrtWeek_Click);
    connect(prtMonh, &QPushButton::clicked, this, &CalendarPrintPanel::prtMonh_Click);
}

void CalendarPrintPanel::open() {
    show();
    daysin->setFocus(Qt::OtherFocusReason);
}

void CalendarPrintPanel::ReportPrints_Click() {
    emit reportAsked(AppointmentReport::daysAsked(daysin->text()));
}

// Hides first, so the place is free when closed makes the window show the reminders again. The
// window also calls this after printing, so both ways out end the same.
void CalendarPrintPanel::Exits_Click() {
    hide();
    emit closed();
}

void CalendarPrintPanel::PrtWeek_Click() {
    emit weekAsked();
}

void CalendarPrintPanel::prtMonh_Click() {
    emit monthAsked();
}

bool CalendarPrintPanel::eventFilter(QObject* watched, QEvent* event) {
    // daysin_KeyPress: only "/", the digits and ":" are typed. Keys that type no character (Delete,
    // Backspace, Tab, the arrows, Ctrl+V) do what they do in every box.
    if (watched == daysin && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // A key without text, such as an arrow, gives 0 and so counts as no character.
        const char16_t first = typed.isEmpty() ? 0 : typed.front().unicode();
        // Control codes lie below 32 (Backspace 8, Tab 9, Ctrl+V 22) and Delete is 127, so these
        // pass on to the box.
        const bool character = first >= 32 && first != 127;
        // The codes 47 to 58 run without a gap from "/" through the digits to ":". A "5" (53) goes
        // on to the box; an "A" (65) returns true, which ends the event before the box can insert
        // it.
        if (character && (first < 47 || first > 58))
            return true;
    }
    return PictureBox::eventFilter(watched, event);
}

} // namespace quillo
