#pragma once

#include "common/DragDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace quillo::test {

// Drops a drag of `source` onto `target` as the window system would at the end of a drag: the
// drag enters the control (which must accept it) and is dropped there.
inline void dropOnto(QWidget* target, const DragSource& source) {
    QVERIFY(target);
    std::unique_ptr<QMimeData> mime(DragDrop::toMime(source));
    const QPoint at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace quillo::test
