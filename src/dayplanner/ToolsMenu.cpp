#include "dayplanner/ToolsMenu.h"

#include "platform/Platform.h"

#include <QMenu>
#include <QMenuBar>

namespace quillo {

namespace {
QString entryName(int k) {
    return QStringLiteral("AppName_%1").arg(k);
}
} // namespace

ToolsMenu::ToolsMenu(QMenuBar* bar, QObject* parent)
    : QObject(parent), menu_(bar->addMenu(QStringLiteral("T&ools"))) {
    menu_->setObjectName(QStringLiteral("tools"));
    connect(addAction(QStringLiteral("addaTool"), QStringLiteral("&Add an Application")), &QAction::triggered,
            this, &ToolsMenu::addaTool_Click);
    connect(addAction(QStringLiteral("editapp"), QStringLiteral("&Edit an application")), &QAction::triggered,
            this, &ToolsMenu::editapp_Click);
    addSeparator(QStringLiteral("BLINE"));
    QAction* placeholder = addAction(entryName(0), QString());
    placeholder->setVisible(false);
    AppName.push_back(placeholder);
    ALINE_ = addSeparator(QStringLiteral("ALINE"));
    connect(addAction(QStringLiteral("delatool"), QStringLiteral("&Delete an Application")),
            &QAction::triggered, this, &ToolsMenu::delatool_Click);
    addSeparator(QStringLiteral("CLINE"));
    for (const ToolsList::Applet& applet : ToolsList::applets()) {
        // The way out to a command prompt stands apart from the utilities.
        if (applet.entryName == QLatin1String("todospif"))
            addSeparator(QStringLiteral("fLINE"));
        const QString name = applet.entryName;
        connect(addAction(name, applet.caption), &QAction::triggered, this,
                [this, name] { chooseApplet(name); });
    }
}

QAction* ToolsMenu::addAction(const QString& name, const QString& caption) {
    QAction* action = menu_->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* ToolsMenu::addSeparator(const QString& name) {
    QAction* separator = menu_->addSeparator();
    separator->setObjectName(name);
    return separator;
}

void ToolsMenu::addEntry(int k) {
    auto* action = new QAction(list_.caption(k), menu_);
    action->setObjectName(entryName(k));
    menu_->insertAction(ALINE_, action);
    connect(action, &QAction::triggered, this, [this, k] { AppName_Click(k); });
    AppName.push_back(action);
}

void ToolsMenu::removeLastEntry() {
    delete AppName.back();
    AppName.pop_back();
}

void ToolsMenu::setCommands(const QStringList& commands) {
    removeUserEntries();
    list_ = ToolsList(commands);
    for (int k = 1; k <= list_.count(); ++k)
        addEntry(k);
}

void ToolsMenu::removeUserEntries() {
    while (AppName.size() > 1)
        removeLastEntry();
    list_ = ToolsList();
}

void ToolsMenu::AppName_Click(int k) {
    const QString command = list_.command(k);
    // The program starter splits the line into program and arguments itself; no shell sees it.
    if (!programs().start(command))
        dialogs().messageBox(ToolsList::startFailureText(command));
}

namespace {
// The list is stored between double quotes, so its boxes, like every other box, take a typed
// double quote as an apostrophe; the command then starts the same before and after a restart.
QString asStored(QString typed) {
    return typed.replace(QLatin1Char('"'), QLatin1Char('\''));
}
} // namespace

void ToolsMenu::addaTool_Click() {
    if (list_.isFull()) {
        dialogs().messageBox(ToolsList::kFullMessage);
        return;
    }
    list_.add(asStored(dialogs().inputBox(ToolsList::kAddPrompt, ToolsList::kAddTitle)));
    addEntry(list_.count());
}

int ToolsMenu::askEntryNumber(const QString& prompt, const QString& title) {
    return ToolsList::entryNumber(dialogs().inputBox(prompt, title));
}

// A number that names no entry (0, Cancel, too large, not a number) leaves the list alone.
void ToolsMenu::editapp_Click() {
    const int n = askEntryNumber(ToolsList::kEditNumberPrompt, ToolsList::kEditNumberTitle);
    if (!list_.isValidNumber(n))
        return;
    const QString changed =
        asStored(dialogs().inputBox(ToolsList::kEditPrompt, ToolsList::kEditTitle, list_.command(n)));
    if (list_.edit(n, changed))
        AppName[n]->setText(list_.caption(n));
}

void ToolsMenu::delatool_Click() {
    const int n = askEntryNumber(ToolsList::kDeletePrompt, ToolsList::kDeleteTitle);
    if (!list_.remove(n))
        return;
    // The later entries move up a number: the menu keeps its first AppCount entries, re-captioned.
    removeLastEntry();
    for (int k = n; k <= list_.count(); ++k)
        AppName[k]->setText(list_.caption(k));
    emit entryDeleted();
}

void ToolsMenu::chooseApplet(const QString& entryName) {
    for (const ToolsList::Applet& applet : ToolsList::applets())
        if (applet.entryName == entryName)
            AppletCommand = applet.command;
    RunApplet();
}

void ToolsMenu::RunApplet() {
    if (!programs().start(AppletCommand))
        dialogs().messageBox(ToolsList::appletFailureText(AppletCommand), {}, MsgButtons::Ok,
                             MsgIcon::Exclamation);
}

} // namespace quillo
