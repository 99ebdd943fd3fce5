#pragma once

#include "common/PlainTextBox.h"

namespace quillo {

// The multi-line box a quick note or a project's general notes are typed in, with a vertical
// scroll bar; tabs and line breaks are kept. Tab and Shift+Tab move on to the next box; Ctrl+Tab
// types a tab.
class NoteTextBox : public PlainTextBox {
    Q_OBJECT

public:
    explicit NoteTextBox(QWidget* parent = nullptr);
};

} // namespace quillo
