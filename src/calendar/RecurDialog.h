#pragma once

#include "app/ModuleWindow.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quillo {

class EntryBox;

// The recurring-entry dialog `recur`: repeats a dropped slot weekly or every other week for a
// number of months. It is modeless, so the month view may show another day meanwhile; the series
// counts from the day the slot was dropped from.
class RecurDialog : public ModuleWindow<QFrame> {
    Q_OBJECT

public:
    explicit RecurDialog(QWidget* parent = nullptr);

    // The dropped slot: its day, number and text, shown in the display line.
    void setSeries(int fromDay, int slot, const QString& text);

    Load Form_Load() override { return Load::GoOn; }

    void Option1_Click();
    void Option2_Click();
    void Command1_Click(); // "&Done"
    void Command2_Click(); // "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    EntryBox* Text2;       // the dropped text, display only
    QLabel* Label1;        // "Set to recur:"
    QRadioButton* Option1; // "Every Week"
    QRadioButton* Option2; // "Every Other Week"
    QLabel* Label2;        // "For how many months?"
    EntryBox* Text3;       // the number of months
    QPushButton* Command1; // "&Done"
    QPushButton* Command2; // "&Cancel"

    int fromDay_ = 0;
    int slot_ = 0;
    QString text_;
};

} // namespace quillo
