/*
 * Runs the Contact Tracker window: the form of boxes, the index of names, the history panels and
 * the buttons that tie them to the contact and history files. The constructor builds the widgets;
 * Form_Load then makes sure the contact file exists and fills the index. Choosing a line of the
 * index runs showContact, which reads the record and remembers its number and stored name; the
 * handlers for update, delete, history and clipboard find their contact through selectedContact
 * and shownKey. Writes to the contact file share one pattern: write, report through reportWrite,
 * then refill the index.
 */
#include "contacts/ContactTrackerWindow.h"

#include "app/Globals.h"
#include "app/ModuleLinks.h"
#include "common/AccessibleNames.h"
#include "common/BackupQuestion.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"
#include "common/TabMovesFocus.h"
#include "common/Twips.h"
#include "contacts/AddHistoryPanel.h"
#include "contacts/AddressBlock.h"
#include "contacts/ContactFieldBox.h"
#include "contacts/ContactForm.h"
#include "contacts/ContactFormPanel.h"
#include "contacts/ContactIndexPanel.h"
#include "contacts/ContactPrintout.h"
#include "contacts/ContactTrackerHelp.h"
#include "contacts/HistoryFile.h"
#include "contacts/HistoryTexts.h"
#include "contacts/NextDateText.h"
#include "contacts/PrintingOptionsPanel.h"
#include "platform/HourglassGuard.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace quillo {

namespace {

const QString kUpdateNotSelected = QStringLiteral("Index name to update has not been selected.");
const QString kDeleteNotSelected = QStringLiteral("Index item to be deleted is not selected.");
const QString kAddHistoryNotSelected =
    QStringLiteral("To ADD HISTORY the record name must be highlighted in the index list on the right.");
// Shared by viewhistory_Click, PrintHistory_Click and Strategizer_Click, so a change of wording
// shows at three buttons.
const QString kViewHistoryNotSelected =
    QStringLiteral("To VIEW HISTORY the record name must be highlighted in the index list on the right.");
const QString kClearNotSelected =
    QStringLiteral("Contact whose history is to be deleted is not selected in the index.");
const QString kClipNotSelected = QStringLiteral("Index name must be highlighted");
const QString kClearQuestion =
    QStringLiteral(" This will clear all the entries in this contact's history. Proceed?");

// A name with no picture in the resources gives a null pixmap and no error.
QPixmap icon(const QString& name) {
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}

QPushButton* button(QWidget* parent, const QString& name, const TwipsRect& place, const QString& caption) {
    auto* made = ControlFactory::make<QPushButton>(parent, name, place, caption);
    // In a dialog an auto-default button would take the Enter key typed in another control.
    made->setAutoDefault(false);
    return made;
}

} // namespace

// buildPanels must run first, because the buttons and icons are placed on Picture1 and Picture8.
ContactTrackerWindow::ContactTrackerWindow(QWidget* parent) : ModuleWindow(parent) {
    setObjectName(QStringLiteral("TRacker"));
    setWindowTitle(QStringLiteral("Contact Tracker"));
    setWindowIcon(icon(QStringLiteral("quillo")));
    ControlColors::setBackColor(*this, kLightGray);
    setMinimumSize(twipsToPixels(9600), twipsToPixels(6900));
    buildPanels();
    buildButtons();
    buildIcons();
}

void ContactTrackerWindow::buildPanels() {
    auto panel = [this](const char* name, const TwipsRect& place) {
        auto* made = ControlFactory::make<PictureBox>(this, QLatin1String(name), place);
        made->setBackColor(standardColor(kLightGray));
        return made;
    };
    Picture3 = panel("Picture3", {75, 105, 6900, 1785});
    Picture4 = panel("Picture4", {60, 2025, 4680, 1380});
    Picture5 = panel("Picture5", {7125, 120, 2340, 1770});
    Picture6 = panel("Picture6", {75, 3495, 6885, 585});
    Picture1 = panel("Picture1", {75, 4170, 6885, 2655});
    Picture8 = panel("Picture8", {7110, 2160, 2370, 660});

    // Lies over Picture6 and Picture1: it starts at 3465 twips from the top, just above Picture6
    // at 3495, and ends at 6810, near the lower edge of Picture1 at 6825. That is why
    // addhistory_Click hides those two while it is open.
    historypic = new AddHistoryPanel(this);
    placeByTwips(*historypic, 60, 3465, 6885, 3345);
    historypic->hide();
    connect(historypic, &AddHistoryPanel::saveAndExit, this, &ContactTrackerWindow::exitss_Click);

    // The panel gets a function and not a number, so it can ask for the selected contact at the
    // moment it needs one; the selection may change after this line.
    TrackPic = new PrintingOptionsPanel(this, [this] { return selectedContact(); });
    placeByTwips(*TrackPic, 7095, 135, 2385, 2655);
    TrackPic->hide();
    // Undoes what PrintLabel_Click did to the two panels beneath. Without it the phone boxes and
    // the module icons would stay hidden.
    connect(TrackPic, &PrintingOptionsPanel::closed, this, [this] {
        Picture5->show();
        Picture8->show();
        fieldBox(ContactField::FirstName)->setFocus(Qt::OtherFocusReason);
    });

    histView =
        ControlFactory::make<QPlainTextEdit>(Picture1, QStringLiteral("histView"), {195, 990, 6540, 1560});
    histView->setFrameShape(QFrame::NoFrame);
    histView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    histView->setLineWrapMode(QPlainTextEdit::NoWrap);
    AccessibleNames::name(histView, QStringLiteral("Contact history"));
    TabMovesFocus::install(histView,
                           TabMovesFocus::CtrlTab::DoesNothing); // the shown history is not saved from here

    // Made after the history box, so that Tab reaches the index after the history.
    Picture7 = new ContactIndexPanel(this);
    // This connection keeps the remembered contact in step with the index; selectedContact depends
    // on it.
    connect(Picture7, &ContactIndexPanel::contactChosen, this, &ContactTrackerWindow::showContact);

    // Comes last because it takes the five finished panels that carry boxes or the history.
    form_ = new ContactFormPanel(this, {Picture3, Picture4, Picture5, Picture6, Picture1});
}

void ContactTrackerWindow::buildButtons() {
    struct ButtonPlace {
        QWidget* on;
        const char* name;
        TwipsRect place;
        const char* caption;
        void (ContactTrackerWindow::*onClick)();
    };
    using W = ContactTrackerWindow;
    // The letter after & is the Alt key of the button, and no two rows share one; with a shared
    // letter Qt would only move the focus and press nothing. Neighbours in the main block overlap
    // by 15 twips: Add New ends at 4845 + 915 = 5760, and Del. starts at 5745.
    const ButtonPlace buttons[] = {
        {this, "AddButton", {4845, 2115, 915, 450}, "&Add New", &W::AddButton_Click},
        {this, "DeleteButton", {5745, 2115, 615, 450}, "D&el.", &W::DeleteButton_Click},
        {this, "helps", {6345, 2115, 615, 300}, "&Help", &W::helps_Click},
        {this, "ToCal", {6345, 2400, 615, 300}, "&Cal.", &W::ToCal_Click},
        {this, "savea", {4845, 2550, 915, 450}, "&Update", &W::savea_Click},
        {this, "SaveButton", {5745, 2550, 615, 450}, "&Blank", &W::SaveButton_Click},
        {this, "PrintLabel", {6345, 2685, 615, 315}, "&Print ", &W::PrintLabel_Click},
        {this, "Strategizer", {4845, 2985, 915, 435}, "S&trategy", &W::Strategizer_Click},
        {this, "ToClip", {5745, 2985, 1215, 435}, "T&o Clipboard", &W::ToClip_Click},
        {Picture1, "viewhistory", {660, 225, 885, 300}, "&View Hist.", &W::viewhistory_Click},
        {Picture1, "PrintHistory", {1575, 225, 690, 300}, "P&rint", &W::PrintHistory_Click},
        {Picture1, "addhistory", {660, 585, 885, 300}, "A&dd Hist.", &W::addhistory_Click},
        {Picture1, "Command3", {1575, 585, 690, 300}, "C&lear", &W::Command3_Click},
        {Picture8, "Command1", {60, 90, 615, 480}, "Da&y ", &W::Command1_Click},
    };
    for (const ButtonPlace& entry : buttons)
        connect(button(entry.on, QLatin1String(entry.name), entry.place, QString::fromLatin1(entry.caption)),
                &QPushButton::clicked, this, entry.onClick);
}

void ContactTrackerWindow::buildIcons() {
    const auto makeIcon = [this](QWidget* on, const char* name, ModuleLink link, const TwipsRect& place,
                                 void (ContactTrackerWindow::*onClick)()) {
        PictureBox* made = ModuleLinks::makeIcon(on, this, QLatin1String(name), link, place);
        connect(made, &PictureBox::clicked, this, onClick);
        return made;
    };
    ToApCal = makeIcon(Picture8, "ToApCal", ModuleLink::Calendar, {720, 90, 495, 480},
                       &ContactTrackerWindow::ToApCal_Click);
    ToProjPlan = makeIcon(Picture8, "ToProjPlan", ModuleLink::ProjectPlanner, {1260, 90, 495, 480},
                          &ContactTrackerWindow::ToProjPlan_Click);
    ToReminder = makeIcon(Picture8, "ToReminder", ModuleLink::QuickNotes, {1800, 90, 540, 510},
                          &ContactTrackerWindow::ToReminder_Click);
    // Sits on Picture1, unlike the other three icons, so it disappears with that panel while a
    // history entry is being written.
    ToCalls = makeIcon(Picture1, "ToCalls", ModuleLink::TodayCalls, {105, 225, 525, 510},
                       &ContactTrackerWindow::ToCalls_Click);
}

// A failure here does not keep the window from opening: both steps only set a flag, the index is
// filled even if the file could not be made, and the result is GoOn either way.
ContactTrackerWindow::Load ContactTrackerWindow::Form_Load() {
    HourglassGuard hourglass;
    bool failed = false;
    if (const FileResult opened = ContactFile::ensureExists(); !opened) {
        logFileError(QStringLiteral("Opening ") + ContactFile::kFileName, opened.error);
        failed = true;
    }
    const ContactIndex::Filled filled = Picture7->FillIndex();
    if (filled.damaged())
        failed = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    drawDecoration();
    form_->focusFirst();
    // One message covers both failures, and it is handed over to be shown after loading, so that
    // no message box holds up Form_Load.
    if (failed)
        WindowRegistry::showAfterLoad(*this, [] { ShowLoadError(); });
    return Load::GoOn;
}

void ContactTrackerWindow::drawDecoration() {
    const QColor blue(0, 0, 255);
    historypic->drawFrames();
    const std::pair<PictureBox*, const char*> captions[] = {
        {Picture1, "HISTORY"},  {static_cast<PictureBox*>(Picture7), "INDEX"},
        {Picture3, "NAME"},     {Picture4, "ADDRESS"},
        {Picture5, "PHONE #S"}, {Picture6, "QUICK FACTS"},
    };
    for (const auto& [panel, caption] : captions) {
        // Lives until the end of this pass of the loop, so the caption frame, the box frames and
        // the ring around the history are all drawn while it is in force.
        PersistentDrawing persistent(*panel);
        FrameWithCaption(*panel, QLatin1String(caption), kAlignCentre, blue, kInsetEffect);
        form_->frameBoxesOn(*panel);
        if (panel == Picture1)
            FrameControl(*histView, *panel, kSingleRing);
    }
    TrackPic->drawFrame();
}

ContactFieldBox* ContactTrackerWindow::fieldBox(ContactField field) const {
    return form_->fieldBox(field);
}

ContactIndex::Mode ContactTrackerWindow::indexMode() const {
    return Picture7->mode();
}

// Returns 0 both when no line is selected and when the last contact could not be read, so the
// handlers need only the one test for <= 0. Call it before anything that may change the index.
int ContactTrackerWindow::selectedContact() const {
    return Picture7->hasSelection() ? shownRecord_ : 0;
}

void ContactTrackerWindow::showContact(int recordNumber) {
    // Cleared before the read, so that a failed read does not leave the previous contact's history
    // or date on screen.
    histView->clear();
    fieldBox(ContactField::NextDate)->clear();
    const ContactFile::Record read = ContactFile::read(recordNumber);
    if (!read.status) {
        logFileError(QStringLiteral("Reading a contact from ") + ContactFile::kFileName, read.status.error);
        // With 0 remembered, Update, Del. and the history buttons refuse to work, although a line
        // of the index may still be selected.
        shownRecord_ = 0;
        ShowLoadError();
        return;
    }
    shownRecord_ = recordNumber;
    // The names are kept as read, apart from the boxes. The history key is made from them, so a
    // name being retyped but not yet saved does not lead to another person's history.
    shownFirstName_ = read.record.firstName;
    shownLastName_ = read.record.lastName;
    form_->showForm(ContactForm::fromRecord(read.record));
}

QString ContactTrackerWindow::shownKey() const {
    return HistoryFile::keyFor(shownFirstName_, shownLastName_);
}

// The two reports are independent: a write can succeed and still have set a damaged file aside, in
// which case the user sees the first message and the result is true. Only a failed status gives
// false, and callers then skip their follow-up steps.
bool ContactTrackerWindow::reportWrite(const QString& what, const ContactFile::Written& written) {
    if (!written.setAsideAs.isEmpty())
        ShowKeptAside(ContactFile::kFileName, written.setAsideAs,
                      QStringLiteral("the contacts that could be read are saved"), windowTitle());
    if (!written.status) {
        logFileError(what, written.status.error);
        ShowSaveError(written.status);
        return false;
    }
    return true;
}

void ContactTrackerWindow::AddButton_Click() {
    ContactFieldBox* first = fieldBox(ContactField::FirstName);
    // Only two empty boxes stop the add; a blank typed into one is a name (an import, unlike the
    // user, is held to ContactRecord::hasName).
    if (first->text().isEmpty() && fieldBox(ContactField::LastName)->text().isEmpty()) {
        first->setFocus(Qt::OtherFocusReason);
        return;
    }
    // No record comes back when the Next Contact date is refused; the focus then goes to that box
    // and the other boxes keep what was typed.
    const std::optional<ContactRecord> record = form_->typedForm().toRecord();
    if (!record) {
        dialogs().messageBox(NextDateText::kRefusedMessage);
        fieldBox(ContactField::NextDate)->setFocus(Qt::OtherFocusReason);
        return;
    }
    ContactFile::Written written;
    {
        // The inner block ends the hourglass before reportWrite can open a message box. The other
        // handlers that write or read files use the same kind of block.
        HourglassGuard hourglass;
        written = ContactFile::add(*record);
    }
    // Leaves before the boxes are emptied, so after a failed write the typed contact is still
    // there to be added again.
    if (!reportWrite(QStringLiteral("Adding a contact to ") + ContactFile::kFileName, written))
        return;
    Picture7->FillIndex();
    form_->emptyBoxes();
    first->setFocus(Qt::OtherFocusReason);
}

void ContactTrackerWindow::savea_Click() {
    const int shown = selectedContact();
    if (shown <= 0) {
        dialogs().messageBox(kUpdateNotSelected);
        return;
    }
    // Unlike Add New, this passes the number of the shown record, so the typed data replaces that
    // record and does not become a new one.
    const std::optional<ContactRecord> record = form_->typedForm().toRecord(shown);
    if (!record) {
        dialogs().messageBox(NextDateText::kRefusedMessage);
        fieldBox(ContactField::NextDate)->setFocus(Qt::OtherFocusReason);
        return;
    }
    ContactFile::Written written;
    {
        HourglassGuard hourglass;
        written = ContactFile::update(shown, *record);
    }
    if (!reportWrite(QStringLiteral("Updating record %1 of ").arg(shown) + ContactFile::kFileName, written))
        return;
    Picture7->FillIndex();
}

// Belongs to the button captioned Blank and writes nothing to a file; saving changes is the work
// of savea_Click. The focus is set again after the refill, so the cursor ends in the first name
// whether or not a line was selected.
void ContactTrackerWindow::SaveButton_Click() {
    form_->emptyBoxes();
    fieldBox(ContactField::FirstName)->setFocus(Qt::OtherFocusReason);
    if (Picture7->hasSelection()) {
        Picture7->FillIndex();
        fieldBox(ContactField::FirstName)->setFocus(Qt::OtherFocusReason);
    }
}

// Nothing is touched until the user has said Yes and the backup step has agreed. The key comes
// from the caller, because after a deletion the index may no longer show the contact it belongs
// to.
void ContactTrackerWindow::askAndClearHistory(const QString& key) {
    if (dialogs().messageBox(kClearQuestion, {}, MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    if (!keepBackupOrAsk(backups_, HistoryFile::kFileName))
        return;
    HistoryFile::Cleared cleared;
    {
        HourglassGuard hourglass;
        cleared = HistoryFile::clear(key);
    }
    // Runs whether or not the clearing worked, so each backup step that was begun is also ended.
    backups_.afterStep(HistoryFile::kFileName);
    if (!cleared.status) {
        logFileError(QStringLiteral("Clearing a history in ") + HistoryFile::kFileName, cleared.status.error);
        ShowLoadError();
        ShowSaveError(cleared.status);
    }
}

void ContactTrackerWindow::DeleteButton_Click() {
    const int shown = selectedContact();
    if (shown <= 0) {
        dialogs().messageBox(kDeleteNotSelected);
        return;
    }
    // The record goes at once, with no question of its own: only a copy that cannot be kept asks.
    if (!keepBackupOrAsk(backups_, ContactFile::kFileName))
        return;
    // Taken before the line leaves the index, so that the question further down concerns the
    // deleted contact whatever is shown by then.
    const QString key = shownKey();
    ContactFile::Written written;
    {
        HourglassGuard hourglass;
        // The line goes before the file is written; if the write fails, the refill below builds
        // the index from the file again.
        Picture7->removeSelectedLine();
        written = ContactFile::remove(shown);
    }
    backups_.afterStep(ContactFile::kFileName);
    if (!reportWrite(QStringLiteral("Deleting record %1 of ").arg(shown) + ContactFile::kFileName, written)) {
        Picture7->FillIndex();
        return;
    }
    // Asked only once the record is gone. Answering No keeps the history entries but does not
    // bring the contact back.
    askAndClearHistory(key);
    Picture7->FillIndex();
    fieldBox(ContactField::FirstName)->setFocus(Qt::OtherFocusReason);
    histView->clear();
}

void ContactTrackerWindow::addhistory_Click() {
    if (selectedContact() <= 0) {
        dialogs().messageBox(kAddHistoryNotSelected);
        return;
    }
    Picture6->hide();
    Picture1->hide();
    historypic->show();
    historypic->raise();
    // Fixed when the panel opens: exitss_Click files the entry under this key even if another
    // contact is chosen in the meantime.
    historyKey_ = shownKey();
    // A first name as stored is padded to 20 characters. Without the trimming, "Ann" would be
    // followed by 18 blanks before the last name and not by one.
    historypic->open(ContactRecord::withoutTrailingSpaces(shownFirstName_) + QLatin1Char(' ') +
                         shownLastName_,
                     clock().now());
}

void ContactTrackerWindow::exitss_Click() {
    Picture6->show();
    Picture1->show();
    historypic->hide();
    const QString entry = historypic->entry();
    // An empty entry means there is nothing to save, so the button then only closes the panel.
    if (entry.isEmpty())
        return;
    // The time is taken again here, so the entry is filed with the moment of saving and not with
    // the moment the panel was opened.
    const FileResult appended = HistoryFile::append(historyKey_, entry, clock().now());
    if (!appended) {
        logFileError(QStringLiteral("Appending to ") + HistoryFile::kFileName, appended.error);
        ShowSaveError(appended);
    }
}

// Returns no value only when the file cannot be read. A contact without entries gives an empty
// list, which callers still treat as success, since their test asks whether there is a list and
// not whether it has entries. A partly damaged file gives the entries that could be read.
std::optional<QList<HistoryEntry>> ContactTrackerWindow::readHistory(const QString& key) {
    HistoryFile::Entries read;
    {
        HourglassGuard hourglass;
        read = HistoryFile::historyOf(key);
    }
    if (read.unreadable()) {
        logFileError(QStringLiteral("Reading ") + HistoryFile::kFileName, read.error);
        ShowLoadError();
        return std::nullopt;
    }
    // Lines that are no whole entry belong to no contact; the user hears of them once, not at
    // every look at a history.
    if (read.damaged() && !toldOfUnreadHistory_) {
        toldOfUnreadHistory_ = true;
        logFileError(QStringLiteral("Reading ") + HistoryFile::kFileName, read.error);
        dialogs().messageBox(HistoryTexts::leftOutMessage(read.unreadLines), QStringLiteral("QUILLO"));
    }
    return read.entries;
}

void ContactTrackerWindow::viewhistory_Click() {
    if (selectedContact() <= 0) {
        dialogs().messageBox(kViewHistoryNotSelected);
        return;
    }
    // The box gets plain line feeds, while PrintHistory_Click sends the same text to the printer
    // with its line ends unchanged. If the read fails, the box keeps what it showed.
    if (const auto entries = readHistory(shownKey()))
        histView->setPlainText(
            HistoryTexts::view(*entries).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Reads the entries from the file and not from the box on screen, so View Hist. need not be
// pressed first, and text edited in the box is not printed.
void ContactTrackerWindow::PrintHistory_Click() {
    if (selectedContact() <= 0) {
        dialogs().messageBox(kViewHistoryNotSelected);
        return;
    }
    if (const auto entries = readHistory(shownKey())) {
        HourglassGuard hourglass;
        ContactPrintout::history(printer(), HistoryTexts::view(*entries));
    }
}

void ContactTrackerWindow::Strategizer_Click() {
    if (selectedContact() <= 0) {
        dialogs().messageBox(kViewHistoryNotSelected);
        return;
    }
    // The summary depends on today's date as well as on the entries, so the same history can give
    // a different text on another day.
    if (const auto entries = readHistory(shownKey()))
        dialogs().messageBox(HistoryTexts::summary(*entries, clock().today()));
}

void ContactTrackerWindow::Command3_Click() {
    if (selectedContact() <= 0) {
        dialogs().messageBox(kClearNotSelected);
        return;
    }
    askAndClearHistory(shownKey());
    histView->clear();
}

// Reads the record again from the file, so changes typed in the boxes but not yet saved are not
// copied.
void ContactTrackerWindow::ToClip_Click() {
    const int shown = selectedContact();
    if (shown <= 0) {
        dialogs().messageBox(kClipNotSelected);
        return;
    }
    const ContactFile::Record read = ContactFile::read(shown);
    if (!read.status) {
        logFileError(QStringLiteral("Reading a contact from ") + ContactFile::kFileName, read.status.error);
        ShowLoadError();
        return;
    }
    clipboard().setText(AddressBlock::text(read.record));
}

// Needs no selected contact, since the panel asks for one itself. Hiding Picture8 also takes away
// the Day button and three module icons until the panel's closed signal brings them back.
void ContactTrackerWindow::PrintLabel_Click() {
    Picture5->hide();
    Picture8->hide();
    TrackPic->show();
    TrackPic->raise();
}

void ContactTrackerWindow::helps_Click() {
    ModuleLinks::openHelp(ContactTrackerHelp::kCaption, ContactTrackerHelp::topics(), Showing::Modal);
}

// Only unloads this window; unlike the two handlers that follow, it names no module to open next.
void ContactTrackerWindow::Command1_Click() {
    WindowRegistry::unload(this);
}

// The tracker closes before another module opens; should it fail to, it stays.
void ContactTrackerWindow::ToApCal_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::Calendar);
}

void ContactTrackerWindow::ToProjPlan_Click() {
    ModuleLinks::leaveFor(this, ModuleLink::ProjectPlanner);
}

// This and the two handlers after it call open and not leaveFor, so they do not give up the
// tracker for the window they open.
void ContactTrackerWindow::ToReminder_Click() {
    ModuleLinks::open(ModuleLink::QuickNotes);
}

void ContactTrackerWindow::ToCalls_Click() {
    ModuleLinks::open(ModuleLink::TodayCalls);
}

void ContactTrackerWindow::ToCal_Click() {
    ModuleLinks::open(ModuleLink::QuickCalendar);
}

} // namespace quillo
