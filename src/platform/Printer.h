#pragma once

#include <QString>

namespace quillo {

// A line printer in twips: text goes at the current x of the current line; a line end moves down
// one line of the current font and sets x back to 0. The first print starts a document;
// endDoc() finishes it and the next print starts a new one.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(const QString& text) = 0; // at the current x, the line stays open
    virtual void newLine() = 0;
    void printLine(const QString& text = {}) {
        if (!text.isEmpty())
            print(text);
        newLine();
    }
    // Prints lead and then text from the current x. Text that would pass the right margin goes on
    // in lines of its own that begin where it began, broken at a blank where there is one (the
    // blanks at the break are left out) and inside a word only where it fills a line by itself.
    // The last line stays open. Pages follow as for any other line.
    void printWrapped(const QString& lead, const QString& text);
    virtual void setCurrentX(int twips) = 0;
    virtual int currentX() const = 0;
    // Moves to the given character column (1-based, in widths of the current font's average
    // character) and prints there, like a tab stop. When the line already runs past that column,
    // the text goes to the column on the next line.
    virtual void printAtColumn(int column, const QString& text) = 0;
    virtual int textWidth(const QString& text) const = 0;  // twips, current font
    virtual int textHeight(const QString& text) const = 0; // twips, current font
    virtual int pageWidth() const = 0;                     // printable width in twips
    virtual int pageHeight() const = 0;                    // printable height in twips
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontUnderline(bool underline) = 0;
    virtual void newPage() = 0;
    // Finishes the document; false when it could not be produced.
    virtual bool endDoc() = 0;
};

} // namespace quillo
