/*
 * Drives the help window through its child widgets, which it finds by object name, and checks how
 * the window treats the global topic arrays. Every test fills HelpTitles, HelpTexts and HelpCount
 * as a module would, opens the window through WindowRegistry, acts on it by key, click or close,
 * and then looks at the widgets and the globals. Putting the window away must both delete it and
 * empty the entries, or the next module's topics would mix with the old ones. The globals and the
 * registry outlive a test, so cleanup() resets both.
 */
#include "app/Globals.h"
#include "app/WindowRegistry.h"
#include "help/HelpViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quillo;

namespace {

// What a module does before it opens the viewer: topics 0 to last.
void fillTopics(const QString& module, int last) {
    for (int i = 0; i <= last; ++i) {
        HelpTitles[i] = QStringLiteral("%1 topic %2").arg(module).arg(i);
        // Topic 0 has no text, so a freshly opened window shows an empty display. The others
        // contain CRLF breaks to show that they are displayed as plain line breaks.
        HelpTexts[i] =
            i == 0 ? QString() : QStringLiteral("%1 text %2\r\n\r\nsecond paragraph").arg(module).arg(i);
    }
    // HelpCount is the highest index in use, not the number of topics: 15 stands for the 16 topics
    // 0 to 15.
    HelpCount = qint16(last);
}

// toPlainText() gives each line break as "\n", so the expected texts have "\n\n" where
// fillTopics() put "\r\n\r\n".
QString shownText(const HelpViewer& viewer) {
    return viewer.findChild<QPlainTextEdit*>(QStringLiteral("DetailDisplay"))->toPlainText();
}

QComboBox* list(const HelpViewer& viewer) {
    return viewer.findChild<QComboBox*>(QStringLiteral("DetailList"));
}

// The click is delivered before this returns, but the closed window is only deleted later;
// deleteClosedWindows() completes that.
void clickPutAway(HelpViewer& viewer) {
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
}

// What a module does to show it: load it, set the caption, show it.
HelpViewer* openViewer(const QString& caption = QString(), Showing how = Showing::Modeless) {
    // The caption has to be set before show(), because a modal show() returns only after the
    // window has been put away.
    if (HelpViewer* viewer = WindowRegistry::load<HelpViewer>())
        viewer->setCaption(caption);
    return WindowRegistry::show<HelpViewer>(how);
}

// Carries out pending deleteLater() calls for all objects. They normally wait for the event loop,
// which does not run between the statements of a test, so a QPointer to a closed window could
// still be set without this.
void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_HelpViewer : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void showsTheTopics();
    void downKeyStepsThroughTopics();
    void putAwayClearsTheTopics();
    void modalViewerReturnsOnPutAway();
    void keyboardAlone();
};

// Qt Test runs this after each test function, also after a failed one, so windows left open by a
// test do not reach the next.
void tst_HelpViewer::cleanup() {
    WindowRegistry::destroyAll();
    // Clears the whole array rather than stopping at HelpCount, which may have been lowered since
    // the entries were filled, as from 15 to 2 in putAwayClearsTheTopics().
    for (int i = 0; i < kHelpEntries; ++i) {
        HelpTitles[i].clear();
        HelpTexts[i].clear();
    }
    HelpCount = 0;
}

void tst_HelpViewer::showsTheTopics() {
    fillTopics(QStringLiteral("Projects"), 15);
    QPointer viewer = openViewer(QStringLiteral(" Project Detail Functions "));

    QCOMPARE(viewer->objectName(), QStringLiteral("Detail"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral(" Project Detail Functions "));
    QCOMPARE(list(*viewer)->count(), 16);
    QCOMPARE(list(*viewer)->itemText(15), QStringLiteral("Projects topic 15"));
    QCOMPARE(list(*viewer)->currentIndex(), 0);
    // The first topic is selected on opening, and its text is the empty one from fillTopics().
    QCOMPARE(shownText(*viewer), QString());
    QVERIFY(!list(*viewer)->isEditable());
    QVERIFY(viewer->findChild<QPlainTextEdit*>(QStringLiteral("DetailDisplay"))->isReadOnly());
    QCOMPARE(viewer->findChild<QPushButton*>(QStringLiteral("howtoButton"))->text(),
             QStringLiteral("&How To's"));
    QCOMPARE(viewer->findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
             QStringLiteral("Put Awa&y "));
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Use Down Arrow Key to step through all instruction"));

    const Qt::WindowFlags flags = viewer->windowFlags();
    // CustomizeWindowHint replaces the default title bar buttons with just the hints that are set,
    // which is how the window has a title but no close button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint) && !flags.testFlag(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(viewer->size(), QSize(379, 313));

    // Escape does not close it: only Put Away does.
    QTest::keyClick(list(*viewer), Qt::Key_Escape);
    QVERIFY(viewer->isVisible());
    QCOMPARE(HelpCount, qint16(15));

    // Built without the registry and without setCaption(), so this shows the default title.
    HelpViewer untitled;
    QCOMPARE(untitled.windowTitle(), QStringLiteral("Help"));
    delete viewer.data();
}

void tst_HelpViewer::downKeyStepsThroughTopics() {
    fillTopics(QStringLiteral("Contacts"), 3);
    HelpViewer& viewer = *openViewer();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Topic 0 is current at the start, so the first Down shows topic 1 and the third shows topic
    // 3, the last.
    for (int i = 1; i <= 3; ++i) {
        QTest::keyClick(list(viewer), Qt::Key_Down);
        QCOMPARE(shownText(viewer), QStringLiteral("Contacts text %1\n\nsecond paragraph").arg(i));
    }
    QTest::keyClick(list(viewer), Qt::Key_Down); // the last topic stays
    QCOMPARE(list(viewer)->currentIndex(), 3);
    QTest::keyClick(list(viewer), Qt::Key_Up);
    QCOMPARE(shownText(viewer), QStringLiteral("Contacts text 2\n\nsecond paragraph"));
}

void tst_HelpViewer::putAwayClearsTheTopics() {
    fillTopics(QStringLiteral("Projects"), 15);
    QPointer first = openViewer();
    clickPutAway(*first);
    deleteClosedWindows();
    QVERIFY(first.isNull());
    for (int i = 0; i <= 15; ++i)
        QVERIFY(HelpTitles[i].isEmpty() && HelpTexts[i].isEmpty());

    // The next module appends its pieces to empty entries and shows only its own topics.
    for (int i = 0; i <= 2; ++i) {
        // Appending makes leftovers visible: an entry that was not emptied would read "Projects
        // topic 1Calendar topic 1".
        HelpTitles[i] += QStringLiteral("Calendar topic %1").arg(i);
        HelpTexts[i] += QStringLiteral("Calendar text %1").arg(i);
    }
    HelpCount = 2;
    QPointer second = openViewer();
    QCOMPARE(list(*second)->count(), 3);
    QCOMPARE(shownText(*second), QStringLiteral("Calendar text 0"));
    list(*second)->setCurrentIndex(2);
    QCOMPARE(shownText(*second), QStringLiteral("Calendar text 2"));

    // The window manager's close puts it away just the same.
    second->close();
    deleteClosedWindows();
    QVERIFY(second.isNull());
    QVERIFY(HelpTitles[0].isEmpty() && HelpTexts[2].isEmpty());
}

void tst_HelpViewer::modalViewerReturnsOnPutAway() {
    fillTopics(QStringLiteral("Calendar"), 4);
    // Loaded ahead of openViewer() so that the timer has a receiver and the callback a window to
    // look at. openViewer() then shows this same window.
    QPointer viewer = WindowRegistry::load<HelpViewer>();
    bool wasModal = false;
    // The modal call blocks, so the click must be queued first; the timer fires in the event loop
    // that runs while the window is shown.
    QTimer::singleShot(0, viewer, [&] {
        // The result is stored and checked later because a failing QVERIFY here would leave only
        // the lambda, not the test.
        wasModal = viewer->isModal() && viewer->isVisible() && viewer->windowTitle() == " Calendar Help ";
        clickPutAway(*viewer);
    });
    // The call returns once the viewer is put away, and the viewer is gone by then.
    QVERIFY(!openViewer(QStringLiteral(" Calendar Help "), Showing::Modal));
    QVERIFY(wasModal);
    QVERIFY(HelpTitles[4].isEmpty());
    deleteClosedWindows();
    QVERIFY(viewer.isNull());
}

void tst_HelpViewer::keyboardAlone() {
    // The list has the focus at once, "How To's" reloads what the module put in, Alt+Y puts it away
    // (an access key clicks its button a moment later, as a pressed button shows).
    fillTopics(QStringLiteral("Projects"), 2);
    QPointer viewer = openViewer();
    viewer->activateWindow();
    // The application has a focus widget only while one of its windows is active, so the focus
    // check must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(QApplication::focusWidget(), list(*viewer));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(shownText(*viewer), QStringLiteral("Projects text 1\n\nsecond paragraph"));

    // The globals change under the open window. Going from 3 topics to 5 makes the reload visible
    // in the list's count.
    fillTopics(QStringLiteral("Contacts"), 4);
    QTest::keyClick(viewer, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(list(*viewer)->count(), 5);
    QCOMPARE(list(*viewer)->currentIndex(), 0);
    QCOMPARE(list(*viewer)->itemText(4), QStringLiteral("Contacts topic 4"));

    QTest::keyClick(viewer, Qt::Key_Y, Qt::AltModifier);
    // The window may be deleted while QTRY_VERIFY runs the event loop, so the pointer is tested
    // before it is used.
    QTRY_VERIFY(!viewer || !viewer->isVisible());
    deleteClosedWindows();
    QVERIFY(viewer.isNull());
    QVERIFY(HelpTitles[4].isEmpty() && HelpTexts[4].isEmpty());
}

QTEST_MAIN(tst_HelpViewer)
#include "tst_helpviewer.moc"
