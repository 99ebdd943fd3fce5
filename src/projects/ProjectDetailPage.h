#pragma once

#include "common/DragSource.h"
#include "common/PictureBox.h"
#include "projects/DetailNavigation.h"
#include "projects/DetailRow.h"

#include <array>

class QLabel;
class QPushButton;

namespace quillo {

class EntryBox;
class NoteTextBox;
class ProjectBook;
class ProjectNameBox;

// The project detail `Projdetpic` of the Project Planner: the project's name, end date and general
// notes (row 0) and ten task rows of a task, a deadline, a note and a "#" link button, with the
// delete arrow and the drop panel that sends a task to today's list or promotes it to a project.
// Controls are found by name ("ITEM_3", "DOBY_3", "NOTES_3", "whencebut_3", "DelPic", "TODOLIST").
class ProjectDetailPage : public PictureBox {
    Q_OBJECT

public:
    ProjectDetailPage(QWidget* parent, ProjectBook& book);

    // The rows as the boxes hold them; a row is marked while its link button is in its shown state.
    DetailRows rows() const;
    // The detail page's rows go into the book at CurrentProject.
    void StoreProject();
    // Shows the book's project at CurrentProject and puts the focus into its first empty ITEM box.
    void ShowProject();
    void drawFrames();

    // "D&rag-Drop": the drop panel in place of the general notes, or back.
    void showDropPanel(bool shown);

    void boxKeyDown(DetailNavigation::Box box, int key);
    void DOBY_LostFocus(int r);
    // Every action of the page runs this first: an access key presses its button without moving
    // the focus, so the focused deadline box is checked here as leaving it would check it. False
    // when the box refused its entry (the message is shown and the box keeps the focus).
    bool deadlineLetsGo();
    void ITEM_DragDrop(int r, const DragSource& source);
    void DelPic_DragDrop(const DragSource& source);
    void TODOLIST_DragDrop(const DragSource& source);
    void MATLISTEXT_DragDrop(const DragSource& source);
    void whencebut_Click(int r);
    void sort_Click();

signals:
    void projectShown();
    void dropDoneClicked(); // "&Done" on the drop panel
    void taskDeleted();     // project.dat loses it at the next save

private:
    // The names a screen reader says for the boxes and link buttons, and the task rows' keyboard
    // menus, which offer what dropping a row on the arrow or the drop panel does.
    void nameBoxesAndMenus();

    void showRow(int r, const DetailRow& row);
    void setMarked(int r, bool marked);
    void showTaskRows(const DetailRows& rows);
    QWidget* box(DetailNavigation::Box box) const;
    // The task row a drag came from, or none for any other drag.
    static std::optional<int> draggedRow(const DragSource& source);
    QWidget* itemBox(int r) const;
    QString itemText(int r) const;
    QString noteText(int r) const;
    void refuseDeadline(int r);

    ProjectBook& book_;
    ProjectNameBox* ITEM0 = nullptr;                    // ITEM 0: the project name, multi-line
    std::array<EntryBox*, kProjectRows> ITEM{};         // 1-10: the tasks (drag sources; 0 is ITEM0)
    std::array<EntryBox*, kProjectRows> DOBY{};         // 0: the end date; 1-10: the deadlines
    std::array<EntryBox*, kProjectRows> NOTES{};        // 1-10: the task notes (0 is NOTES0)
    NoteTextBox* NOTES0 = nullptr;                      // NOTES 0: the general notes, multi-line
    std::array<QPushButton*, kProjectRows> whencebut{}; // 0: "<--"; 1-10: "#", the sub-project links
    QLabel* Label7 = nullptr;                           // " Project Notes"
    PictureBox* DelPic = nullptr;                       // the delete target for task rows
    PictureBox* delIcon = nullptr;                      // its arrow
    PictureBox* DroPic = nullptr;                       // the drop panel
    PictureBox* TODOLIST = nullptr;                     // its light cyan area: to today's list
    PictureBox* Picture3 = nullptr;                     // the light cyan area's icon
    QLabel* Text1 = nullptr;                            // the light cyan area's text
    QPushButton* dropDone = nullptr;                    // "&Done"
    PictureBox* promoteArea = nullptr;                  // the yellow area (its background takes no drop)
    PictureBox* Picture5 = nullptr;                     // the yellow area's icon
    QLabel* MATLISTEXT = nullptr;                       // the yellow area's text
    PictureBox* Picture8 = nullptr;                     // hidden: the drag image of the task rows

    bool checkingDeadline_ = false; // the deadline message and its refocus move the focus again
};

} // namespace quillo
