/*
 * Shows one day's planned calls in a window of fixed size. The constructor only builds the
 * controls under a provisional title; Form_Load() then places the window, draws the panel's ring
 * and fills the list. The filling cannot move into the constructor, because dayCompared() and
 * filledTitle() are pure virtual and belong to the derived window, which is not yet constructed at
 * that point.
 */
#include "contacts/CallsPlannedWindow.h"

#include "app/WindowRegistry.h"
#include "common/AccessibleNames.h"
#include "common/ColorTable.h"
#include "common/ControlColors.h"
#include "common/ControlFactory.h"
#include "common/Frames.h"
#include "common/PersistentDrawing.h"
#include "common/PictureBox.h"
#include "common/Twips.h"
#include "common/WindowLook.h"
#include "platform/Platform.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace quillo {

namespace {
// The panel reaches 120 twips short of the window's right and bottom edges.
constexpr int kClientWidth = 120 + 7695 + 120;
constexpr int kClientHeight = 120 + 2775 + 120;
} // namespace

CallsPlannedWindow::CallsPlannedWindow(CallsPlanned::List list, QWidget* parent)
    : ModuleWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), list_(list) {
    setWindowTitle(CallsPlanned::designTitle(list));
    ControlColors::setBackColor(*this, kLightGray);
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));

    Picture1 = ControlFactory::make<PictureBox>(this, QStringLiteral("Picture1"), {120, 120, 7695, 2775});
    Picture1->setBackColor(standardColor(kLightGray));
    List1 = ControlFactory::make<QListWidget>(Picture1, QStringLiteral("List1"), {120, 120, 7335, 1980});
    // The fields are padded to their widths, so the columns line up in a fixed-pitch font.
    List1->setFont(WindowLook::fixedPitchFont());
    AccessibleNames::name(List1, QStringLiteral("Calls planned"));

    putAway[0] = ControlFactory::make<QPushButton>(Picture1, ControlFactory::indexedName("putAway", 0),
                                                   {6360, 2280, 1095, 375}, QStringLiteral("Put Awa&y"));
    connect(putAway[0], &QPushButton::clicked, this, &CallsPlannedWindow::putAway_Click);
    if (list == CallsPlanned::List::ShownDay) {
        putAway[1] = ControlFactory::make<QPushButton>(Picture1, ControlFactory::indexedName("putAway", 1),
                                                       {5160, 2280, 1215, 375}, QStringLiteral("Put Awa&y"));
        putAway[1]->hide();
    }
}

CallsPlannedWindow::Load CallsPlannedWindow::Form_Load() {
    move(twipsToPixels(list_ == CallsPlanned::List::Today ? 810 : 1020),
         twipsToPixels(list_ == CallsPlanned::List::Today ? 2640 : 2190));
    {
        PersistentDrawing persistent(*Picture1);
        SinkBox(*Picture1, kSingleRing);
    }
    // addItems() appends, so a second Form_Load() on the same window would list the contacts
    // twice.
    const CallsPlanned::Fill fill = CallsPlanned::fill(list_, dayCompared());
    List1->addItems(fill.lines);
    // On a failure the provisional title stays. The message waits for the event loop so that it
    // does not hold up the loading, and with this window as the timer's context it is dropped if
    // the window is destroyed first.
    if (fill.ok) {
        setWindowTitle(filledTitle());
    } else {
        // Once the list is up with the lines read before the fault.
        QTimer::singleShot(0, this, [] { dialogs().messageBox(CallsPlanned::kFailureMessage); });
    }
    // The window goes on loading after a failed read too, with whatever lines were found.
    return Load::GoOn;
}

// Read back from the list widget, so it gives what is shown, not a fresh reading of the file.
QStringList CallsPlannedWindow::lines() const {
    QStringList shown;
    for (int i = 0; i < List1->count(); ++i)
        shown << List1->item(i)->text();
    return shown;
}

void CallsPlannedWindow::putAway_Click() {
    WindowRegistry::unload(this);
}

} // namespace quillo
