#pragma once

#include <QPlainTextEdit>

namespace quillo {

// The multi-line box a quick note is typed in. rem.dat keeps a note between double quotes, so a
// typed or pasted double quote becomes an apostrophe; tabs and line breaks are kept. Tab and
// Shift+Tab move on to the next box; Ctrl+Tab types a tab.
class NoteTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NoteTextBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace quillo
