#pragma once

#include "app/ModuleWindow.h"
#include "notes/QuickNoteList.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace quillo {

class NoteTextBox;
class PictureBox;

// Quick Notes `remForm`: up to 16 short notes kept in rem.dat, shown modeless over any module. A list
// panel shows a row per note in use; the entry panel in the same place shows one note to type or edit.
class QuickNotesWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit QuickNotesWindow(QWidget* parent = nullptr);

    // Reads rem.dat and draws the list; a file that cannot be read is reported, and the window goes
    // on with the notes read before the fault.
    Load Form_Load() override;
    // "Put Awa&y", a close through the window manager and the program's end: a note being typed is
    // stored as "&Finished." would store it, and the notes are saved; a failed save keeps the window.
    bool Form_Unload() override;

    void addRem_Click();
    void remView_Click(int i);
    void remDelete_Click(int i);
    void remInDone_Click();
    void ToClipborad_Click();
    void remExits_Click();

    const QuickNoteList& notes() const { return notes_; }
    int NoteCount() const { return notes_.noteCount(); }

private:
    void buildList();
    void buildEntry();
    void RedrawList();
    void showLabel(int i, const QString& text); // row i shows the text, its type fitted to the row
    void showEntryPanel(const QString& text);
    void showListPanel();
    void setHeightTwips(int height);
    // Rows 0 to count - 1 are within the window's height; the others are out of sight and out of reach.
    void showRows(int count);
    // Stores the entry box's text as "&Finished." does; true when a note changed.
    bool storeTypedNote();
    bool Save(); // false when writing failed (already reported)

    PictureBox* remground = nullptr;                  // the list panel
    QPushButton* addRem = nullptr;                    // "&Add Note"
    QPushButton* remExits = nullptr;                  // "Put Awa&y"
    QLabel* Label1 = nullptr;                         // the hint above the rows
    std::array<QPushButton*, kNoteSlots> remView{};   // number buttons: view or edit note i
    std::array<QLabel*, kNoteSlots> remLabel{};       // the start of note i
    std::array<QPushButton*, kNoteSlots> remDelete{}; // "D": delete note i
    PictureBox* remInPic = nullptr;                   // the entry panel
    QLabel* remInStruct = nullptr;                    // the instruction above the box
    NoteTextBox* remInText = nullptr;                 // the note's text
    QPushButton* remInDone = nullptr;                 // "&Finished."
    QPushButton* ToClipborad = nullptr;               // "&To Clipboard"

    QuickNoteList notes_;
    int EditedNote = 0;             // the note opened with its number button
    bool editing_ = false;          // the edit mark: an opened note, not a new one
    bool moveAsidePending_ = false; // rem.dat could not be read: keep it before the first save
};

} // namespace quillo
