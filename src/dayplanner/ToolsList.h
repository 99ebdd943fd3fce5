#pragma once

#include <QList>
#include <QStringList>

namespace quillo {

// The user's programs on the Tools menu: up to 12 command lines, numbered from 1 in menu order, and
// the fixed set of system programs (applets) below them.
class ToolsList {
public:
    static constexpr int kMaxEntries = 12;

    // A system program on the menu: its menu entry's name, caption and the command it starts.
    struct Applet {
        QString entryName;
        QString caption;
        QString command;
    };
    static const QList<Applet>& applets();

    explicit ToolsList(QStringList commands = {});

    int count() const { return int(commands_.size()); }
    const QStringList& commands() const { return commands_; }
    QString command(int number) const; // 1 to count()
    QString caption(int number) const; // "&3. notepad todo.txt"
    bool isFull() const { return count() >= kMaxEntries; }
    bool isValidNumber(int number) const { return number >= 1 && number <= count(); }

    // Adds an entry as typed (an empty answer gives an empty entry); false when the list is full.
    bool add(const QString& command);
    // Replaces entry n; false, changing nothing, when n is no entry or the new text is empty.
    bool edit(int number, const QString& command);
    // Removes entry n and moves the later ones up a number; false, changing nothing, when n is no entry.
    bool remove(int number);

    // The number the user typed in the Edit or Delete box, read as loosely as the boxes always were.
    static int entryNumber(const QString& answer);

    // What the user sees when an entry or an applet does not start.
    static QString startFailureText(const QString& command);
    static QString appletFailureText(const QString& command);

    static const QString kFullMessage;
    static const QString kAddTitle;
    static const QString kAddPrompt;
    static const QString kEditNumberTitle;
    static const QString kEditNumberPrompt;
    static const QString kEditTitle;
    static const QString kEditPrompt;
    static const QString kDeleteTitle;
    static const QString kDeletePrompt;

private:
    QStringList commands_;
};

} // namespace quillo
