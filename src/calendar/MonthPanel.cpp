/*
 * Builds the calendar's month panel and paints a month into it, with the colours of the day boxes
 * doubling as their state: black text marks a day outside the shown month, a dark blue background
 * the selected one. Painting stores the position it was given, and a click rebuilds the same grid
 * from it to turn a box index into a day number. The month's name is set by separate calls, so
 * painting the boxes leaves it alone.
 */
#include "calendar/MonthPanel.h"

#include "calendar/DayBoxLabel.h"
#include "calendar/MonthGrid.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DateTexts.h"
#include "common/EntryBox.h"

#include <QLabel>

namespace quillo {

MonthPanel::MonthPanel(QWidget* window) : PictureBox(window) {
    setObjectName(QStringLiteral("Picture3"));
    placeByTwips(*this, {120, 120, 3240, 2700});
    setBackColor(standardColor(kLightGray));

    MonthName = ControlFactory::make<EntryBox>(this, QStringLiteral("MonthName"), {120, 90, 3000, 375});
    MonthName->setReadOnly(true);
    MonthName->setFocusPolicy(Qt::NoFocus);
    MonthName->setBackColor(kDarkCyan);
    ControlColors::setForeColor(*MonthName, standardColor(kLightCyan));
    QFont big = MonthName->font();
    big.setPointSize(12);
    MonthName->setFont(big);
    MonthName->setAlignment(Qt::AlignCenter);
    AccessibleNames::name(MonthName, QStringLiteral("Month shown"));

    Label2 = ControlFactory::make<QLabel>(this, QStringLiteral("Label2"), {120, 510, 3045, 240},
                                          QStringLiteral("   S    M     T     W    T      F     S"));

    for (int i = 0; i < kDayBoxes; ++i) {
        daybox[i] = ControlFactory::make<DayBoxLabel>(this, ControlFactory::indexedName("daybox", i),
                                                      {120 + 435 * (i % 7), 780 + 300 * (i / 7), 420, 285});
        daybox[i]->setColors(kDarkCyan, kLightCyan);
        connect(daybox[i], &DayBoxLabel::clicked, this, [this, i] { daybox_Click(i); });
    }
}

void MonthPanel::FillMonthGrid(const CalendarPosition& position) {
    shown_ = position;
    const MonthGrid grid(position.year, position.month);
    // box() checks its index with at(), so kDayBoxes must not exceed MonthGrid::kBoxCount.
    for (int i = 0; i < kDayBoxes; ++i) {
        const MonthGrid::DayBox& box = grid.box(i);
        const bool inMonth = box.part == MonthGrid::MonthPart::Shown;
        daybox[i]->setText(box.caption);
        // The day number alone is not enough: with the 30th selected, a leading box of the month
        // before may also read 30.
        const bool selected = inMonth && box.day == position.selectedDay;
        daybox[i]->setColors(selected ? kDarkBlue : kDarkCyan, inMonth ? kLightCyan : kBlack);
    }
}

void MonthPanel::ClearSelection() {
    for (DayBoxLabel* box : daybox) {
        // Keeps the text colour, since daybox_Click tells the months apart by it. shown_ is left
        // as it was, so painting that position again brings the mark back.
        if (box->backColor() == kDarkBlue)
            box->setColors(kDarkCyan, box->foreColor());
    }
}

void MonthPanel::ShowWorking() {
    MonthName->setText(QStringLiteral("W O R K I N G"));
}

// This is also what replaces the text of ShowWorking once the work is done.
void MonthPanel::showMonthName(const QDate& day) {
    MonthName->setText(DateTexts::monthYear(day));
}

void MonthPanel::daybox_Click(int i) {
    if (daybox[i]->foreColor() == kBlack)
        return; // a day of the previous or next month
    emit dayChosen(MonthGrid(shown_.year, shown_.month).box(i).day);
}

} // namespace quillo
