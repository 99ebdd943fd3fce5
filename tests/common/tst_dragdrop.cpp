/*
 * Checks dragging between widgets: packing a DragSource into mime data and back, a target that
 * takes only such data, and a source that starts a drag on a mouse press. Drops are sent as events
 * straight to the widget in one test and come from a simulated click in another. In both, the
 * target's handler collects what arrives in a list.
 */
#include "common/DragDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using quillo::DragDrop;
using quillo::DragSource;

class tst_DragDrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payloadRoundTrips();
    void dropReachesHandlerAndForeignDropsAreRefused();
    void pressOnSourceDropsOnItself();
};

void tst_DragDrop::payloadRoundTrips() {
    const DragSource source{"form1", "sked", 3, "Dentist, 9:00"};
    // The caller owns the mime data that toMime returns, so it is held in a unique_ptr.
    std::unique_ptr<QMimeData> mime(DragDrop::toMime(source));
    QCOMPARE(DragDrop::fromMime(mime.get()), std::optional<DragSource>(source));
    QCOMPARE(mime->text(), QString("Dentist, 9:00"));

    // Plain text alone must not be taken for a DragSource, though our own data carries text too.
    QMimeData plain;
    plain.setText("from another program");
    QVERIFY(!DragDrop::fromMime(&plain).has_value());
}

void tst_DragDrop::dropReachesHandlerAndForeignDropsAreRefused() {
    QLineEdit box;
    box.setText("kept");
    QList<DragSource> dropped;
    DragDrop::makeTarget(&box, [&](const DragSource& s) { dropped << s; });
    QVERIFY(box.acceptDrops());

    // The events hold just a raw pointer to the mime data, so it has to outlive both of them.
    std::unique_ptr<QMimeData> ours(DragDrop::toMime({"form1", "Text2", 0, "Call Bob"}));
    QDragEnterEvent enterOurs(QPoint(5, 5), Qt::CopyAction, ours.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enterOurs);
    QVERIFY(enterOurs.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, ours.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped[0].array, QString("Text2"));

    // Text dragged in from elsewhere neither reaches the handler nor lands in the box.
    QMimeData foreign;
    // QLineEdit would insert dropped text by itself. The unchanged "kept" below shows that the
    // target stops this default handling too, not just its own handler.
    foreign.setText("pasted");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent foreignDrop(QPointF(5, 5), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &foreignDrop);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(box.text(), QString("kept"));
}

void tst_DragDrop::pressOnSourceDropsOnItself() {
    QLineEdit box;
    box.setText("Dentist");
    QList<DragSource> dropped;
    // The lambda reads the box's text when it is called, not when it is registered, so box must
    // live as long as the source is in use.
    DragDrop::makeSource(&box, [&] { return DragSource{"form1", "sked", 2, box.text()}; });
    DragDrop::makeTarget(&box, [&](const DragSource& s) { dropped << s; });
    box.show();
    // Simulated mouse input needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // A click without movement is enough: the press starts the drag and the release drops it on
    // the same box, which is source and target at once.
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped[0], (DragSource{"form1", "sked", 2, "Dentist"}));
    // Only the left button drags.
    QTest::mouseClick(&box, Qt::RightButton);
    QCOMPARE(dropped.size(), 1);
}

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(tst_DragDrop)
#include "tst_dragdrop.moc"
