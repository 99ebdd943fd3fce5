/*
 * Shows a day's caption as plain text and turns a left-button release inside the label into
 * clicked(). setColors remembers the last pair of colour numbers, so a repeated call returns
 * before it reaches ControlColors.
 */
#include "calendar/DayBoxLabel.h"

#include "common/ColorTable.h"
#include "common/ControlColors.h"

#include <QMouseEvent>

namespace quillo {

DayBoxLabel::DayBoxLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void DayBoxLabel::setColors(int backColorNumber, int foreColorNumber) {
    if (backColorNumber == backColor_ && foreColorNumber == foreColor_)
        return;
    backColor_ = backColorNumber;
    foreColor_ = foreColorNumber;
    ControlColors::setBackColor(*this, backColorNumber);
    ControlColors::setForeColor(*this, standardColor(foreColorNumber));
}

void DayBoxLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press on the label that is released outside it gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace quillo
