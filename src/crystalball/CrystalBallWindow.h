#pragma once

#include "app/ModuleWindow.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillo {

class PictureBox;

// The Crystal Ball `COOK`: gaze into the ball for one of 37 answers, or click the idea icon for one of
// 22 ideas; the message last drawn can be put on a billboard, the Day Planner's title.
class CrystalBallWindow : public ModuleWindow<QWidget> {
    Q_OBJECT

public:
    explicit CrystalBallWindow(QWidget* parent = nullptr);

    Load Form_Load() override;

    void opencook_Click();
    void cokiepan_Click();
    void AGAINS_Click();
    void IDEAPIC_Click();
    void insbut_Click();
    void flashbar_Click();
    void nothanks_Click();

    QString message() const; // the message last drawn

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool instructionsOpen() const;
    void showMessage(const QString& text);

    PictureBox* cokiepan = nullptr;      // the crystal ball; clicking it gazes
    QLabel* Label1 = nullptr;            // the message, inside the ball
    QPlainTextEdit* cookietxt = nullptr; // the instructions
    QPushButton* insbut = nullptr;       // "&Instructions" / "&Put Away"
    PictureBox* IDEAPIC = nullptr;       // the idea icon
    QPushButton* flashbar = nullptr;     // puts the message on the billboard
    QPushButton* nothanks = nullptr;     // "Return to Da&y Plan"
    QPushButton* AGAINS = nullptr;       // "Gaze &Again"
    QPushButton* opencook = nullptr;     // "&Gaze"
    QString message_;
};

} // namespace quillo
