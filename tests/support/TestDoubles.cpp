/*
 * Stands in for dialogs, printer and random numbers, keeping a record that a test can inspect
 * afterwards. A dialog call first records the box and what surrounded it, then takes the front
 * answer of the script if its kind fits. The printer keeps its output twice: pieces and log hold
 * the calls as they came, while doc_ groups the pieces by running line number, from which lines()
 * and then wrappedText() rebuild the text.
 */
#include "support/TestDoubles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

namespace quillo::test {

namespace {
QString describe(const QString& text, const QString& title) {
    return QStringLiteral("\"%1\" (title \"%2\")").arg(text, title);
}

void noteSurroundings(ScriptedDialogs::Shown& box) {
    // Any override cursor counts as an hourglass, whatever its shape.
    box.underHourglass = QGuiApplication::overrideCursor() != nullptr;
    // Widgets exist only under a QApplication, so without one the window list stays empty.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            box.windowsShown << window->objectName();
}
} // namespace

MsgResult ScriptedDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                      MsgIcon icon, MsgResult defaultButton) {
    shown.append({false, text, title, buttons, icon, defaultButton, {}, false, {}});
    noteSurroundings(shown.back());
    // An answer of the wrong kind stays in the script, so pending() still counts it.
    if (script_.empty() || script_.front().input) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box ") + describe(text, title)), __FILE__,
                     __LINE__);
        // qFail() only records the failure and returns, so the caller still needs a result: Ok
        // where that is the only button, otherwise Cancel.
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    MsgResult answer = script_.front().message;
    script_.pop_front();
    return answer;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    shown.append(
        {true, prompt, title, MsgButtons::OkCancel, MsgIcon::None, MsgResult::Ok, defaultText, false, {}});
    noteSurroundings(shown.back());
    if (script_.empty() || !script_.front().input) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected input box ") + describe(prompt, title)), __FILE__,
                     __LINE__);
        return {};
    }
    QString answer = script_.front().text;
    script_.pop_front();
    return answer;
}

QStringList RecordingPrinter::lines() const {
    QStringList out;
    for (const auto& [number, pieces] : doc_) {
        Q_UNUSED(number);
        QString line;
        for (const Piece& p : pieces) {
            // A piece at x 1200 belongs in column 12, so after "Dentist" (7 characters) it gets 5
            // blanks. A line already that long gets none, and the piece follows directly.
            int column = p.x / 100;
            if (line.size() < column)
                line += QString(column - line.size(), QLatin1Char(' '));
            line += p.text;
        }
        out << line;
    }
    return out;
}

// Each word takes 5 characters with its blank, so words(12) gives "w001 w002 w0": the last word
// may be cut, and a blank at the cut is trimmed away.
QString RecordingPrinter::words(int length) {
    QString text;
    for (int n = 1; text.size() < length; ++n)
        text += QStringLiteral("w%1 ").arg(n, 3, 10, QLatin1Char('0'));
    return text.left(length).trimmed();
}

QString RecordingPrinter::wrappedText(const QString& lead) const {
    const QStringList all = lines();
    qsizetype i = 0;
    while (i < all.size() && !all[i].startsWith(lead))
        ++i;
    if (i == all.size())
        return {};
    // A continuation line is blank for exactly the width of lead and has text right after it;
    // deeper or shallower indentation ends the wrapped text.
    const auto indentedLikeText = [&](const QString& line) {
        return line.size() > lead.size() && line.left(lead.size()).trimmed().isEmpty() &&
               !line[lead.size()].isSpace();
    };
    QStringList words = all[i].mid(lead.size()).split(u' ', Qt::SkipEmptyParts);
    while (++i < all.size() && indentedLikeText(all[i]))
        words << all[i].split(u' ', Qt::SkipEmptyParts);
    return words.join(u' ');
}

void RecordingPrinter::print(const QString& text) {
    log << QStringLiteral("print ") + text;
    Piece piece{page_, line_, x_, text, fontName_, fontSize_, bold_, underline_};
    pieces << piece;
    // The first piece since the last newLine() opens a new entry; later ones join it.
    if (doc_.isEmpty() || doc_.last().first != lineCount_)
        doc_.append(qMakePair(lineCount_, QList<Piece>{}));
    doc_.last().second << piece;
    x_ += textWidth(text);
}

void RecordingPrinter::newLine() {
    log << QStringLiteral("newline");
    // A line with nothing printed on it gets an empty entry, so lines() shows it as a blank line.
    if (doc_.isEmpty() || doc_.last().first != lineCount_)
        doc_.append(qMakePair(lineCount_, QList<Piece>{}));
    ++lineCount_;
    ++line_;
    x_ = 0;
}

void RecordingPrinter::setCurrentX(int twips) {
    log << QStringLiteral("x %1").arg(twips);
    x_ = twips;
}

void RecordingPrinter::printAtColumn(int column, const QString& text) {
    // Columns count from 1, so column 13 starts at x 1200. Text that already reaches beyond that
    // point pushes the print to a new line; ending exactly there does not.
    const int columnX = (column - 1) * 100;
    if (x_ > columnX)
        newLine();
    setCurrentX(columnX);
    print(text);
}

void RecordingPrinter::setFontName(const QString& name) {
    log << QStringLiteral("font ") + name;
    fontName_ = name;
}

void RecordingPrinter::setFontSize(double points) {
    log << QStringLiteral("size %1").arg(points);
    fontSize_ = points;
}

void RecordingPrinter::setFontBold(bool bold) {
    log << QStringLiteral("bold %1").arg(bold ? 1 : 0);
    bold_ = bold;
}

void RecordingPrinter::setFontUnderline(bool underline) {
    log << QStringLiteral("underline %1").arg(underline ? 1 : 0);
    underline_ = underline;
}

// Only the position on the page starts over; lineCount_ runs on, as it numbers lines across pages.
void RecordingPrinter::newPage() {
    log << QStringLiteral("newpage");
    ++page_;
    line_ = 0;
    x_ = 0;
}

// The document is counted and the position reset even when failEndDoc makes the call report
// failure. The entries in doc_ stay, so lines() covers earlier documents too.
bool RecordingPrinter::endDoc() {
    log << QStringLiteral("enddoc");
    ++documents;
    page_ = 0;
    line_ = 0;
    x_ = 0;
    return !failEndDoc;
}

// bounded() draws from here as well, so a scripted 0.5 with an upper of 10 gives 5.
double ScriptedRandom::unit() {
    if (values.empty())
        return 0.0;
    double v = values.front();
    values.pop_front();
    return v;
}

} // namespace quillo::test
