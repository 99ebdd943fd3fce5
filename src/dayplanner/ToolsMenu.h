#pragma once

#include "dayplanner/ToolsList.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace quillo {

// The Day Planner's Tools menu: the user's own programs, numbered, with the entries that add, edit
// and delete them, and the system's small programs below.
class ToolsMenu : public QObject {
    Q_OBJECT

public:
    ToolsMenu(QMenuBar* bar, QObject* parent = nullptr);

    QMenu* menu() const { return menu_; }

    // Puts the list as read from the plan file on the menu, replacing any entries there.
    void setCommands(const QStringList& commands);
    QStringList commands() const { return list_.commands(); }
    int AppCount() const { return list_.count(); }
    // Takes the user's entries off the menu (the roll-over reads them again).
    void removeUserEntries();

    void AppName_Click(int k);
    void addaTool_Click();
    void editapp_Click();
    void delatool_Click();
    void RunApplet();

    QString AppletCommand; // the command of the applet chosen last

signals:
    // An entry was deleted: the plan file loses it at the next save.
    void entryDeleted();

private:
    QAction* addAction(const QString& name, const QString& caption);
    QAction* addSeparator(const QString& name);
    void addEntry(int k);
    void removeLastEntry();
    void chooseApplet(const QString& entryName);
    int askEntryNumber(const QString& prompt, const QString& title);

    QMenu* menu_;
    QAction* ALINE_; // the separator below the user's entries; new entries go in above it
    // AppName[0] is the hidden placeholder; AppName[k] starts the user's program k.
    std::vector<QAction*> AppName;
    ToolsList list_;
};

} // namespace quillo
