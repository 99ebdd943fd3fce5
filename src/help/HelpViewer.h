#pragma once

#include "app/ModuleWindow.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillo {

// The help viewer `Detail`: the topics a module put into HelpTitles and HelpTexts (0 to HelpCount),
// a drop-down list of titles and the chosen topic's text below. "Put Away" empties the topics and
// unloads the viewer. Modules show it through the WindowRegistry: modal, or modeless from the Day
// Planner.
class HelpViewer : public ModuleWindow<QDialog> {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& caption = {}, QWidget* parent = nullptr);

    void setCaption(const QString& caption); // "Help" when empty

    Load Form_Load() override;
    // However the viewer goes (Put Away or the window manager), the topics never outlive it.
    bool Form_Unload() override;
    void howtoButton_Click();
    void DetailList_Click(int index);
    void Command2_Click();

    // A dialog's own way out (reject) puts the viewer away as well.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* DetailList;         // the topic titles
    QPlainTextEdit* DetailDisplay; // the chosen topic's text
    QPushButton* howtoButton;      // "&How To's": reloads the list
    QPushButton* Command2;         // "Put Awa&y ": empties the topics and closes
    QLabel* Label1;                // the hint below the buttons
};

} // namespace quillo
