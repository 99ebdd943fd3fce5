/*
 * Asks how often and for how many months an appointment repeats, then appends the whole series to
 * the appointment store. The caller hands over the day, slot and text with setSeries before the
 * user presses Done. Command1_Click passes these and the user's choices to RecurringSeries::plan,
 * which either reports an input error or returns the lines to write. Errors leave the dialog open
 * with the input in place, while success and Cancel both unload it.
 */
#include "calendar/RecurDialog.h"

#include "app/WindowRegistry.h"
#include "calendar/AppointmentStore.h"
#include "calendar/RecurringSeries.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DataFile.h"
#include "common/EntryBox.h"
#include "common/ErrorMessages.h"
#include "common/Twips.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quillo {

namespace {

// Starts from the widget's own font, so that only the size changes. The size is floating point
// because 9.75 would not fit setPointSize, which takes an int.
QFont fontOf(const QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    return font;
}

} // namespace

RecurDialog::RecurDialog(QWidget* parent)
    : ModuleWindow<QFrame>(parent, Qt::Window | Qt::FramelessWindowHint) {
    // Without a border of the window manager's, a raised edge of its own.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setObjectName(QStringLiteral("recur"));
    setWindowTitle(QStringLiteral("Recurring Events"));
    ControlColors::setBackColor(*this, kLightGray);
    setFixedSize(twipsToPixels(6045), twipsToPixels(2745));

    Text3 = ControlFactory::make<EntryBox>(this, QStringLiteral("Text3"), {2640, 1920, 615, 495},
                                           QStringLiteral(" "));
    Text3->setBackColor(kLightCyan);
    Text2 = ControlFactory::make<EntryBox>(this, QStringLiteral("Text2"), {360, 360, 5535, 375});
    // For display only: the series is built from text_, not read back from this box.
    Text2->setEnabled(false);
    Label1 = ControlFactory::make<QLabel>(this, QStringLiteral("Label1"), {480, 960, 2400, 300},
                                          QStringLiteral("Set to recur:"));
    Option1 = ControlFactory::make<QRadioButton>(this, QStringLiteral("Option1"), {480, 1320, 2400, 330},
                                                 QStringLiteral("Every Week"));
    Option2 = ControlFactory::make<QRadioButton>(this, QStringLiteral("Option2"), {3000, 1320, 2800, 330},
                                                 QStringLiteral("Every Other Week"));
    // The list names its element type because the four pointers have different classes, from which
    // none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{Text2, Label1, Option1, Option2})
        control->setFont(fontOf(control, 9.75));
    Label2 = ControlFactory::make<QLabel>(this, QStringLiteral("Label2"), {480, 1920, 2100, 495},
                                          QStringLiteral("For how many months?"));
    Command1 = ControlFactory::make<QPushButton>(this, QStringLiteral("Command1"), {3480, 1920, 1095, 495},
                                                 QStringLiteral("&Done"));
    Command2 = ControlFactory::make<QPushButton>(this, QStringLiteral("Command2"), {4680, 1920, 1095, 495},
                                                 QStringLiteral("&Cancel"));

    AccessibleNames::label(Label2, Text3);
    AccessibleNames::name(Text2, QStringLiteral("Item to repeat"));
    // Each call places the second control right after the first, so the pairs are chained in
    // order: months, the two choices, Done, Cancel.
    setTabOrder(Text3, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    connect(Option1, &QRadioButton::clicked, this, &RecurDialog::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &RecurDialog::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &RecurDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RecurDialog::Command2_Click);
}

// Runs on each show event, after the base class has handled it, so the months box gets the focus
// again when the dialog is shown again.
void RecurDialog::showEvent(QShowEvent* event) {
    ModuleWindow<QFrame>::showEvent(event);
    Text3->setFocus(Qt::OtherFocusReason); // first in the keyboard order
}

// Must run before Done is pressed, since Command1_Click reads these three members. The text is
// kept twice: in text_ for the plan and in Text2 for the user to see.
void RecurDialog::setSeries(int fromDay, int slot, const QString& text) {
    fromDay_ = fromDay;
    slot_ = slot;
    text_ = text;
    Text2->setText(text);
}

// Choosing an interval sends the user back to the months box, the other input that is needed. The
// slot hangs on clicked, so checking the button from code does not move the focus.
void RecurDialog::Option1_Click() {
    Text3->setFocus(Qt::OtherFocusReason);
}

void RecurDialog::Option2_Click() {
    Text3->setFocus(Qt::OtherFocusReason);
}

// Radio buttons with the same parent exclude each other, so at most one is checked and the order
// of the tests does not matter. With neither checked, None goes to plan(), which decides what that
// means.
void RecurDialog::Command1_Click() {
    const auto interval = Option1->isChecked()   ? RecurringSeries::Interval::EveryWeek
                          : Option2->isChecked() ? RecurringSeries::Interval::EveryOtherWeek
                                                 : RecurringSeries::Interval::None;
    const RecurringSeries::Plan plan = RecurringSeries::plan(fromDay_, slot_, text_, interval, Text3->text());
    if (plan.inputError) {
        dialogs().messageBox(RecurringSeries::kInputError);
        return;
    }
    // A plan without lines and without an error writes nothing and still closes the dialog.
    if (!plan.lines.empty()) {
        // A store that cannot be opened at all (looked at, not opened: a FIFO would block).
        const QFileInfo store(DataFile::resolve(QString::fromLatin1(AppointmentStore::kFileName)));
        // An existing store must be a regular, writable file, so a directory of that name is
        // refused. If there is none yet, its folder must be writable for the append to create it.
        const bool openable = store.exists() ? store.isFile() && store.isWritable()
                                             : QFileInfo(store.absolutePath()).isWritable();
        if (!openable) {
            dialogs().messageBox(RecurringSeries::kInputError);
            return;
        }
        // The series is one append: a failure leaves none of it behind, and the dialog stays.
        if (const FileResult appended = AppointmentStore::AppendLines(plan.lines); !appended) {
            // Returning here skips the unload, so the user can press Done again with the same
            // input.
            ShowSaveError(appended);
            return;
        }
    }
    WindowRegistry::unload(this);
}

// Nothing has been written by the time Cancel can be pressed, because the store is touched only on
// Done; there is nothing to undo.
void RecurDialog::Command2_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
