#include "notes/QuickNotesWindow.h"

#include "app/WindowRegistry.h"
#include "common/ColorTable.h"
#include "common/ErrorMessages.h"
#include "common/Frames.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "notes/NoteTextBox.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

namespace quillo {

Q_LOGGING_CATEGORY(lcNotes, "quillo.notes")

namespace {

constexpr int kLeft = 3810;
constexpr int kTop = 1965;
constexpr int kWidth = 3525;
// The heights below are those of the whole window; its title bar takes this much of them.
constexpr int kTitleBar = 390;
constexpr int kListHeightBase = 1150;
constexpr int kListHeightPerNote = 350;
constexpr int kEntryHeight = 4500;
constexpr int kFirstRowTop = 600;
constexpr int kRowPitch = 360;

const QString kProcrastinating = QStringLiteral(
    "You will have to delete a reminder before you add another. Are you by any chance procrastinating on "
    "some of these?");
const QString kDeleteQuestion = QStringLiteral("This will delete this QUICK NOTE...are you sure?");
const QString kInstruction = QStringLiteral("Enter REMINDER information below");

QString viewCaption(int row) {
    static const char* const kKeys = "123456789fghijkl";
    return QStringLiteral("&") + QLatin1Char(kKeys[row]);
}

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    return label;
}

void setBackground(QWidget* widget, int colorNumber) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, standardColor(colorNumber));
    palette.setColor(QPalette::WindowText, standardColor(kBlack));
    widget->setPalette(palette);
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                    int width, int height) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setAutoDefault(false);
    placeByTwips(*made, left, top, width, height);
    return made;
}

} // namespace

QuickNotesWindow::QuickNotesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("remForm"));
    setWindowTitle(QStringLiteral("Quick Notes"));
    setAutoFillBackground(true);
    setBackground(this, kLightGray);
    buildList();
    buildEntry();
    setHeightTwips(kListHeightBase);
}

void QuickNotesWindow::buildList() {
    remground = new PictureBox(this);
    remground->setObjectName(QStringLiteral("remground"));
    placeByTwips(*remground, 0, 0, kWidth, kListHeightBase + kListHeightPerNote * kNoteSlots);

    addRem = button(QStringLiteral("addRem"), QStringLiteral("&Add Note"), remground, 120, 45, 1560, 330);
    remExits =
        button(QStringLiteral("remExits"), QStringLiteral("Put Awa&y"), remground, 1800, 45, 1560, 330);
    connect(addRem, &QPushButton::clicked, this, &QuickNotesWindow::addRem_Click);
    connect(remExits, &QPushButton::clicked, this, &QuickNotesWindow::remExits_Click);

    Label1 = plainLabel(QStringLiteral("Label1"), QStringLiteral("Click number to view;  \"D\" to delete"),
                        remground);
    Label1->setAlignment(Qt::AlignCenter);
    placeByTwips(*Label1, 120, 390, 3240, 195);
    QFont small = Label1->font();
    small.setPointSizeF(7.5);
    Label1->setFont(small);

    for (int i = 0; i < kNoteSlots; ++i) {
        const int top = kFirstRowTop + kRowPitch * i;
        remView[i] =
            button(QStringLiteral("remView%1").arg(i), viewCaption(i), remground, 120, top, 255, 255);
        remLabel[i] = plainLabel(QStringLiteral("remLabel%1").arg(i), {}, remground);
        setBackground(remLabel[i], kLightCyan);
        placeByTwips(*remLabel[i], 420, top, 2775, 255);
        remDelete[i] =
            button(QStringLiteral("remDelete%1").arg(i), QStringLiteral("D"), remground, 3225, top, 195, 255);
        connect(remView[i], &QPushButton::clicked, this, [this, i] { remView_Click(i); });
        connect(remDelete[i], &QPushButton::clicked, this, [this, i] { remDelete_Click(i); });
    }
}

void QuickNotesWindow::buildEntry() {
    remInPic = new PictureBox(this);
    remInPic->setObjectName(QStringLiteral("remInPic"));
    placeByTwips(*remInPic, 0, 0, kWidth, kEntryHeight - kTitleBar);
    remInPic->hide();

    remInStruct = plainLabel(QStringLiteral("remInStruct"), kInstruction, remInPic);
    placeByTwips(*remInStruct, 120, 90, 3300, 255);

    remInText = new NoteTextBox(remInPic);
    remInText->setObjectName(QStringLiteral("remInText"));
    placeByTwips(*remInText, 180, 405, 3135, 2535);

    remInDone =
        button(QStringLiteral("remInDone"), QStringLiteral("&Finished."), remInPic, 180, 3090, 1500, 375);
    ToClipborad = button(QStringLiteral("ToClipborad"), QStringLiteral("&To Clipboard"), remInPic, 1815, 3090,
                         1500, 375);
    connect(remInDone, &QPushButton::clicked, this, &QuickNotesWindow::remInDone_Click);
    connect(ToClipborad, &QPushButton::clicked, this, &QuickNotesWindow::ToClipborad_Click);
}

bool QuickNotesWindow::Form_Load() {
    move(twipsToPixels(kLeft), twipsToPixels(kTop));
    const NotesFile::ReadResult read = NotesFile::read();
    notes_ = QuickNoteList(read.notes);
    setBackground(Label1, kLightGray);
    remInPic->setAutoRedraw(true);
    SinkBox(*remInPic, kSingleRing);
    remInPic->setAutoRedraw(false);
    if (read.status == NotesFile::ReadStatus::Damaged) {
        qCWarning(lcNotes) << read.error;
        moveAsidePending_ = true;
        ShowLoadError();
    }
    RedrawList();
    return true;
}

void QuickNotesWindow::setHeightTwips(int height) {
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(height - kTitleBar));
}

void QuickNotesWindow::showRows(int count) {
    rowsShown_ = count;
    for (int i = 0; i < kNoteSlots; ++i) {
        remView[i]->setVisible(i < count);
        remLabel[i]->setVisible(i < count);
        remDelete[i]->setVisible(i < count);
    }
}

void QuickNotesWindow::RedrawList() {
    const int count = notes_.noteCount();
    for (int i = 0; i < kNoteSlots; ++i)
        remLabel[i]->setText(i < count ? QuickNoteList::label(notes_.note(i), QuickNoteList::kListLabelLength)
                                       : QString());
    showRows(count);
    setHeightTwips(kListHeightBase + kListHeightPerNote * count);
}

void QuickNotesWindow::showEntryPanel(const QString& text) {
    remground->hide();
    setHeightTwips(kEntryHeight);
    remInPic->show();
    remInText->setPlainText(text);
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
    showEntryPanel(notes_.note(i));
    EditedNote = i;
    editing_ = true;
}

bool QuickNotesWindow::storeTypedNote() {
    const int opened = editing_ ? EditedNote : QuickNoteList::kNewNote;
    editing_ = false;
    return notes_.store(opened, QuickNoteList::typed(remInText->toPlainText())) >= 0;
}

void QuickNotesWindow::remInDone_Click() {
    showListPanel();
    const bool changed = storeTypedNote();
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
    notes_.remove(i);
    // The rows below move up with their shorter labels; the window keeps its height until the list
    // is drawn again.
    for (int j = i; j < kNoteSlots; ++j)
        remLabel[j]->setText(QuickNoteList::label(notes_.note(j), QuickNoteList::kShiftedLabelLength));
}

void QuickNotesWindow::ToClipborad_Click() {
    clipboard().setText(remInText->toPlainText());
}

void QuickNotesWindow::remExits_Click() {
    if (!Save())
        return; // the notes stay on screen rather than being lost with the window
    putAway_ = true;
    WindowRegistry::unload(this);
}

void QuickNotesWindow::Form_Unload() {
    if (putAway_)
        return;
    putAway_ = true;
    if (remInPic->isVisible())
        storeTypedNote();
    Save();
}

void QuickNotesWindow::closeEvent(QCloseEvent* event) {
    if (putAway_ || Save()) {
        putAway_ = true;
        event->accept();
        return;
    }
    event->ignore();
}

bool QuickNotesWindow::Save() {
    if (moveAsidePending_) {
        const NotesFile::MoveResult moved = NotesFile::moveAside();
        if (!moved.status) {
            qCWarning(lcNotes) << "rem.dat could not be moved aside:" << moved.status.error;
            ShowSaveError();
            return false;
        }
        moveAsidePending_ = false;
        if (!moved.newName.isEmpty())
            dialogs().messageBox(
                QStringLiteral("%1 could not be read completely. It has been kept as %2, and your notes are "
                               "saved in a new %1.")
                    .arg(NotesFile::kFileName, moved.newName),
                QStringLiteral("Quick Notes"));
    }
    const FileResult written = NotesFile::write(notes_.notes());
    if (!written) {
        qCWarning(lcNotes) << written.error;
        ShowSaveError();
        return false;
    }
    return true;
}

} // namespace quillo
