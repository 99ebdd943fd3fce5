#pragma once

#include <QPlainTextEdit>

namespace quillo {

// A multi-line box whose text is stored between double quotes: a typed double quote becomes an
// apostrophe, and what it hands back is the text it was given, character for character, with the
// user's edits in their places. The box's own plain text would turn a no-break space into a blank
// and a paragraph or line separator into a line break, so an opened text left alone would change.
class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PlainTextBox(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    // The text given to the box with the edits between the shown and the current document text
    // (the document's raw text: a paragraph separator where a block ends) put in their place.
    // Outside the edited stretch every character of the given text stays as it was; inside it a
    // block end becomes a line break.
    static QString keptText(const QString& given, const QString& shownRaw, const QString& nowRaw);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // What the box keeps of pasted or dropped text.
    virtual QString pasted(const QString& text) const;

private:
    QString given_;
    QString shownRaw_;
};

} // namespace quillo
