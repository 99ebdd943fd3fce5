#pragma once

#include "app/ModuleWindow.h"
#include "common/BackupCopies.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactIndex.h"
#include "contacts/ContactRecord.h"
#include "contacts/HistoryEntry.h"

#include <QList>
#include <QWidget>

#include <array>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace quillo {

class AddHistoryPanel;
class ContactFieldBox;
class ContactFormPanel;
class ContactIndexPanel;
class PictureBox;
class PrintingOptionsPanel;

// The Contact Tracker `TRacker`: an address book over contact.DAT with a dated history in
// history.dat. The index picks a contact, the 18 boxes show and edit it, and the buttons add,
// update, blank and delete contacts, stamp and view history, copy an address and print.
//
// Every button that changes or reads "the selected contact" acts on the contact last shown (its
// record number, and for its history the names as they were read), never on a line the index
// selected since without showing it.
class ContactTrackerWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit ContactTrackerWindow(QWidget* parent = nullptr);

    Load Form_Load() override;

    void AddButton_Click();
    void savea_Click();
    void SaveButton_Click();
    void DeleteButton_Click();
    void addhistory_Click();
    void exitss_Click();
    void viewhistory_Click();
    void Command3_Click();
    void PrintHistory_Click();
    void ToClip_Click();
    void Strategizer_Click();
    void PrintLabel_Click();
    void helps_Click();
    void Command1_Click();
    void ToApCal_Click();
    void ToProjPlan_Click();
    void ToReminder_Click();
    void ToCalls_Click();
    void ToCal_Click();

    ContactFieldBox* fieldBox(ContactField field) const;
    ContactIndex::Mode indexMode() const;
    // The record number of the contact shown while an index line is selected, else 0.
    int selectedContact() const;

private:
    void buildPanels();
    void buildButtons();
    void buildIcons();
    void drawDecoration();
    void showContact(int recordNumber);
    QString shownKey() const;
    // Reports a write's outcome: where a damaged file went, and ShowSaveError on failure.
    bool reportWrite(const QString& what, const ContactFile::Written& written);
    // The question before a history goes; on Yes the key's entries are removed.
    void askAndClearHistory(const QString& key);
    // The shown contact's history; nullopt when it cannot be read (already reported). Entries that
    // could be read come back even when other lines could not.
    std::optional<QList<HistoryEntry>> readHistory(const QString& key);

    PictureBox* Picture3 = nullptr;           // NAME
    PictureBox* Picture4 = nullptr;           // ADDRESS
    PictureBox* Picture5 = nullptr;           // PHONE #S
    PictureBox* Picture6 = nullptr;           // QUICK FACTS
    PictureBox* Picture1 = nullptr;           // HISTORY
    ContactIndexPanel* Picture7 = nullptr;    // INDEX
    PictureBox* Picture8 = nullptr;           // "Da&y " and the module icons
    AddHistoryPanel* historypic = nullptr;    // replaces QUICK FACTS and HISTORY while adding history
    PrintingOptionsPanel* TrackPic = nullptr; // replaces PHONE #S and the icons while printing
    ContactFormPanel* form_ = nullptr;        // the 18 field boxes and their labels
    QPlainTextEdit* histView = nullptr;       // the history shown
    PictureBox* ToCalls = nullptr;            // icon: calls planned for today
    PictureBox* ToApCal = nullptr;            // icon: Appointment Calendar
    PictureBox* ToProjPlan = nullptr;         // icon: Project Planner
    PictureBox* ToReminder = nullptr;         // icon: Quick Notes

    int shownRecord_ = 0; // the contact in the boxes, as last shown from the index
    QString shownFirstName_;
    QString shownLastName_;
    QString historyKey_;               // the contact the add-history panel was opened for
    bool toldOfUnreadHistory_ = false; // the lines history.dat could not give were reported
    BackupVisit backups_; // contact.DAT and history.dat as they stood before this visit's first deletion
};

} // namespace quillo
