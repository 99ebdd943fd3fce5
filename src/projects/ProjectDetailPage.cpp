/*
 * Shows one project of the ProjectBook in boxes and turns keys, drags, menu picks and button
 * clicks into changes of its rows. The boxes are the working copy: rows() reads them into a
 * DetailRows, ShowProject() fills them from the book, and on this page edits reach the book
 * through StoreProject(), promoteTask() or followLink(). Drags and the row menus share the same
 * drop handlers. ShowProject() and refuseDeadline() set checkingDeadline_, which both deadline
 * checks respect, so focus changes made by the page itself do not set off another check.
 */
#include "projects/ProjectDetailPage.h"

#include "app/ModuleLinks.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DragDrop.h"
#include "common/EntryBox.h"
#include "common/Frames.h"
#include "common/KeyboardMenu.h"
#include "common/NoteTextBox.h"
#include "common/PersistentDrawing.h"
#include "platform/Platform.h"
#include "projects/Deadline.h"
#include "projects/DeadlineSort.h"
#include "projects/ProjectBook.h"
#include "projects/ProjectDetail.h"
#include "projects/ProjectNameBox.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace quillo {

namespace {

using Column = DetailNavigation::Column;

constexpr int kFirstRowTop = 1860;
constexpr int kRowPitch = 360;
constexpr qsizetype kLongestWrappedParagraph = 20000;
constexpr int kBackLinkWidth = 555; // "<--"

// Top of task row r in twips, counted from row 1: row 1 is at 1860 and row 10 at 1860 + 360 * 9 =
// 5100. Row 0 has its own places in the constructor.
int rowTop(int r) {
    return kFirstRowTop + kRowPitch * (r - 1);
}

QLabel* heading(QWidget* parent, const QString& name, const TwipsRect& place, const QString& caption,
                int background = kDarkGreen) {
    auto* label = ControlFactory::make<QLabel>(parent, name, place, caption);
    ControlColors::setBackColor(*label, background);
    ControlColors::setForeColor(*label, standardColor(background == kDarkGreen ? kBrightWhite : kBlack));
    return label;
}

QLabel* areaText(QWidget* parent, const QString& name, const TwipsRect& place, const QString& caption,
                 int background) {
    QLabel* label = heading(parent, name, place, caption, background);
    label->setWordWrap(true);
    return label;
}

// Focus turns a box light cyan and leaving it light gray.
void colourOnFocus(EntryBox* box) {
    box->setBackColor(kLightGray);
    QObject::connect(box, &EntryBox::gotFocus, box, [box] { box->setBackColor(kLightCyan); });
    QObject::connect(box, &EntryBox::lostFocus, box, [box] { box->setBackColor(kLightGray); });
}

// The same for the general notes box; focus that only goes to a message box or a menu stays.
class FocusColours : public QObject {
public:
    // The filter is a child of its box, so it is deleted with it and the callers need not keep the
    // pointer.
    explicit FocusColours(QWidget* box) : QObject(box), box_(box) {
        ControlColors::setBackColor(*box, kLightGray);
        box->installEventFilter(this);
    }

protected:
    // Returns false on every path, so the box still handles its own focus events after the colour
    // is set.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        ControlColors::setBackColor(*box_, event->type() == QEvent::FocusIn ? kLightCyan : kLightGray);
        return false;
    }

private:
    QWidget* box_;
};

} // namespace

ProjectDetailPage::ProjectDetailPage(QWidget* parent, ProjectBook& book) : PictureBox(parent), book_(book) {
    setObjectName(QStringLiteral("Projdetpic"));

    // Stays hidden and serves only as the holder of the picture that a dragged task shows.
    Picture8 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture8"), {});
    Picture8->setPicture(QPixmap(QStringLiteral(":/dragtask.xpm")));
    Picture8->hide();

    heading(this, QStringLiteral("NameHeading"), {120, 285, 3855, 240}, QStringLiteral("Project Name"),
            kLightGray);
    heading(this, QStringLiteral("EndDateHeading"), {4140, 285, 945, 240}, QStringLiteral(" End Date"),
            kLightGray);
    heading(this, QStringLiteral("TasksHeading"), {90, 1575, 3855, 240},
            QStringLiteral(" Tasks - Actions - Goals"));
    heading(this, QStringLiteral("DeadlineHeading"), {4080, 1575, 975, 240}, QStringLiteral("Deadline"));
    heading(this, QStringLiteral("NotesHeading"), {5160, 1575, 4185, 240},
            QStringLiteral("  Notes: Assigned to, Prerequisites, etc. "));

    ITEM0 = ControlFactory::make<ProjectNameBox>(this, ControlFactory::indexedName("ITEM", 0),
                                                 {120, 540, 3855, 855});
    new FocusColours(ITEM0);
    connect(ITEM0, &ProjectNameBox::keyDown, this, [this](int key) { boxKeyDown({Column::Item, 0}, key); });
    // A scrolling text box receives drops on its viewport, so the viewport is made the target.
    DragDrop::makeTarget(ITEM0->viewport(), [this](const DragSource& source) { ITEM_DragDrop(0, source); });
    // ITEM[0] and NOTES[0] get no box here, as row 0 uses ITEM0 and NOTES0 of other types. Code
    // that handles all rows must therefore choose by row, as itemBox(), itemText() and noteText()
    // do.
    for (int r = 0; r < kProjectRows; ++r) {
        const bool project = r == 0;
        if (!project)
            ITEM[r] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("ITEM", r),
                                                     {90, rowTop(r), 3855, 285});
        DOBY[r] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("DOBY", r),
                                                 project ? TwipsRect{4140, 540, 800, 375}
                                                         : TwipsRect{4080, rowTop(r), 975, 285});
        whencebut[r] = ControlFactory::make<QPushButton>(
            this, ControlFactory::indexedName("whencebut", r),
            project ? TwipsRect{120, 540, kBackLinkWidth, 315} : TwipsRect{4590, rowTop(r) - 15, 375, 315},
            project ? QStringLiteral("<--") : QStringLiteral("#"));
        whencebut[r]->setAutoDefault(false);
        whencebut[r]->setFocusPolicy(Qt::NoFocus);
        whencebut[r]->hide();
        // The button takes no focus, so clicking it sends no lostFocus from a deadline box being
        // edited. deadlineLetsGo() makes that check before the page changes to another project.
        connect(whencebut[r], &QPushButton::clicked, this, [this, r] {
            if (deadlineLetsGo())
                whencebut_Click(r);
        });

        colourOnFocus(DOBY[r]);
        connect(DOBY[r], &EntryBox::keyDown, this, [this, r](int key) {
            boxKeyDown({Column::Deadline, r}, key);
        });
        connect(DOBY[r], &EntryBox::lostFocus, this, [this, r] { DOBY_LostFocus(r); });
        if (!project) {
            colourOnFocus(ITEM[r]);
            connect(ITEM[r], &EntryBox::keyDown, this, [this, r](int key) {
                boxKeyDown({Column::Item, r}, key);
            });
            DragDrop::makeTarget(ITEM[r], [this, r](const DragSource& source) { ITEM_DragDrop(r, source); });
            NOTES[r] = ControlFactory::make<EntryBox>(this, ControlFactory::indexedName("NOTES", r),
                                                      {5160, rowTop(r), 4185, 285});
            colourOnFocus(NOTES[r]);
            connect(NOTES[r], &EntryBox::keyDown, this, [this, r](int key) {
                boxKeyDown({Column::Note, r}, key);
            });
            DragDrop::makeSource(
                ITEM[r],
                [this, r] { return DragSource::from(DragOrigins::kProjectTask, r, ITEM[r]->text()); },
                [this] { return Picture8->picture(); });
        }
    }
    // The project name stands out above its tasks.
    QFont nameFont = ITEM0->font();
    nameFont.setPointSize(14);
    nameFont.setBold(true);
    ITEM0->setFont(nameFont);
    // "<--" stands over the left of the name row; the name begins right of it while it shows.
    whencebut[0]->raise();

    Label7 = heading(this, QStringLiteral("Label7"), {90, 5610, 2400, 240}, QStringLiteral(" Project Notes"));
    NOTES0 = ControlFactory::make<NoteTextBox>(this, ControlFactory::indexedName("NOTES", 0),
                                               {90, 5850, 8595, 915});
    // No keyDown is connected for this box: DetailNavigation gives no target for the general
    // notes, so the arrow keys keep moving within the text.
    new FocusColours(NOTES0);

    DelPic = ControlFactory::make<PictureBox>(this, QStringLiteral("DelPic"), {8760, 5730, 705, 1125});
    delIcon = ControlFactory::make<PictureBox>(DelPic, QStringLiteral("delIcon"), {120, 120, 465, 885});
    delIcon->setPicture(QPixmap(QStringLiteral(":/delarrow.xpm")));
    delIcon->setBackColor(Qt::transparent);
    delIcon->setToolTip(QStringLiteral("Drop a task here to delete it"));
    DelPic->actAsButton(QStringLiteral("Delete tasks: drag them onto this arrow"));
    for (PictureBox* target : {DelPic, delIcon})
        DragDrop::makeTarget(target, [this](const DragSource& source) { DelPic_DragDrop(source); });

    // Lies over the place of Label7 and NOTES0, so only one of the two sets may show at a time;
    // showDropPanel() swaps them.
    DroPic = ControlFactory::make<PictureBox>(this, QStringLiteral("DroPic"), {30, 5610, 8685, 1185});
    DroPic->hide();
    TODOLIST = ControlFactory::make<PictureBox>(DroPic, QStringLiteral("TODOLIST"), {60, 60, 3720, 1065});
    TODOLIST->setBackColor(standardColor(kLightCyan));
    Picture3 = ControlFactory::make<PictureBox>(TODOLIST, QStringLiteral("Picture3"), {90, 270, 540, 510});
    Picture3->setPicture(QPixmap(QStringLiteral(":/icons/note-raised.png")));
    Text1 =
        areaText(TODOLIST, QStringLiteral("Text1"), {720, 120, 2910, 825},
                 QStringLiteral("Drag and drop action item here to send to today's TODO list."), kLightCyan);
    for (QWidget* target :
         {static_cast<QWidget*>(TODOLIST), static_cast<QWidget*>(Picture3), static_cast<QWidget*>(Text1)})
        DragDrop::makeTarget(target, [this](const DragSource& source) { TODOLIST_DragDrop(source); });

    dropDone = ControlFactory::make<QPushButton>(DroPic, QStringLiteral("dropDone"), {3900, 405, 885, 375},
                                                 QStringLiteral("&Done"));
    dropDone->setAutoDefault(false);
    dropDone->setFocusPolicy(Qt::TabFocus);
    // Qt::TabFocus means a mouse click leaves the focus where it is, so a deadline in progress is
    // checked here before the signal goes out.
    connect(dropDone, &QPushButton::clicked, this, [this] {
        if (deadlineLetsGo())
            emit dropDoneClicked();
    });

    promoteArea =
        ControlFactory::make<PictureBox>(DroPic, QStringLiteral("promoteArea"), {4905, 60, 3720, 1065});
    promoteArea->setBackColor(standardColor(kYellow));
    Picture5 = ControlFactory::make<PictureBox>(promoteArea, QStringLiteral("Picture5"), {90, 270, 495, 480});
    Picture5->setPicture(QPixmap(QStringLiteral(":/icons/proj-raised.png")));
    MATLISTEXT =
        areaText(promoteArea, QStringLiteral("MATLISTEXT"), {720, 120, 2910, 825},
                 QStringLiteral("Drag and drop action item here to promote it to a project."), kYellow);
    for (QWidget* target : {static_cast<QWidget*>(Picture5), static_cast<QWidget*>(MATLISTEXT)})
        DragDrop::makeTarget(target, [this](const DragSource& source) { MATLISTEXT_DragDrop(source); });

    // Tab runs across each row; the arrow keys run down the columns.
    QList<QWidget*> chain{ITEM0, DOBY[0]};
    for (int r = kFirstTaskRow; r <= kLastTaskRow; ++r)
        chain << ITEM[r] << DOBY[r] << NOTES[r];
    chain << NOTES0;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    nameBoxesAndMenus();
}

void ProjectDetailPage::nameBoxesAndMenus() {
    // These two headings have no member pointer and are looked up by object name, so the names
    // must match those given in the constructor.
    AccessibleNames::label(findChild<QLabel*>(QStringLiteral("NameHeading")), ITEM0);
    AccessibleNames::label(findChild<QLabel*>(QStringLiteral("EndDateHeading")), DOBY[0]);
    AccessibleNames::label(Label7, NOTES0);
    AccessibleNames::name(whencebut[0], QStringLiteral("Go to the first project of this name"));
    for (int r = kFirstTaskRow; r <= kLastTaskRow; ++r) {
        const QString action = QStringLiteral("action %1").arg(r);
        AccessibleNames::name(ITEM[r], QStringLiteral("Action %1").arg(r));
        AccessibleNames::name(DOBY[r], QStringLiteral("Deadline, ") + action);
        AccessibleNames::name(NOTES[r], QStringLiteral("Notes, ") + action);
        AccessibleNames::name(whencebut[r], QStringLiteral("Go to the sub-project of ") + action);
        // Gives the keyboard the same three actions as dragging. Each entry calls the drop handler
        // with a DragSource built while the menu is filled, so checks and questions are the same
        // as for a real drop.
        KeyboardMenu::attach(ITEM[r], [this, r](QMenu& menu) {
            const DragSource row = DragSource::from(DragOrigins::kProjectTask, r, ITEM[r]->text());
            menu.addAction(QStringLiteral("&Delete"), this, [this, row] { DelPic_DragDrop(row); });
            menu.addAction(QStringLiteral("Send to &Today's List"), this,
                           [this, row] { TODOLIST_DragDrop(row); });
            menu.addAction(QStringLiteral("&Promote to Project"), this,
                           [this, row] { MATLISTEXT_DragDrop(row); });
        });
    }
}

QWidget* ProjectDetailPage::itemBox(int r) const {
    return r == 0 ? static_cast<QWidget*>(ITEM0) : ITEM[r];
}

QString ProjectDetailPage::itemText(int r) const {
    return r == 0 ? ITEM0->text() : ITEM[r]->text();
}

QString ProjectDetailPage::noteText(int r) const {
    return r == 0 ? NOTES0->text() : NOTES[r]->text();
}

DetailRows ProjectDetailPage::rows() const {
    DetailRows out;
    // isHidden() tells whether the button itself was hidden; isVisible() would be false for every
    // button while the page is off screen, and all marks would be lost on the next store.
    for (int r = 0; r < kProjectRows; ++r)
        out[r] = {itemText(r), DOBY[r]->text(), noteText(r), !whencebut[r]->isHidden()};
    return out;
}

// Shows or hides the link button and makes room for it. In row 0 the name text moves right by 555
// twips; in a task row the deadline box, starting at 4080, ends at 4635 instead of 5055.
void ProjectDetailPage::setMarked(int r, bool marked) {
    whencebut[r]->setVisible(marked);
    if (r == 0)
        ITEM0->setLeftRoom(marked ? twipsToPixels(kBackLinkWidth) : 0);
    else
        DOBY[r]->resize(twipsToPixels(ProjectDetail::deadlineWidth(marked)), DOBY[r]->height());
}

void ProjectDetailPage::showRow(int r, const DetailRow& row) {
    if (r == 0) {
        ITEM0->setText(row.text);
        ITEM0->moveCursor(QTextCursor::Start);
    } else
        ITEM[r]->setText(row.text);
    DOBY[r]->setText(row.date);
    if (r == 0) {
        // Wrapping one paragraph takes time that grows with its square: a paragraph of many
        // thousand characters is shown unwrapped, so that opening the project takes seconds at most.
        // The box is emptied first, since changing the mode lays out what it holds again.
        NOTES0->clear();
        // The limit is for one line, not the whole note: 1000 lines of 100 characters still wrap,
        // while one line of 20001 characters turns wrapping off for the whole box.
        const bool hugeParagraph =
            std::ranges::any_of(QStringView(row.note).split(u'\n'),
                                [](QStringView line) { return line.size() > kLongestWrappedParagraph; });
        NOTES0->setLineWrapMode(hugeParagraph ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        NOTES0->setText(row.note);
    } else
        NOTES[r]->setText(row.note);
    // Texts set by the program start at their beginning, as a box just filled shows them.
    DOBY[r]->setCursorPosition(0);
    if (r > 0) {
        ITEM[r]->setCursorPosition(0);
        NOTES[r]->setCursorPosition(0);
    }
    setMarked(r, row.marked);
}

// Row 0 is left alone, and the book is not told: after a delete or a sort the new order is in the
// boxes until the page is next stored.
void ProjectDetailPage::showTaskRows(const DetailRows& rows) {
    for (int r = kFirstTaskRow; r <= kLastTaskRow; ++r)
        showRow(r, rows[r]);
}

void ProjectDetailPage::StoreProject() {
    book_.StoreProject(rows());
}

void ProjectDetailPage::ShowProject() {
    const DetailRows shown = book_.ShowProject();
    // Filling the boxes moves no focus, so no deadline is checked on the way.
    QScopedValueRollback quiet(checkingDeadline_, true);
    for (int r = 0; r < kProjectRows; ++r)
        showRow(r, shown[r]);
    DOBY[0]->resize(twipsToPixels(ProjectDetail::kEndDateWidth), DOBY[0]->height());
    emit projectShown();
    // checkingDeadline_ is still set, so taking the focus from a deadline box starts no check.
    // When every row has a text the focus is not moved.
    if (const std::optional<int> row = ProjectDetail::focusRow(shown))
        itemBox(*row)->setFocus(Qt::OtherFocusReason);
}

void ProjectDetailPage::drawFrames() {
    {
        PersistentDrawing persistent(*this);
        for (int r = 0; r < kProjectRows; ++r) {
            FrameControl(*itemBox(r), *this, kSingleRing);
            FrameControl(*DOBY[r], *this, kSingleRing);
            FrameControl(r == 0 ? static_cast<QWidget&>(*NOTES0) : *NOTES[r], *this, kSingleRing);
        }
    }
    for (PictureBox* panel : {DroPic, DelPic}) {
        PersistentDrawing persistent(*panel);
        SinkBox(*panel, kSingleRing);
    }
}

void ProjectDetailPage::showDropPanel(bool shown) {
    Label7->setVisible(!shown);
    NOTES0->setVisible(!shown);
    DroPic->setVisible(shown);
}

QWidget* ProjectDetailPage::box(DetailNavigation::Box at) const {
    switch (at.column) {
    case Column::Item:
        return itemBox(at.row);
    case Column::Deadline:
        return DOBY[at.row];
    case Column::Note:
        break;
    }
    return at.row == 0 ? static_cast<QWidget*>(NOTES0) : NOTES[at.row];
}

// Moves the focus for Up and Down. An empty result (another key, or the general notes) and a
// result equal to the start both leave it alone. Down in ITEM 10 goes to DOBY 1; leaving a DOBY
// this way also triggers its deadline check.
void ProjectDetailPage::boxKeyDown(DetailNavigation::Box from, int key) {
    std::optional<DetailNavigation::Box> to;
    if (key == Qt::Key_Down)
        to = DetailNavigation::down(from);
    else if (key == Qt::Key_Up)
        to = DetailNavigation::up(from);
    if (to && !(*to == from))
        box(*to)->setFocus(Qt::OtherFocusReason);
}

void ProjectDetailPage::DOBY_LostFocus(int r) {
    // Sending the focus back below moves it once more; a box no longer on screen is not checked.
    if (checkingDeadline_ || !DOBY[r]->isVisible() || Deadline::isAccepted(DOBY[r]->text()))
        return;
    refuseDeadline(r);
}

// The flag must be set before the message opens, as the message and setFocus() can both move the
// focus. Say DOBY 3 is left with "13-05" for DOBY 4: month 13 is refused, DOBY 3 is emptied, and
// DOBY 4 losing the focus again must not start a second check. The empty entry is accepted next
// time.
void ProjectDetailPage::refuseDeadline(int r) {
    QScopedValueRollback checking(checkingDeadline_, true);
    dialogs().messageBox(Deadline::kFormatMessage);
    DOBY[r]->clear();
    DOBY[r]->setFocus(Qt::OtherFocusReason);
}

// For clicks that do not move the focus: true lets the click go on, false means the focused
// deadline was refused and the click is dropped. A position in DOBY is the row number. As the
// refused box is emptied, a second click gets through.
bool ProjectDetailPage::deadlineLetsGo() {
    const auto focused = std::ranges::find(DOBY, focusWidget());
    if (focused == DOBY.end() || checkingDeadline_ || !(*focused)->isVisible() ||
        Deadline::isAccepted((*focused)->text()))
        return true;
    refuseDeadline(int(focused - DOBY.begin()));
    return false;
}

std::optional<int> ProjectDetailPage::draggedRow(const DragSource& source) {
    if (!source.is(DragOrigins::kProjectTask) || source.index < kFirstTaskRow || source.index > kLastTaskRow)
        return std::nullopt;
    return source.index;
}

// Dropping a task on a name or task box only focuses that box; no text is moved.
void ProjectDetailPage::ITEM_DragDrop(int r, const DragSource& source) {
    if (draggedRow(source))
        itemBox(r)->setFocus(Qt::MouseFocusReason);
}

void ProjectDetailPage::DelPic_DragDrop(const DragSource& source) {
    const std::optional<int> s = draggedRow(source);
    if (!s)
        return;
    if (dialogs().messageBox(ProjectDetail::kDeleteTaskQuestion, ProjectDetail::kDeleteTaskTitle,
                             MsgButtons::YesNoCancel, MsgIcon::Question, MsgResult::Yes) != MsgResult::Yes)
        return;
    // The boxes are read after the question is answered, and the signal goes out once they show
    // the shortened list.
    DetailRows shown = rows();
    ProjectDetail::deleteTask(shown, *s);
    showTaskRows(shown);
    emit taskDeleted();
}

void ProjectDetailPage::TODOLIST_DragDrop(const DragSource& source) {
    const std::optional<int> s = draggedRow(source);
    if (!s)
        return;
    const std::optional<bool> put = ModuleLinks::putTaskInFirstEmptyRow(ITEM[*s]->text());
    // An empty result shows nothing; only a definite false means the list had no room. The task
    // stays on this page in each case.
    if (put && !*put)
        dialogs().messageBox(ProjectDetail::kTodayListFull, ProjectDetail::kTodayListFullTitle,
                             MsgButtons::Ok, MsgIcon::Information);
}

void ProjectDetailPage::MATLISTEXT_DragDrop(const DragSource& source) {
    const std::optional<int> s = draggedRow(source);
    if (!s)
        return;
    DetailRows shown = rows();
    // promoteTask() stores the page and changes only the mark in this copy, so one button is
    // updated instead of all rows.
    book_.promoteTask(shown, *s);
    setMarked(*s, shown[*s].marked);
}

// followLink() stores the page before it searches, so ShowProject() can refill the boxes without
// losing entries. With no matching project the boxes stay as they are.
void ProjectDetailPage::whencebut_Click(int r) {
    if (book_.followLink(rows(), r))
        ShowProject();
}

// Sorts what the boxes hold now, including entries not yet stored; notes and marks move with their
// rows.
void ProjectDetailPage::sort_Click() {
    showTaskRows(DeadlineSort::sorted(rows()));
}

} // namespace quillo
