// The one way between module windows: the help it opens and its save-then-leave rule.

#include "app/Globals.h"
#include "app/ModuleLinks.h"
#include "app/ModuleWindow.h"
#include "help/HelpViewer.h"
#include "notes/QuickNotesWindow.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QTest>

using namespace quillo;

namespace {

// A window whose unload's save succeeds or fails as told.
class LeavingWindow : public ModuleWindow<QWidget> {
public:
    // Static, so a test can set the outcome without reaching into the window that the fixture
    // creates. It outlives each window and has to be reset between tests.
    static inline bool saveSucceeds = true;
    LeavingWindow() { setObjectName(QStringLiteral("leaving")); }
    Load Form_Load() override { return Load::GoOn; }
    bool Form_Unload() override { return saveSucceeds; }
};

} // namespace

class tst_ModuleLinks : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, so the row with a failing save
    // cannot affect the next one.
    void cleanup() { LeavingWindow::saveSucceeds = true; }

    void helpShowsOnlyTheTopicsGiven() {
        test::WindowFixture<LeavingWindow> f;
        HelpTopicList many;
        // Fills every help entry, so that anything the second, shorter list fails to clear shows
        // up below.
        for (int i = 0; i < kHelpEntries; ++i)
            many.append({QStringLiteral("long %1").arg(i), QStringLiteral("text %1").arg(i)});
        ModuleLinks::openHelp(QStringLiteral("First"), many, Showing::Modeless);
        ModuleLinks::openHelp(QStringLiteral("Second"),
                              {{QStringLiteral("How to ..."), {}}, {"save", "Click"}}, Showing::Modeless);
        // HelpCount is the last index, not the number of topics: two topics give 1.
        QCOMPARE(HelpCount, 1);
        QCOMPARE(HelpTitles[1], QString("save"));
        QCOMPARE(HelpTexts[1], QString("Click"));
        // Nothing of the longer list is left behind for a later viewer to show.
        for (int i = 2; i < kHelpEntries; ++i)
            QVERIFY2(HelpTitles[i].isEmpty() && HelpTexts[i].isEmpty(), qPrintable(QString::number(i)));
        auto* viewer = WindowRegistry::loaded<HelpViewer>();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QString("Second"));
        QCOMPARE(viewer->findChild<QComboBox*>()->count(), 2);
    }

    void leavingSavesFirst_data() {
        QTest::addColumn<bool>("saveSucceeds");
        QTest::newRow("saved: the other module opens") << true;
        QTest::newRow("save failed: the window stays, nothing opens") << false;
    }
    void leavingSavesFirst() {
        QFETCH(bool, saveSucceeds);
        test::WindowFixture<LeavingWindow> f;
        LeavingWindow* leaving = f.open();
        // Set only after the window is open, so it governs the unload that leaveFor triggers.
        LeavingWindow::saveSucceeds = saveSucceeds;
        QCOMPARE(ModuleLinks::leaveFor(leaving, ModuleLink::QuickNotes), saveSucceeds);
        // No event loop runs here, so deletions put off with deleteLater are carried out by hand
        // before the registry is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The two checks mirror each other: after a good save only the new window is loaded, after
        // a failed one only the old.
        QCOMPARE(WindowRegistry::loaded<LeavingWindow>() != nullptr, !saveSucceeds);
        QCOMPARE(WindowRegistry::loaded<QuickNotesWindow>() != nullptr, saveSucceeds);
    }
};

QTEST_MAIN(tst_ModuleLinks)
#include "tst_modulelinks.moc"
