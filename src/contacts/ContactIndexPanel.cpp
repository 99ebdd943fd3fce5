/*
 * Shows the contact index as a list with a button that switches its order, and reports the chosen
 * contact by record number. FillIndex loads the lines and keeps their record numbers in
 * indexRecords_, row for row with the list. NameList_Click turns the selected row into a number
 * through that list and emits contactChosen. Whatever changes the rows must change both lists
 * together, with the list's signals blocked so that no contact is chosen by accident.
 */
#include "contacts/ContactIndexPanel.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "contacts/ContactFile.h"
#include "platform/Platform.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace quillo {

namespace {
// The caption names the order a click will switch to, not the one in use. Both captions put the
// shortcut on the letter m, so the key stays the same in either mode.
const QString kByCompany = QStringLiteral("List by Co&mpany");
const QString kByName = QStringLiteral("List by Na&me");
const QString kToggleNotSelected = QStringLiteral("an item on the index must be selected for this to work");
} // namespace

ContactIndexPanel::ContactIndexPanel(QWidget* window) : PictureBox(window) {
    setObjectName(QStringLiteral("Picture7"));
    placeByTwips(*this, {7110, 2925, 2355, 3900});
    setBackColor(standardColor(kLightGray));

    bycompany = ControlFactory::button(this, QStringLiteral("bycompany"), {240, 225, 1860, 285}, kByCompany);
    connect(bycompany, &QPushButton::clicked, this, &ContactIndexPanel::bycompany_Click);
    NameList = ControlFactory::make<QListWidget>(this, QStringLiteral("NameList"), {240, 600, 1890, 3150});
    NameList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is one line of one font: the list need not measure thousands of them one by one.
    NameList->setUniformItemSizes(true);
    AccessibleNames::name(NameList, QStringLiteral("Contacts"));
    // Every change of the selection shows the contact, by mouse or arrow keys; a click on the line
    // already selected shows it afresh, as stored.
    connect(NameList, &QListWidget::itemSelectionChanged, this, &ContactIndexPanel::NameList_Click);
    // A click that also changes the selection arrives here twice, and a double click adds another
    // call, so contactChosen may repeat the same number.
    connect(NameList, &QListWidget::itemClicked, this, &ContactIndexPanel::NameList_Click);
    connect(NameList, &QListWidget::itemDoubleClicked, this, &ContactIndexPanel::NameList_Click);
}

ContactIndex::Filled ContactIndexPanel::FillIndex() {
    const ContactIndex::Filled filled = ContactIndex::fill(mode_);
    // Damage is only logged; the lines of the whole records are still listed, and the caller
    // learns of it from the returned outcome.
    if (filled.damaged())
        logFileError(QStringLiteral("Filling the index from ") + ContactFile::kFileName, filled.error);
    // Clearing and refilling would otherwise emit selection changes while indexRecords_ and the
    // rows do not yet match.
    const QSignalBlocker quiet(NameList);
    NameList->clear();
    QStringList texts;
    texts.reserve(filled.lines.size());
    indexRecords_.clear();
    indexRecords_.reserve(filled.lines.size());
    for (const ContactIndex::Line& line : filled.lines) {
        texts << line.text;
        indexRecords_ << line.recordNumber;
    }
    NameList->addItems(texts);
    NameList->setCurrentRow(-1);
    NameList->clearSelection();
    return filled;
}

bool ContactIndexPanel::hasSelection() const {
    return !NameList->selectedItems().isEmpty();
}

void ContactIndexPanel::removeSelectedLine() {
    if (!hasSelection())
        return;
    const QSignalBlocker quiet(NameList);
    // The row must be read before takeItem, since the item has no row once it is out of the list.
    const int row = NameList->row(NameList->selectedItems().front());
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete NameList->takeItem(row);
    // Keeps the later rows matched with their numbers. The numbers themselves are not lowered:
    // with records 1, 2 and 3 listed by number, removing 2 leaves 1 and 3 until FillIndex reads
    // the file again.
    indexRecords_.removeAt(row);
    // Taking out the current line can move the selection to a neighbour, which nobody chose.
    NameList->clearSelection();
}

void ContactIndexPanel::NameList_Click() {
    const QList<QListWidgetItem*> selected = NameList->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = NameList->row(selected.front());
    if (row >= 0 && row < indexRecords_.size())
        emit contactChosen(indexRecords_[row]);
}

void ContactIndexPanel::bycompany_Click() {
    if (!hasSelection()) {
        dialogs().messageBox(kToggleNotSelected);
        return;
    }
    mode_ = mode_ == ContactIndex::Mode::ByName ? ContactIndex::Mode::ByCompany : ContactIndex::Mode::ByName;
    bycompany->setText(mode_ == ContactIndex::Mode::ByName ? kByCompany : kByName);
    // The refill leaves no line selected, so a second switch needs a new selection first.
    FillIndex();
}

} // namespace quillo
