/*
 * Runs two panels in one window over a single QuickNoteList: the list of notes, and an entry box
 * that takes its place. Form_Load reads the notes and draws the rows; addRem_Click and
 * remView_Click open the entry panel and record in editing_ and EditedNote where its text belongs.
 * storeTypedNote uses that record when the entry is finished or the window unloads. Changes live
 * in memory until Save writes all the notes, and RedrawList must follow a store so that rows and
 * window height match the list again.
 */
#include "notes/QuickNotesWindow.h"

#include "app/WindowRegistry.h"
#include "common/AccessibleNames.h"
#include "common/CaptionFit.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/NoteTextBox.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>

namespace quillo {

Q_LOGGING_CATEGORY(lcNotes, "quillo.notes")

namespace {

constexpr int kLeft = 3810;
constexpr int kTop = 1965;
constexpr int kWidth = 3525;
// The heights below are those of the whole window; its title bar takes this much of them.
constexpr int kTitleBar = 390;
// Three notes give 1150 + 3 * 350 = 2200. Rows stand 360 apart, 10 more than the window grows for
// each, so the space below the last row shrinks from 255 with one note to 105 with sixteen.
constexpr int kListHeightBase = 1150;
constexpr int kListHeightPerNote = 350;
constexpr int kEntryHeight = 4500;
constexpr int kFirstRowTop = 600;
constexpr int kRowPitch = 360;
constexpr double kRowPoints = 8;
constexpr double kSmallestRowPoints = 3;

const QString kProcrastinating = QStringLiteral(
    "You will have to delete a reminder before you add another. Are you by any chance procrastinating on "
    "some of these?");
const QString kDeleteQuestion = QStringLiteral("This will delete this QUICK NOTE...are you sure?");
const QString kInstruction = QStringLiteral("Enter REMINDER information below");

// Row 0 answers to Alt+1, row 8 to Alt+9, row 9 to Alt+F and row 15 to Alt+L. The string has one
// key per slot, so it must grow along with kNoteSlots.
QString viewCaption(int row) {
    static const char* const kKeys = "123456789fghijkl";
    return QStringLiteral("&") + QLatin1Char(kKeys[row]);
}

QLabel* blackOn(int colorNumber, QLabel* label) {
    ControlColors::setBackColor(*label, colorNumber);
    ControlColors::setForeColor(*label, standardColor(kBlack));
    return label;
}

} // namespace

QuickNotesWindow::QuickNotesWindow(QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("remForm"));
    setWindowTitle(QStringLiteral("Quick Notes"));
    ControlColors::setBackColor(*this, kLightGray);
    buildList();
    buildEntry();
    setHeightTwips(kListHeightBase);
}

void QuickNotesWindow::buildList() {
    // The panel is made tall enough for 16 rows from the start (1150 + 16 * 350 = 6750); the
    // window's own height cuts it off below the rows in use.
    remground = ControlFactory::make<PictureBox>(
        this, QStringLiteral("remground"), {0, 0, kWidth, kListHeightBase + kListHeightPerNote * kNoteSlots});
    addRem = ControlFactory::button(remground, QStringLiteral("addRem"), {120, 45, 1560, 330},
                                    QStringLiteral("&Add Note"));
    remExits = ControlFactory::button(remground, QStringLiteral("remExits"), {1800, 45, 1560, 330},
                                      QStringLiteral("Put Awa&y"));
    connect(addRem, &QPushButton::clicked, this, &QuickNotesWindow::addRem_Click);
    connect(remExits, &QPushButton::clicked, this, &QuickNotesWindow::remExits_Click);

    Label1 = ControlFactory::make<QLabel>(remground, QStringLiteral("Label1"), {120, 390, 3240, 195},
                                          QStringLiteral("Click number to view;  \"D\" to delete"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont small = Label1->font();
    small.setPointSizeF(7.5);
    Label1->setFont(small);

    for (int i = 0; i < kNoteSlots; ++i) {
        const int top = kFirstRowTop + kRowPitch * i;
        remView[i] = ControlFactory::button(remground, ControlFactory::indexedName("remView", i),
                                            {120, top, 255, 255}, viewCaption(i));
        remLabel[i] = blackOn(
            kLightCyan, ControlFactory::make<QLabel>(remground, ControlFactory::indexedName("remLabel", i),
                                                     {420, top, 2775, 255}));
        remDelete[i] = ControlFactory::button(remground, ControlFactory::indexedName("remDelete", i),
                                              {3225, top, 195, 255}, QStringLiteral("D"));
        AccessibleNames::name(remView[i], QStringLiteral("View note %1").arg(i + 1));
        AccessibleNames::name(remDelete[i], QStringLiteral("Delete note %1").arg(i + 1));
        // The row is captured by value, as the loop variable is gone by the time a button is
        // clicked.
        connect(remView[i], &QPushButton::clicked, this, [this, i] { remView_Click(i); });
        connect(remDelete[i], &QPushButton::clicked, this, [this, i] { remDelete_Click(i); });
    }
}

void QuickNotesWindow::buildEntry() {
    remInPic = ControlFactory::make<PictureBox>(this, QStringLiteral("remInPic"),
                                                {0, 0, kWidth, kEntryHeight - kTitleBar});
    // This explicit hide also matters to Form_Unload, which takes a panel that is not hidden for a
    // note being typed.
    remInPic->hide();
    remInStruct = ControlFactory::make<QLabel>(remInPic, QStringLiteral("remInStruct"), {120, 90, 3300, 255},
                                               kInstruction);
    remInText =
        ControlFactory::make<NoteTextBox>(remInPic, QStringLiteral("remInText"), {180, 405, 3135, 2535});
    remInDone = ControlFactory::button(remInPic, QStringLiteral("remInDone"), {180, 3090, 1500, 375},
                                       QStringLiteral("&Finished."));
    ToClipborad = ControlFactory::button(remInPic, QStringLiteral("ToClipborad"), {1815, 3090, 1500, 375},
                                         QStringLiteral("&To Clipboard"));
    AccessibleNames::label(remInStruct, remInText);
    connect(remInDone, &QPushButton::clicked, this, &QuickNotesWindow::remInDone_Click);
    connect(ToClipborad, &QPushButton::clicked, this, &QuickNotesWindow::ToClipborad_Click);
}

QuickNotesWindow::Load QuickNotesWindow::Form_Load() {
    move(twipsToPixels(kLeft), twipsToPixels(kTop));
    const NotesFile::ReadResult read = NotesFile::read();
    // Gaps in the file are closed here, so a note's index may differ from its place in rem.dat
    // until the next save.
    notes_ = QuickNoteList(read.notes);
    blackOn(kLightGray, Label1);
    {
        PersistentDrawing persistent(*remInPic);
        SinkBox(*remInPic, kSingleRing);
    }
    if (read.damaged()) {
        qCWarning(lcNotes) << read.error;
        // Sends the first Save through replaceDamaged instead of a plain write.
        moveAsidePending_ = true;
        WindowRegistry::showAfterLoad(*this, [] { ShowLoadError(); });
    }
    RedrawList();
    return Load::GoOn;
}

void QuickNotesWindow::setHeightTwips(int height) {
    // Callers pass whole-window heights, while setFixedSize leaves out the frame: 1150 becomes
    // 760.
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(height - kTitleBar));
}

void QuickNotesWindow::showRows(int count) {
    for (int i = 0; i < kNoteSlots; ++i) {
        remView[i]->setVisible(i < count);
        remLabel[i]->setVisible(i < count);
        remDelete[i]->setVisible(i < count);
    }
}

void QuickNotesWindow::showLabel(int i, const QString& text) {
    remLabel[i]->setText(text);
    // The type shrinks to the row's width where it must, so that the characters a row shows are all
    // in sight (35 capital Ws among them) and two notes that differ late look different.
    CaptionFit::fitToWidth(*remLabel[i], kRowPoints, kSmallestRowPoints);
}

void QuickNotesWindow::RedrawList() {
    const int count = notes_.noteCount();
    // Rows past the count get an empty text, so no label of a deleted note is left behind.
    for (int i = 0; i < kNoteSlots; ++i)
        showLabel(i, i < count ? QuickNoteList::label(notes_.note(i), QuickNoteList::kListLabelLength)
                               : QString());
    showRows(count);
    setHeightTwips(kListHeightBase + kListHeightPerNote * count);
}

void QuickNotesWindow::showEntryPanel(const QString& text) {
    remground->hide();
    setHeightTwips(kEntryHeight);
    remInPic->show();
    remInText->setText(text);
    remInText->moveCursor(QTextCursor::End);
    remInStruct->setText(kInstruction);
    remInText->setFocus();
}

void QuickNotesWindow::showListPanel() {
    remground->show();
    remInPic->hide();
}

void QuickNotesWindow::addRem_Click() {
    if (notes_.isFull()) {
        dialogs().messageBox(kProcrastinating);
        return;
    }
    editing_ = false;
    showEntryPanel({});
}

void QuickNotesWindow::remView_Click(int i) {
    if (i < 0 || i >= kNoteSlots)
        return;
    // After a deletion the emptied last row is still on show. Opening it gives an empty box, and
    // store then puts what is typed at the first free index.
    showEntryPanel(notes_.note(i));
    EditedNote = i;
    editing_ = true;
}

// The edit mark is used up here. An opened note that was emptied in the box keeps its old text,
// since store refuses an empty one, and the result is false. A note finished without any change
// still counts as stored.
bool QuickNotesWindow::storeTypedNote() {
    const int opened = editing_ ? EditedNote : QuickNoteList::kNewNote;
    editing_ = false;
    return notes_.store(opened, QuickNoteList::typed(remInText->text())) >= 0;
}

void QuickNotesWindow::remInDone_Click() {
    showListPanel();
    const bool changed = storeTypedNote();
    // Redrawn even when nothing was stored, because the window still has the entry panel's height.
    RedrawList();
    if (changed)
        Save();
}

void QuickNotesWindow::remDelete_Click(int i) {
    if (i < 0 || i >= kNoteSlots)
        return;
    if (dialogs().messageBox(kDeleteQuestion, QStringLiteral("D E L E T E ?"), MsgButtons::YesNo,
                             MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    // Of notes 0 to 4, deleting 2 moves 3 and 4 up and leaves row 4 visible but blank. The file is
    // not written here: the deletion reaches rem.dat with the next Save, from a finished note or
    // the unload.
    notes_.remove(i);
    // The rows below move up with their shorter labels; the window keeps its height until the list
    // is drawn again.
    for (int j = i; j < kNoteSlots; ++j)
        showLabel(j, QuickNoteList::label(notes_.note(j), QuickNoteList::kShiftedLabelLength));
}

void QuickNotesWindow::ToClipborad_Click() {
    // The text goes out as the box holds it, without the replacements of typed() and without being
    // stored.
    clipboard().setText(remInText->text());
}

void QuickNotesWindow::remExits_Click() {
    WindowRegistry::unload(this);
}

bool QuickNotesWindow::Form_Unload() {
    // isHidden asks about the panel's own hide call. isVisible would also be false while the whole
    // window is hidden, and the note being typed would then be skipped.
    if (!remInPic->isHidden()) {
        showListPanel();
        // The result is not needed: the save below runs in any case, which also writes deletions
        // made since the last one.
        storeTypedNote();
        RedrawList();
    }
    // A failed save keeps the window, so the notes are not lost with it.
    return Save();
}

bool QuickNotesWindow::Save() {
    // The mark is dropped only after the replacement has succeeded, so after a failure the next
    // Save again keeps the damaged file aside.
    if (moveAsidePending_) {
        const DataFile::Replaced replaced = NotesFile::replaceDamaged(notes_.notes());
        if (!replaced.status) {
            qCWarning(lcNotes) << replaced.status.error;
            ShowSaveError(replaced.status);
            return false;
        }
        moveAsidePending_ = false;
        if (!replaced.keptAs.isEmpty())
            ShowKeptAside(NotesFile::kFileName, replaced.keptAs, QStringLiteral("your notes are saved"),
                          QStringLiteral("Quick Notes"));
        return true;
    }
    const FileResult written = NotesFile::write(notes_.notes());
    if (!written) {
        qCWarning(lcNotes) << written.error;
        ShowSaveError(written);
        return false;
    }
    return true;
}

} // namespace quillo
