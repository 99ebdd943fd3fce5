/*
 * Holds the user's command lines and the texts and applet table that go with them. Entries are
 * numbered from 1 while the list counts from 0, so each access checks the number and then
 * subtracts one. ToolsMenu mirrors this list in its actions and uses the results of edit() and
 * remove() to decide whether the menu has to change.
 */
#include "dayplanner/ToolsList.h"

#include "common/TextValue.h"

namespace quillo {

const QString ToolsList::kFullMessage = QStringLiteral(
    "There are no more empty application slots. You'll have to delete an existing application if "
    "you wish to add another");
const QString ToolsList::kAddTitle = QStringLiteral("ENTER NAME OF APP");
const QString ToolsList::kAddPrompt = QStringLiteral(
    "Enter the name of the EXE, COM, or BAT file you wish to add. If it is not in your Windows "
    "directory also add the PATH. You may also add file specs and/or switches.");
const QString ToolsList::kEditNumberTitle = QStringLiteral("EDIT NUMBER OF APP.");
const QString ToolsList::kEditNumberPrompt = QStringLiteral("Which number do you wish to EDIT?");
const QString ToolsList::kEditTitle = QStringLiteral("EDIT APP. ENTRY");
const QString ToolsList::kEditPrompt = QStringLiteral("Make your changes below");
const QString ToolsList::kDeleteTitle = QStringLiteral("DELETE APP. NUMBER");
const QString ToolsList::kDeletePrompt = QStringLiteral("Which number do you wish to DELETE?");

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// ToolsMenu adds the applets in this order and looks them up by entry name.
const QList<ToolsList::Applet>& ToolsList::applets() {
    // The commands keep their classic names; the program starter finds this desktop's counterpart.
    static const QList<Applet> table = {
        {QStringLiteral("notepads"), QStringLiteral("&Notepad"), QStringLiteral("notepad")},
        {QStringLiteral("calc"), QStringLiteral("&Calculator"), QStringLiteral("CALC")},
        {QStringLiteral("pintman"), QStringLiteral("&Print Manager"), QStringLiteral("PRINTMAN")},
        {QStringLiteral("fileman"), QStringLiteral("&File Manager"), QStringLiteral("WINFILE")},
        {QStringLiteral("controlpan"), QStringLiteral("C&ontrol Panel"), QStringLiteral("CONTROL.EXE")},
        {QStringLiteral("pifedit"), QStringLiteral("P&IF Edit"), QStringLiteral("PIFEDIT")},
        {QStringLiteral("todospif"), QStringLiteral("&To DOS (dosprmpt.pif)"),
         QStringLiteral("DOSPRMPT.PIF")},
    };
    return table;
}

ToolsList::ToolsList(QStringList commands) : commands_(std::move(commands)) {
    // A longer list loses its tail: of 14 commands the first 12 stay.
    if (commands_.size() > kMaxEntries)
        commands_.resize(kMaxEntries);
}

QString ToolsList::command(int number) const {
    // Entry 1 is index 0; a number outside the list gives an empty string instead of an
    // out-of-range access.
    return isValidNumber(number) ? commands_.at(number - 1) : QString();
}

QString ToolsList::caption(int number) const {
    // The number goes in first and the command last, so a "%1" inside the command is not taken for
    // a placeholder. The "&" makes the first digit the menu's shortcut key.
    return QStringLiteral("&%1. %2").arg(number).arg(command(number));
}

bool ToolsList::add(const QString& command) {
    if (isFull())
        return false;
    commands_.append(command);
    return true;
}

bool ToolsList::edit(int number, const QString& command) {
    // An empty text is refused here, though add() accepts one, so an empty answer in the Edit box
    // leaves the entry as it was.
    if (!isValidNumber(number) || command.isEmpty())
        return false;
    commands_[number - 1] = command;
    return true;
}

bool ToolsList::remove(int number) {
    if (!isValidNumber(number))
        return false;
    // Later entries shift down one index: after removing 2 of 4, the old 3 and 4 answer to 2 and
    // 3. ToolsMenu re-captions its actions to match.
    commands_.removeAt(number - 1);
    return true;
}

int ToolsList::entryNumber(const QString& answer) {
    // "3." gives 3, while an empty or non-numeric answer gives 0, which isValidNumber() rejects.
    return TextValue::wholeValue(answer);
}

QString ToolsList::startFailureText(const QString& command) {
    // The whole command line, arguments included, is put in capitals for the message only.
    const QString shouted = command.toUpper();
    const QStringList parts = {
        QStringLiteral("Can't run this application. Possible problems:"),
        QStringLiteral("1. the ") + shouted + QStringLiteral(" file may not be in your Windows directory;"),
        QStringLiteral("2. the PATH you described when you added ") + shouted +
            QStringLiteral(" to this list may have been wrong;"),
        QStringLiteral("3. The EXE, BAT, OR COM  file name may be wrong."),
        QStringLiteral(
            "4. If you are attempting to run a PIF then you must add the '.PIF' file extension to the "
            "application name."),
    };
    // Two line breaks leave a blank line between the numbered causes.
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString ToolsList::appletFailureText(const QString& command) {
    return QStringLiteral("For this function to work you must have the Windows ") + command +
           QStringLiteral(" program installed in your Windows directory.");
}

} // namespace quillo
