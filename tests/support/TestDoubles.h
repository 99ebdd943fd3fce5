#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace quillo::test {

// Records every box shown and answers from a script. A box the script did not expect, or one of
// another kind than expected, fails the running test.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        bool input = false;
        QString text; // message text or input prompt
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        MsgResult defaultButton = MsgResult::Ok;
        QString defaultText; // input boxes
        // What stood around the box when it came: an hourglass, and the windows on screen by name.
        bool underHourglass = false;
        QStringList windowsShown;
    };

    void answerMessage(MsgResult answer) { script_.push_back({false, answer, {}}); }
    void answerInput(const QString& answer) { script_.push_back({true, MsgResult::Ok, answer}); }
    // Answers still unused: a test usually checks this is 0 at its end.
    int pending() const { return int(script_.size()); }

    QList<Shown> shown;

    MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                         MsgResult defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    struct Answer {
        bool input;
        MsgResult message;
        QString text;
    };
    std::deque<Answer> script_;
};

class FakeClock : public Clock {
public:
    QDateTime current{QDate(2026, 12, 20), QTime(9, 0)};
    void set(const QDate& date, const QTime& time) { current = QDateTime(date, time); }
    QDateTime now() const override { return current; }
};

// Records what a printout would put on paper. Every character is 100 twips wide and a line is 240
// twips high, so positions are easy to predict; the page is 12000 x 15000 twips.
class RecordingPrinter : public Printer {
public:
    struct Piece {
        int page = 0;
        int line = 0; // line on the page
        int x = 0;
        QString text;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool underline = false;
    };

    QList<Piece> pieces;
    QStringList log; // every call in order, e.g. "x 1200", "print Dentist", "newline", "enddoc"
    int documents = 0;
    bool failEndDoc = false;

    // The text of every printed line of the document, in order, pieces joined by their columns
    // (x / 100 blanks before each piece). A line of the page holds 120 characters.
    QStringList lines() const;
    static constexpr int kLineCharacters = 120;
    // Numbered words ("w001 w002 ...") that make a text of the given length, to be printed wrapped.
    static QString words(int length);
    // The words printed after the first line that begins with lead and on the lines below it that
    // are indented like its text, joined by one blank: a wrapped text as it was given.
    QString wrappedText(const QString& lead) const;

    void print(const QString& text) override;
    void newLine() override;
    void setCurrentX(int twips) override;
    int currentX() const override { return x_; }
    void printAtColumn(int column, const QString& text) override;
    int textWidth(const QString& text) const override { return int(text.size()) * 100; }
    int textHeight(const QString&) const override { return 240; }
    int pageWidth() const override { return 12000; }
    int pageHeight() const override { return 15000; }
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    void setFontUnderline(bool underline) override;
    void newPage() override;
    bool endDoc() override;

private:
    int page_ = 0;
    int line_ = 0;
    int lineCount_ = 0; // lines finished in the whole document
    int x_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool bold_ = false;
    bool underline_ = false;
    QList<QPair<int, QList<Piece>>> doc_;
};

class RecordingProgramStarter : public ProgramStarter {
public:
    QStringList started; // every command line asked for
    QStringList failing; // command lines that fail to start
    bool failAll = false;
    bool start(const QString& commandLine) override {
        started << commandLine;
        return !(failAll || failing.contains(commandLine));
    }
};

class CountingBeeper : public Beeper {
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

class MemoryClipboard : public Clipboard {
public:
    QString content;
    void setText(const QString& text) override { content = text; }
    QString text() const override { return content; }
};

// Returns the scripted values in turn, then 0.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> values;
    double unit() override;
    int bounded(int upper) override { return int(unit() * upper); }
};

} // namespace quillo::test
