/*
 * Shows the planner's slots in two columns of a button and a label each, and lets the user open a
 * slot or move its project. Opening only emits a signal with the slot's index; the page itself
 * does not switch. A move by mouse or by keyboard menu ends in Label2_DragDrop, which asks the
 * book first, then changes the book and the two labels alike. The labels' texts are a copy of the
 * names in the book, so refresh has to run after the book changes in another way.
 */
#include "projects/ProjectListPage.h"

#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DragDrop.h"
#include "common/Frames.h"
#include "common/KeyboardMenu.h"
#include "common/PersistentDrawing.h"
#include "platform/Platform.h"
#include "projects/ProjectBook.h"
#include "projects/ProjectPlannerHelp.h"
#include "projects/ProjectSlotButtons.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace quillo {

namespace {
constexpr int kSlotsPerColumn = 15;
constexpr int kRowPitch = 390;
} // namespace

ProjectListPage::ProjectListPage(QWidget* parent, ProjectBook& book) : PictureBox(parent), book_(book) {
    setObjectName(QStringLiteral("projpic"));
    for (int i = 0; i < kProjectSlots; ++i) {
        // Slot 17, for example, is in the right column at row 17 % 15 = 2, so its button stands at
        // 4980, 630 + 2 * 390 = 1410.
        const bool left = i < kSlotsPerColumn;
        const int step = kRowPitch * (i % kSlotsPerColumn);
        ProjectButton[i] = ControlFactory::make<QPushButton>(
            this, ControlFactory::indexedName("ProjectButton", i), {left ? 420 : 4980, 630 + step, 345, 375},
            ProjectSlotButtons::caption(i));
        connect(ProjectButton[i], &QPushButton::clicked, this, [this, i] { ProjectButton_Click(i); });

        Label2[i] = ControlFactory::make<QLabel>(this, ControlFactory::indexedName("Label2", i),
                                                 {left ? 840 : 5400, 690 + step, 3675, 285});
        ControlColors::setBackColor(*Label2[i], kLightGray);
        ControlColors::setForeColor(*Label2[i], standardColor(kBrightWhite));
        Label2[i]->installEventFilter(this);
        // The lambdas take i by value, since the loop variable is gone when they run, and the
        // label's text is read at that time, so a drag carries the current name.
        DragDrop::makeSource(Label2[i], [this, i] {
            return DragSource::from(DragOrigins::kProjectLabel, i, Label2[i]->text());
        });
        DragDrop::makeTarget(Label2[i], [this, i](const DragSource& source) { Label2_DragDrop(i, source); });
        // Tab reaches the label after its button, so the keyboard can move its project too.
        Label2[i]->setFocusPolicy(Qt::TabFocus);
        KeyboardMenu::attach(Label2[i], [this, i](QMenu& menu) {
            menu.addAction(QStringLiteral("&Move to Slot..."), this, [this, i] { moveToSlot(i); });
        });
        // Linking each button to the label before it makes one chain through all slots: button 0,
        // label 0, button 1, label 1 and so on.
        if (i > 0)
            setTabOrder(Label2[i - 1], ProjectButton[i]);
        setTabOrder(ProjectButton[i], Label2[i]);
        nameSlot(i);
    }
    putaway = ControlFactory::button(this, QStringLiteral("putaway"), {420, 6600, 2505, 375},
                                     QStringLiteral("Return to Da&y Planner"));
    inst = ControlFactory::button(this, ControlFactory::indexedName("inst", 30), {4980, 6600, 1095, 375},
                                  QStringLiteral("Help"));
    connect(putaway, &QPushButton::clicked, this, &ProjectListPage::returnRequested);
    connect(inst, &QPushButton::clicked, this, &ProjectListPage::inst_Click);
}

// Reads the project's name from the label, so it must run after each change of the label's text;
// otherwise a screen reader would go on saying the old name. In the constructor the labels have no
// text yet and are named as empty.
void ProjectListPage::nameSlot(int i) {
    const QString slot = QStringLiteral("slot ") + ProjectSlotButtons::caption(i).mid(1);
    const QString name = Label2[i]->text();
    AccessibleNames::name(ProjectButton[i], QStringLiteral("Open project ") + slot);
    AccessibleNames::name(Label2[i],
                          QStringLiteral("Project ") + slot +
                              (name.isEmpty() ? QStringLiteral(", empty") : QStringLiteral(": ") + name));
}

void ProjectListPage::moveToSlot(int s) {
    const QString typed = dialogs().inputBox(
        QStringLiteral("Move this project to which slot? Type the letter or number on its button."),
        QStringLiteral("Move to Slot"));
    // Blank input ends the move without a message; only an entry that names no slot gets one.
    if (typed.trimmed().isEmpty())
        return;
    const int t = ProjectSlotButtons::slotOfKey(typed);
    if (t < 0) {
        dialogs().messageBox(QStringLiteral("There is no slot of that letter or number."));
        return;
    }
    // The source is built as a mouse drag of label s would build it, so the drop passes the origin
    // check and asks the same overwrite question.
    Label2_DragDrop(t, DragSource::from(DragOrigins::kProjectLabel, s, Label2[s]->text()));
}

bool ProjectListPage::eventFilter(QObject* watched, QEvent* event) {
    // A label that has the keyboard's focus shows it by a frame.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto* label = qobject_cast<QLabel*>(watched))
            label->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
    }
    // A left press on a label starts a drag; the right button opens the slot.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The press is consumed once its label is found, so the label does not handle it as well.
        // Other events, the focus changes above included, go on to the base class.
        for (int i = 0; i < kProjectSlots; ++i) {
            if (watched == Label2[i]) {
                ProjectButton_Click(i);
                return true;
            }
        }
    }
    return PictureBox::eventFilter(watched, event);
}

void ProjectListPage::ProjectButton_Click(int i) {
    emit openRequested(i);
}

// Drags from other controls are ignored, and the source's index is checked before it picks a
// label. t is used as an index directly and must be a valid slot.
void ProjectListPage::Label2_DragDrop(int t, const DragSource& source) {
    if (!source.is(DragOrigins::kProjectLabel) || source.index < 0 || source.index >= kProjectSlots)
        return;
    const int s = source.index;
    switch (book_.checkMove(s, t)) {
    case ProjectBook::MoveCheck::Nothing:
        return;
    case ProjectBook::MoveCheck::AskOverwrite:
        // Nothing has changed up to here, so any answer but Yes leaves the book and the labels as
        // they were.
        if (dialogs().messageBox(ProjectBook::kOverwriteQuestion, {}, MsgButtons::YesNo, MsgIcon::Exclamation,
                                 MsgResult::No) != MsgResult::Yes)
            return;
        break;
    case ProjectBook::MoveCheck::Move:
        break;
    }
    book_.moveProject(s, t);
    // The target takes its text from the source label, so this has to come before the source is
    // cleared.
    Label2[t]->setText(Label2[s]->text());
    Label2[s]->clear();
    ControlColors::setBackColor(*Label2[s], kLightGray);
    ControlColors::setBackColor(*Label2[t], kDarkCyan);
    nameSlot(s);
    nameSlot(t);
}

void ProjectListPage::inst_Click() {
    dialogs().messageBox(ProjectPlannerHelp::kListMessage);
}

void ProjectListPage::drawFrames() {
    // Held in a local variable so that it lasts until the last frame is drawn.
    PersistentDrawing persistent(*this);
    for (QLabel* label : Label2)
        FrameControl(*label, *this, kSingleRing);
}

void ProjectListPage::refresh(bool grayEmpty) {
    for (int i = 0; i < kProjectSlots; ++i) {
        const QString& name = book_.project(i).name();
        Label2[i]->setText(name);
        // A name always brings dark cyan, whatever grayEmpty says; a slot that has lost its name
        // since the last call keeps dark cyan unless grayEmpty is set.
        if (!name.isEmpty())
            ControlColors::setBackColor(*Label2[i], kDarkCyan);
        else if (grayEmpty)
            ControlColors::setBackColor(*Label2[i], kLightGray);
        nameSlot(i);
    }
}

} // namespace quillo
