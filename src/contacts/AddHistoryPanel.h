#pragma once

#include "common/PictureBox.h"

#include <QDateTime>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillo {

// The tracker's add-history panel `historypic`: the contact's name and the moment, the stamp
// labels that write their words into the entry box, and the entry box itself (one line: Enter is
// refused). "Save / E&xit" hands the entry back to the window, which stores it.
class AddHistoryPanel : public PictureBox {
    Q_OBJECT

public:
    static constexpr int kStampCount = 34; // indices as the stamps are numbered; 24 are in use

    explicit AddHistoryPanel(QWidget* parent);

    void drawFrames();
    // Shows the name and the moment, empties the entry box and puts the focus into it.
    void open(const QString& name, const QDateTime& now);
    QString entry() const;

    void Label16_Click(int i);
    void ClearsAddHist_Click();

signals:
    void saveAndExit(); // "Save / E&xit"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* historyName = nullptr;           // the contact's name
    QLineEdit* histdate = nullptr;              // the moment the panel opened
    QLabel* hint = nullptr;                     // how to use the stamps
    std::array<QLabel*, kStampCount> Label16{}; // the stamps (gaps in the numbering stay nullptr)
    QPlainTextEdit* historyinput = nullptr;     // the entry
    QPushButton* ClearsAddHist = nullptr;       // "C&lear"
    QPushButton* exitss = nullptr;              // "Save / E&xit"
};

} // namespace quillo
