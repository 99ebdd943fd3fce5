/*
 * Checks that a box made by ControlFactory shows the start of a long text set by the program,
 * while typing still leaves the cursor behind the typed character.
 */
#include "common/ControlFactory.h"
#include "common/EntryBox.h"

#include <QTest>

using namespace quillo;

namespace {
// A line edit scrolls to its cursor, so a cursor left at the end would hide the beginning of a
// long text.
const QString kLong = QStringLiteral("Breakfast with Zoë and the whole team, then the long drive north");

// Returning the base type lets one function pointer type serve both kinds of box.
template <class Box> QLineEdit* makeBox(QWidget& window) {
    return ControlFactory::make<Box>(&window, QStringLiteral("box"), {0, 0, 900, 300});
}
} // namespace

using MakeBox = QLineEdit* (*)(QWidget&);
Q_DECLARE_METATYPE(MakeBox)

class tst_ControlFactory : public QObject {
    Q_OBJECT

private slots:
    void filledBoxShowsStart_data();
    void filledBoxShowsStart();
};

void tst_ControlFactory::filledBoxShowsStart_data() {
    QTest::addColumn<MakeBox>("make");
    QTest::addColumn<bool>("typedIn");
    QTest::addColumn<int>("cursor");
    for (const auto& [name, make] : {std::pair{"line edit", MakeBox(&makeBox<QLineEdit>)},
                                     std::pair{"entry box", MakeBox(&makeBox<EntryBox>)}}) {
        QTest::addRow("%s filled by the program", name) << make << false << 0;
        // The whole text plus the one typed X.
        QTest::addRow("%s typed in", name) << make << true << int(kLong.size() + 1);
    }
}

void tst_ControlFactory::filledBoxShowsStart() {
    QFETCH(MakeBox, make);
    QFETCH(bool, typedIn);
    QFETCH(int, cursor);
    QWidget window;
    QLineEdit* box = make(window);
    QLineEdit other(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The box is filled while another one has the focus.
    other.setFocus();
    box->setText(kLong);
    if (typedIn) {
        box->setFocus();
        box->end(false);
        QTest::keyClick(box, Qt::Key_X);
    }
    QCOMPARE(box->cursorPosition(), cursor);
}

QTEST_MAIN(tst_ControlFactory)
#include "tst_controlfactory.moc"
