/*
 * Shows one month of a MonthGrid in a window of fixed size and pages it by month and year. The
 * constructor only builds the controls; Form_Load puts in the current month and paints it for the
 * first time. Each paging button then follows the same path: change grid_, then call
 * FillMonthGrid, which sets the title and the boxes from it. A change to grid_ without that call
 * would leave the old month on screen.
 */
#include "calendar/QuickCalendarWindow.h"

#include "app/WindowRegistry.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/DateTexts.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace quillo {

namespace {

// In twips, like the rectangles given to ControlFactory. The buttons fill the strip from
// kButtonTop to the bottom edge, 2790 - 2550 = 240 high.
constexpr int kWidth = 3315;
constexpr int kHeight = 2790;
constexpr int kButtonTop = 2550;

// Both colours are given as colour table constants. The text colour is converted here, so a caller
// must not pass it through standardColor first.
void setColours(QWidget& widget, int background, int text) {
    ControlColors::setBackColor(widget, background);
    ControlColors::setForeColor(widget, standardColor(text));
}

} // namespace

// MonthGrid has no default constructor, so grid_ holds January 1900 until Form_Load replaces it;
// that month is never painted from here.
QuickCalendarWindow::QuickCalendarWindow(QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      grid_(MonthGrid::kFirstYear, 1) {
    setObjectName(QStringLiteral("cal"));
    ControlColors::setBackColor(*this, kLightGray);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));

    Picture1 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture1"), {0, 0, kWidth, kHeight});
    Picture1->setBackColor(standardColor(kDarkCyan));

    static const char* const kWeekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int c = 0; c < MonthGrid::kColumns; ++c) {
        // Columns are 420 apart but 435 wide, so neighbours overlap by 15: the first ends at 660
        // and the second starts at 645. The day boxes below use the same columns, and their rows
        // overlap by 15 as well.
        auto* header = ControlFactory::make<QLineEdit>(Picture1, ControlFactory::indexedName("T1", c),
                                                       {225 + 420 * c, 420, 435, 255},
                                                       QString::fromLatin1(kWeekdays[c]));
        header->setFrame(false);
        header->setReadOnly(true);
        header->setFocusPolicy(Qt::NoFocus);
        header->setAlignment(Qt::AlignCenter);
        setColours(*header, kDarkCyan, kBlack);
        T1[c] = header;
        // QLocale counts Monday 1 to Sunday 7, so column 0 asks for 7 and the others for their own
        // index. The C locale gives English names whatever the user's settings are.
        AccessibleNames::name(header, QLocale::c().dayName(c == 0 ? 7 : c));
    }
    for (int i = 0; i < MonthGrid::kBoxCount; ++i) {
        const int column = i % MonthGrid::kColumns;
        const int row = i / MonthGrid::kColumns;
        daybox[i] = ControlFactory::make<QLabel>(Picture1, ControlFactory::indexedName("daybox", i),
                                                 {225 + 420 * column, 720 + 300 * row, 435, 315},
                                                 QStringLiteral(" "));
        daybox[i]->setAlignment(Qt::AlignCenter);
        setColours(*daybox[i], kDarkCyan, kLightCyan);
    }

    const auto makeButton = [this](const QString& name, const QString& caption, int left, int width,
                                   void (QuickCalendarWindow::*onClick)()) {
        auto* made = ControlFactory::make<QPushButton>(
            Picture1, name, {left, kButtonTop, width, kHeight - kButtonTop}, caption);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, onClick);
        return made;
    };
    preyear = makeButton(QStringLiteral("preyear"), QStringLiteral("<<"), 225, 435,
                         &QuickCalendarWindow::preyear_Click);
    premonth = makeButton(QStringLiteral("premonth"), QStringLiteral(" <"), 645, 435,
                          &QuickCalendarWindow::premonth_Click);
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("&Put Away"), 1080, 1095,
                          &QuickCalendarWindow::Command1_Click);
    NextMonth = makeButton(QStringLiteral("NextMonth"), QStringLiteral(">"), 2175, 435,
                           &QuickCalendarWindow::NextMonth_Click);
    nextyear = makeButton(QStringLiteral("nextyear"), QStringLiteral(">>"), 2595, 435,
                          &QuickCalendarWindow::nextyear_Click);
    AccessibleNames::name(preyear, QStringLiteral("Previous year"));
    AccessibleNames::name(premonth, QStringLiteral("Previous month"));
    AccessibleNames::name(NextMonth, QStringLiteral("Next month"));
    AccessibleNames::name(nextyear, QStringLiteral("Next year"));
}

QuickCalendarWindow::Load QuickCalendarWindow::Form_Load() {
    move(twipsToPixels(2715), twipsToPixels(1920));
    // The grid has to be set before the call below, which reads the title and the boxes from it.
    grid_ = MonthGrid(clock().today());
    FillMonthGrid();
    return Load::GoOn;
}

void QuickCalendarWindow::FillMonthGrid() {
    setWindowTitle(DateTexts::longMonthYear(grid_.firstOfMonth()));
    // Today's day of the month stands out in whatever month is shown; a month too short has none.
    const int today = grid_.boxOfDay(clock().today().day());
    for (int i = 0; i < MonthGrid::kBoxCount; ++i) {
        const MonthGrid::DayBox& box = grid_.box(i);
        daybox[i]->setText(box.caption);
        // Tested first, because today's box is also one of the shown month and would otherwise get
        // the ordinary colours. With the 1st in box 5, the 15th is box 19. A missing day gives -1,
        // which no index equals, and a day of a neighbouring month with the same number is not
        // picked out.
        if (i == today)
            setColours(*daybox[i], kLightCyan, kBlack);
        else if (box.part == MonthGrid::MonthPart::Shown)
            setColours(*daybox[i], kDarkCyan, kLightCyan);
        else
            setColours(*daybox[i], kDarkCyan, kBlack);
    }
}

// In 1900 the grid keeps its year, so the repaint shows the same month again.
void QuickCalendarWindow::preyear_Click() {
    grid_.previousYear();
    FillMonthGrid();
}

// January 2024 becomes December 2023. No year limit applies here, so paging by month can go past
// the range of the year buttons.
void QuickCalendarWindow::premonth_Click() {
    grid_.previousMonth();
    FillMonthGrid();
}

void QuickCalendarWindow::NextMonth_Click() {
    grid_.nextMonth();
    FillMonthGrid();
}

void QuickCalendarWindow::nextyear_Click() {
    grid_.nextYear();
    FillMonthGrid();
}

// The window is taken down through WindowRegistry rather than by calling close() on itself.
void QuickCalendarWindow::Command1_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
