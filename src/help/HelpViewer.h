#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillo {

// The help viewer `Detail`: the topics a module put into HelpTitles and HelpTexts (0 to HelpCount),
// a drop-down list of titles and the chosen topic's text below. "Put Away" empties the topics and
// closes the viewer, which is then destroyed.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& caption = {}, QWidget* parent = nullptr);

    void setCaption(const QString& caption); // "Help" when empty

    // Shows the viewer and waits until it is put away (the Project Planner, the Contact Tracker and
    // the Appointment Calendar), or shows it and returns at once (the Day Planner).
    void showModal();
    void showModeless();

    void Form_Load();
    void howtoButton_Click();
    void DetailList_Click(int index);
    void Command2_Click();

    // The window has no close box: a close through the window manager puts the viewer away as well,
    // so the topics never outlive it.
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
