#pragma once

#include "common/DragSource.h"
#include "common/PictureBox.h"
#include "projects/ProjectRow.h"

#include <array>

class QLabel;
class QPushButton;

namespace quillo {

class ProjectBook;

// The project list `projpic` of the Project Planner: 30 numbered slot buttons, each with a label
// showing the slot's project name. A button, or a right click on its label, opens the slot; a label
// dragged onto another moves its project there. Controls are found by name ("ProjectButton_4",
// "Label2_4", "putaway", "inst_30").
class ProjectListPage : public PictureBox {
    Q_OBJECT

public:
    ProjectListPage(QWidget* parent, ProjectBook& book);

    void ProjectButton_Click(int i);
    void Label2_DragDrop(int t, const DragSource& source);
    void inst_Click();
    // The keyboard's way to drag label `s` onto another: asks for the slot's button letter, then
    // drops it there as the mouse would.
    void moveToSlot(int s);

    // The labels show the slots' names; a used slot is dark cyan. An empty slot's label turns light
    // gray only when `grayEmpty` (at load); otherwise it keeps its background.
    void refresh(bool grayEmpty);
    // Sunken frames around the labels, drawn once into the persistent image.
    void drawFrames();

signals:
    void openRequested(int slot);
    void returnRequested(); // "Return to Da&y Planner"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a screen reader says of a slot's button and label: the slot and its project.
    void nameSlot(int i);

    ProjectBook& book_;
    std::array<QPushButton*, kProjectSlots> ProjectButton{}; // open slot i
    std::array<QLabel*, kProjectSlots> Label2{};             // slot i's project name; drag to move
    QPushButton* putaway = nullptr;                          // "Return to Da&y Planner"
    QPushButton* inst = nullptr;                             // "Help" (element 30 of its array)
};

} // namespace quillo
