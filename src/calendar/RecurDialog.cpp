#include "calendar/RecurDialog.h"

#include "app/WindowRegistry.h"
#include "calendar/AppointmentStore.h"
#include "calendar/RecurringSeries.h"
#include "common/ColorTable.h"
#include "common/DataFile.h"
#include "common/ErrorMessages.h"
#include "common/Twips.h"
#include "dayplanner/EntryBox.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace quillo {

namespace {

QFont fontOf(const QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    return font;
}

} // namespace

RecurDialog::RecurDialog(QWidget* parent) : QFrame(parent, Qt::Window | Qt::FramelessWindowHint) {
    // Without a border of the window manager's, a raised edge of its own.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setObjectName(QStringLiteral("recur"));
    setWindowTitle(QStringLiteral("Recurring Events"));
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, standardColor(kLightGray));
    setPalette(colors);
    setFixedSize(twipsToPixels(6045), twipsToPixels(2745));

    Text3 = new EntryBox(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(std::numeric_limits<int>::max());
    Text3->setBackColor(kLightCyan);
    Text3->setText(QStringLiteral(" "));
    placeByTwips(*Text3, 2640, 1920, 615, 495);

    Text2 = new EntryBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(std::numeric_limits<int>::max());
    Text2->setEnabled(false);
    Text2->setFont(fontOf(Text2, 9.75));
    placeByTwips(*Text2, 360, 360, 5535, 375);

    Label1 = new QLabel(QStringLiteral("Set to recur:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(fontOf(Label1, 9.75));
    placeByTwips(*Label1, 480, 960, 2400, 300);
    Option1 = new QRadioButton(QStringLiteral("Every Week"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(fontOf(Option1, 9.75));
    placeByTwips(*Option1, 480, 1320, 2400, 330);
    Option2 = new QRadioButton(QStringLiteral("Every Other Week"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(fontOf(Option2, 9.75));
    placeByTwips(*Option2, 3000, 1320, 2800, 330);
    Label2 = new QLabel(QStringLiteral("For how many months?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeByTwips(*Label2, 480, 1920, 2100, 495);
    Command1 = new QPushButton(QStringLiteral("&Done"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeByTwips(*Command1, 3480, 1920, 1095, 495);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeByTwips(*Command2, 4680, 1920, 1095, 495);
    for (QLabel* label : {Label1, Label2})
        label->setTextFormat(Qt::PlainText);

    setTabOrder(Text3, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    connect(Option1, &QRadioButton::clicked, this, &RecurDialog::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &RecurDialog::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &RecurDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RecurDialog::Command2_Click);
}

void RecurDialog::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    Text3->setFocus(Qt::OtherFocusReason); // first in the keyboard order
}

void RecurDialog::setSeries(int fromDay, int slot, const QString& text) {
    fromDay_ = fromDay;
    slot_ = slot;
    text_ = text;
    Text2->setText(text);
}

void RecurDialog::Option1_Click() {
    Text3->setFocus(Qt::OtherFocusReason);
}

void RecurDialog::Option2_Click() {
    Text3->setFocus(Qt::OtherFocusReason);
}

void RecurDialog::Command1_Click() {
    const auto interval = Option1->isChecked()   ? RecurringSeries::Interval::EveryWeek
                          : Option2->isChecked() ? RecurringSeries::Interval::EveryOtherWeek
                                                 : RecurringSeries::Interval::None;
    const RecurringSeries::Plan plan = RecurringSeries::plan(fromDay_, slot_, text_, interval, Text3->text());
    if (plan.inputError) {
        dialogs().messageBox(RecurringSeries::kInputError);
        return;
    }
    if (!plan.lines.empty()) {
        // A store that cannot be opened at all (looked at, not opened: a FIFO would block).
        const QFileInfo store(DataFile::resolve(QString::fromLatin1(AppointmentStore::kFileName)));
        const bool openable = store.exists() ? store.isFile() && store.isWritable()
                                             : QFileInfo(store.absolutePath()).isWritable();
        if (!openable) {
            dialogs().messageBox(RecurringSeries::kInputError);
            return;
        }
        // The series is one append: a failure leaves none of it behind, and the dialog stays.
        if (!AppointmentStore::AppendLines(plan.lines)) {
            ShowSaveError();
            return;
        }
    }
    WindowRegistry::unload(this);
}

void RecurDialog::Command2_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
