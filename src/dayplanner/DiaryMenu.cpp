#include "dayplanner/DiaryMenu.h"

#include "common/DataFile.h"
#include "dayplanner/DiaryFile.h"
#include "platform/Platform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quillo {

DiaryMenu::DiaryMenu(QMenuBar* bar, QObject* parent)
    : QObject(parent), menu_(bar->addMenu(QStringLiteral("D&iary"))) {
    menu_->setObjectName(QStringLiteral("diary"));
    nodiary = addModeEntry("nodiary", QStringLiteral("&No diary"), kNoDiary);
    always = addModeEntry("always", QStringLiteral("&Always save diary"), kAlwaysSave);
    prompt = addModeEntry("prompt", QStringLiteral("&Prompt to save"), kPromptToSave);
    menu_->addSeparator();
    viewd = menu_->addAction(QStringLiteral("&View (Print, Edit)"));
    viewd->setObjectName(QStringLiteral("viewd"));
    connect(viewd, &QAction::triggered, this, &DiaryMenu::viewd_Click);
    setMode(kNoDiary);
}

QAction* DiaryMenu::addModeEntry(const char* name, const QString& caption, qint16 mode) {
    QAction* entry = menu_->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    // No exclusive action group: that would draw radio dots, and the modes carry a check mark.
    // setMode keeps one mark among the three, also when the checked mode is chosen again.
    entry->setCheckable(true);
    connect(entry, &QAction::triggered, this, [this, mode] { setMode(mode); });
    return entry;
}

void DiaryMenu::setMode(qint16 mode) {
    DiaryMode = (mode == kAlwaysSave || mode == kPromptToSave) ? mode : kNoDiary;
    nodiary->setChecked(DiaryMode == kNoDiary);
    always->setChecked(DiaryMode == kAlwaysSave);
    prompt->setChecked(DiaryMode == kPromptToSave);
}

void DiaryMenu::viewd_Click() {
    // Without a diary yet (no diary mode, or no save so far) there is nothing to open; an empty one
    // is. Where it cannot be made, the word processor says so by failing, and the message follows.
    DiaryFile::createIfMissing();
    // The word processor is handed the diary under the name it has on disk, whatever its letter case.
    const QString diaryName = DataFile::resolve(DiaryFile::kFileName);
    if (!programs().start(QStringLiteral("write ") + diaryName))
        dialogs().messageBox(
            QStringLiteral("For this function to work you must have the Windows WRITE program "
                           "installed in your Windows directory."),
            {}, MsgButtons::Ok, MsgIcon::Exclamation);
}

FileResult DiaryMenu::runDiaryStep(const QDate& planDay, const SlotTexts& daySlots) {
    if (DiaryMode == kAlwaysSave ||
        (DiaryMode == kPromptToSave &&
         dialogs().messageBox(QStringLiteral("Do you wish to save your Diary?"), QStringLiteral("Diary?"),
                              MsgButtons::YesNo, MsgIcon::Exclamation, MsgResult::Yes) == MsgResult::Yes))
        return DiaryFile::appendEntry(planDay, daySlots);
    return FileResult::success();
}

} // namespace quillo
