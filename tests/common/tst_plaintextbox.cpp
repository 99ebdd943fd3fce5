/*
 * Checks that PlainTextBox gives back the text it was given, character for character, even after
 * typing at either end. Each row sets the text, places the cursor, replays the typed characters as
 * key events and compares text() with the expected string.
 */
#include "common/PlainTextBox.h"

#include <QTest>

using namespace quillo;

class tst_PlainTextBox : public QObject {
    Q_OBJECT
private slots:
    void givesBackEveryCharacter_data();
    void givesBackEveryCharacter();
};

namespace {
const QString kNbsp(QChar(0x00a0));
const QString kLineSep(QChar::LineSeparator);
const QString kParaSep(QChar::ParagraphSeparator);
} // namespace

void tst_PlainTextBox::givesBackEveryCharacter_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("atStart");
    // Typed at the cursor: "\n" presses Enter, "\r" Shift+Enter, "\b" Backspace.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Holds every kind of line end plus a no-break space. Qt's own toPlainText() would turn the
    // no-break space into a blank and both separators into line feeds, so this text cannot pass by
    // way of it.
    const QString mixed = "a" + kNbsp + "b" + kLineSep + "c" + kParaSep + "d\r\ne\rf\ng";
    QTest::newRow("left alone") << mixed << false << "" << mixed;
    QTest::newRow("typed at the end") << mixed << false << " end" << mixed + " end";
    QTest::newRow("typed at the start") << mixed << true << "Q"
                                        << "Q" + mixed;
    QTest::newRow("typed and taken back") << mixed << false << "x\b" << mixed;
    QTest::newRow("Enter") << "ab" << false << "\nc"
                           << "ab\nc";
    QTest::newRow("Shift+Enter") << "ab" << false << "\rc"
                                 << "ab\nc";
    QTest::newRow("a typed no-break space") << "ab" << false << kNbsp << "ab" + kNbsp;
    QTest::newRow("a typed double quote") << "" << false << "say \"hi\""
                                          << "say 'hi'";
    // "\x7f" presses Delete, here at the start: the "a" goes and the CR LF behind it stays a pair.
    QTest::newRow("a line end taken away") << "a\r\nb" << true << "\x7f"
                                           << "\r\nb";
}

void tst_PlainTextBox::givesBackEveryCharacter() {
    QFETCH(QString, given);
    QFETCH(bool, atStart);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    PlainTextBox box;
    box.setText(given);
    // Comes after setText(), so that the cursor is placed in the new text.
    box.moveCursor(atStart ? QTextCursor::Start : QTextCursor::End);
    for (const QChar c : typed) {
        if (c == u'\n')
            QTest::keyClick(&box, Qt::Key_Return);
        else if (c == u'\r')
            QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        else if (c == u'\b')
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(&box, Qt::Key_Delete);
        else
            QTest::keyClicks(&box, QString(c));
    }
    QCOMPARE(box.text(), expected);
}

QTEST_MAIN(tst_PlainTextBox)
#include "tst_plaintextbox.moc"
