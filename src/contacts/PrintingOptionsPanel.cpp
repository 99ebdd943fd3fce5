/*
 * Offers the contact print jobs as a column of buttons and closes itself after any of them. The
 * report, phone book and all-labels jobs read the whole contact file at the click, while the
 * single label asks the owner, through a callback, which record is shown. Every handler ends in
 * the exit handler, which hides the panel and signals the owner, so a job that printed nothing
 * closes it too.
 */
#include "contacts/PrintingOptionsPanel.h"

#include "common/ColorTable.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactPrintout.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QPushButton>

namespace quillo {

namespace {

const QString kNotSelected = QStringLiteral("Index item to be printed is not selected.");

// A damaged file still prints its whole records; the reason goes to the log.
QList<ContactRecord> contactsToPrint() {
    const ContactFile::Records read = ContactFile::readAll();
    // Only a damaged read is logged here; after any other outcome the records returned, even none,
    // go to the printout as they are.
    if (read.damaged())
        logFileError(QStringLiteral("Reading contacts to print from ") + ContactFile::kFileName, read.error);
    return read.records;
}

} // namespace

// The callback is kept and called at the click, not now, so it sees the contact shown at that
// moment. It must be callable, and whatever it refers to must outlive the panel's use.
PrintingOptionsPanel::PrintingOptionsPanel(QWidget* parent, std::function<int()> shownRecord)
    : PictureBox(parent), shownRecord_(std::move(shownRecord)) {
    setObjectName(QStringLiteral("TrackPic"));
    setBackColor(standardColor(kLightGray));
    Label12 = ControlFactory::make<QLabel>(this, QStringLiteral("Label12"), {225, 135, 1935, 300},
                                           QStringLiteral("PRINTING OPTIONS"));
    Label12->setAlignment(Qt::AlignCenter);
    auto button = [this](const char* name, const TwipsRect& place, const char* caption,
                         void (PrintingOptionsPanel::*onClick)()) {
        auto* made =
            ControlFactory::make<QPushButton>(this, QLatin1String(name), place, QString::fromLatin1(caption));
        // Keeps Enter pressed elsewhere in a dialog from triggering a print button as the dialog's
        // default.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, onClick);
        return made;
    };
    PrintRep =
        button("PrintRep", {225, 510, 1935, 435}, "Pr&int as Report", &PrintingOptionsPanel::PrintRep_Click);
    PrintBook = button("PrintBook", {225, 915, 1935, 420}, "Print Phone Boo&k",
                       &PrintingOptionsPanel::PrintBook_Click);
    PrintAllLabels = button("PrintAllLabels", {225, 1320, 1935, 405}, "Print ALL Lab&els",
                            &PrintingOptionsPanel::PrintAllLabels_Click);
    PrintThisLabel = button("PrintThisLabel", {225, 1710, 1935, 405}, "Print THIS &Label",
                            &PrintingOptionsPanel::PrintThisLabel_Click);
    PrintExits =
        button("PrintExits", {225, 2100, 1935, 390}, "E&xit", &PrintingOptionsPanel::PrintExits_Click);
}

void PrintingOptionsPanel::drawFrame() {
    PersistentDrawing persistent(*this);
    SinkBox(*this, kSingleRing);
}

void PrintingOptionsPanel::PrintRep_Click() {
    {
        // The inner block ends the guard's life before the panel is hidden and its owner is told;
        // the other print handlers keep the same order.
        HourglassGuard hourglass;
        ContactPrintout::report(printer(), contactsToPrint());
    }
    PrintExits_Click();
}

void PrintingOptionsPanel::PrintBook_Click() {
    {
        HourglassGuard hourglass;
        ContactPrintout::phoneBook(printer(), contactsToPrint());
    }
    PrintExits_Click();
}

void PrintingOptionsPanel::PrintAllLabels_Click() {
    {
        HourglassGuard hourglass;
        ContactPrintout::allLabels(printer(), contactsToPrint());
    }
    PrintExits_Click();
}

void PrintingOptionsPanel::PrintThisLabel_Click() {
    // A number of 0 or less means no contact is selected. The message box comes up in the branch
    // without the hourglass guard.
    const int shown = shownRecord_();
    if (shown <= 0) {
        dialogs().messageBox(kNotSelected);
    } else {
        HourglassGuard hourglass;
        // The label is printed from the record as read from the file, not from text in the boxes,
        // so edits not yet saved do not appear on it.
        const ContactFile::Record read = ContactFile::read(shown);
        if (read.status)
            ContactPrintout::thisLabel(printer(), read.record);
        else
            logFileError(QStringLiteral("Reading the contact to print from ") + ContactFile::kFileName,
                         read.status.error);
    }
    PrintExits_Click();
}

void PrintingOptionsPanel::PrintExits_Click() {
    hide();
    // Emitted after hiding, so the panel is already out of view when directly connected slots run.
    emit closed();
}

} // namespace quillo
