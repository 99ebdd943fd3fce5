#pragma once

#include "common/PictureBox.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace quillo {

class EntryBox;

// The calendar's printing options `PrintPic`, shown in the reminders' place: a report of a number
// of days typed in `daysin`, or the week or the month around the shown day as a calendar. Its
// controls are found by their object names ("daysin", "ReportPrints", "PrtWeek" ...).
class CalendarPrintPanel : public PictureBox {
    Q_OBJECT

public:
    explicit CalendarPrintPanel(QWidget* window);

    // Shows the panel with the days box ready for typing.
    void open();

    void ReportPrints_Click();
    void Exits_Click();
    void PrtWeek_Click();
    void prtMonh_Click();

signals:
    void reportAsked(int days);
    void weekAsked();
    void monthAsked();
    // "E&xit": the panel is gone.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label3 = nullptr;            // "PRINTING OPTIONS"
    QLabel* Label4 = nullptr;            // how many days
    EntryBox* daysin = nullptr;          // days to print
    QPushButton* ReportPrints = nullptr; // "Pri&nt as Report"
    QPushButton* Exits = nullptr;        // "E&xit": closes the panel
    QGroupBox* Frame1 = nullptr;         // "Print as a Calendar"
    QPushButton* PrtWeek = nullptr;      // "&Week"
    QPushButton* prtMonh = nullptr;      // "&Month"
};

} // namespace quillo
