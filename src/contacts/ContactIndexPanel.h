#pragma once

#include "common/PictureBox.h"
#include "contacts/ContactIndex.h"

#include <QList>

class QListWidget;
class QPushButton;

namespace quillo {

// The tracker's INDEX panel `Picture7`: every contact by name or by company, one line each, and the
// button that switches between the two. Choosing a line (by mouse or arrow keys, or a click on the
// line already chosen) asks the window to show that contact. Its controls are found by their object
// names ("NameList", "bycompany").
class ContactIndexPanel : public PictureBox {
    Q_OBJECT

public:
    explicit ContactIndexPanel(QWidget* window);

    // Fills the list from contact.DAT in the current mode, no line selected; says how the read went.
    ContactIndex::Filled FillIndex();
    ContactIndex::Mode mode() const { return mode_; }
    bool hasSelection() const;
    // Takes the selected line out of the list at once, before the file is rewritten.
    void removeSelectedLine();

    void NameList_Click();
    void bycompany_Click();

signals:
    // The contact of the chosen line, by its record number.
    void contactChosen(int recordNumber);

private:
    QListWidget* NameList = nullptr;  // the index
    QPushButton* bycompany = nullptr; // the index mode toggle
    ContactIndex::Mode mode_ = ContactIndex::Mode::ByName;
    QList<int> indexRecords_; // the record number of each line, by row
};

} // namespace quillo
