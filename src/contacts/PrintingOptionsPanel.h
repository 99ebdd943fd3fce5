#pragma once

#include "common/PictureBox.h"

#include <functional>

class QLabel;
class QPushButton;

namespace quillo {

// The tracker's "PRINTING OPTIONS" panel `TrackPic`: the report, the phone book, all labels and
// this contact's label, each printed from contact.DAT in record order; every button but the
// label of a contact not chosen closes the panel.
class PrintingOptionsPanel : public PictureBox {
    Q_OBJECT

public:
    // shownRecord: the record number of the contact the tracker shows, 0 when no index line is
    // selected.
    PrintingOptionsPanel(QWidget* parent, std::function<int()> shownRecord);

    void drawFrame();

    void PrintRep_Click();
    void PrintBook_Click();
    void PrintAllLabels_Click();
    void PrintThisLabel_Click();
    void PrintExits_Click();

signals:
    void closed(); // the panel went: the tracker shows what it covered and focuses the first name

private:
    std::function<int()> shownRecord_;
    QLabel* Label12 = nullptr;        // "PRINTING OPTIONS"
    QPushButton* PrintRep = nullptr;  // "Pr&int as Report"
    QPushButton* PrintBook = nullptr; // "Print Phone Boo&k"
    QPushButton* PrintAllLabels = nullptr;
    QPushButton* PrintThisLabel = nullptr;
    QPushButton* PrintExits = nullptr; // "E&xit"
};

} // namespace quillo
