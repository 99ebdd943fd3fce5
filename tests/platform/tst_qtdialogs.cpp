/*
 * Opens real message and input boxes and checks that markup reaches their labels unchanged and as
 * plain text. A box blocks its caller, so each test queues a closer first; it runs in the box's
 * own event loop, copies the labels into Shown and rejects the box. Queued after the call, it
 * would never get to run.
 */
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace quillo;

namespace {

// What the box on screen shows: each label's format and text, read while the box waits.
struct Shown {
    QList<Qt::TextFormat> formats;
    QStringList texts;
};

template <typename Box> void closeWhenShown(Shown& shown) {
    // The zero timer fires once an event loop runs, which here is the box's own. The captured
    // Shown must outlive the box.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<Box*>(window);
            if (!box || !box->isVisible())
                continue;
            for (const QLabel* label : box->template findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    shown.formats << label->textFormat();
                    shown.texts << label->text();
                }
            }
            box->reject();
        }
    });
}

const QString kMarkup = QStringLiteral("\r\n<b>x</b>\r\n\r\n<img src=nowhere.png>\r\n");

} // namespace

// Stored texts reach the boxes as they are: markup in a reminder is shown, never rendered.
class tst_QtDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageBoxShowsPlainText() {
        Shown shown;
        closeWhenShown<QMessageBox>(shown);
        QtDialogs qtDialogs;
        Dialogs& dialogs = qtDialogs;
        // The box is rejected, not confirmed, and Ok is still the answer expected.
        QCOMPARE(dialogs.messageBox(kMarkup, QStringLiteral("Reminders for <i>today</i>")), MsgResult::Ok);
        QCOMPARE(shown.texts, QStringList{kMarkup});
        QCOMPARE(shown.formats, QList<Qt::TextFormat>{Qt::PlainText});
    }

    void inputBoxShowsPlainText() {
        Shown shown;
        closeWhenShown<QInputDialog>(shown);
        QtDialogs qtDialogs;
        Dialogs& dialogs = qtDialogs;
        // Rejecting must give an empty string, not the default text.
        QCOMPARE(dialogs.inputBox(kMarkup, QStringLiteral("Title"), QStringLiteral("<b>default</b>")),
                 QString());
        QCOMPARE(shown.texts, QStringList{kMarkup});
        QCOMPARE(shown.formats, QList<Qt::TextFormat>{Qt::PlainText});
    }
};

QTEST_MAIN(tst_QtDialogs)
#include "tst_qtdialogs.moc"
