/*
 * Runs drag and drop between widgets through two event filters, one for sources and one for
 * targets. A left press on a source collects its payload, packs it into a private mime format and
 * enters the drag loop; the target's filter unpacks it and calls the drop handler. A widget that
 * is both also needs a direct path, for a click or a platform without a drag loop: the target
 * filter publishes its handler in a widget property, and the source filter looks it up there.
 */
#include "common/DragDrop.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace quillo {

namespace {

// Links the two filters of one widget: TargetFilter stores the address of its handler here and
// SourceFilter::dropOnSelf reads it back.
const char* const kDropHandlerProperty = "quilloDropHandler";

struct DropHandler {
    std::function<void(const DragSource&)> onDrop;
};

// Platforms without a window system (the test suite's offscreen platform) cannot run a drag loop;
// there a press behaves as the drop on the pressed control that a click gives on a real desktop.
bool canRunDragLoop() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Turns a left press into a drag. The widget is its parent, so the filter is destroyed with it.
class SourceFilter : public QObject {
public:
    SourceFilter(QWidget* widget, std::function<DragSource()> payload, std::function<QPixmap()> icon)
        : QObject(widget), widget_(widget), payload_(std::move(payload)), icon_(std::move(icon)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_ || event->type() != QEvent::MouseButtonPress)
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton || !widget_->isEnabled())
            return false;
        startDrag();
        // The press is consumed, so the widget's own mouse handling never sees it; focus has to
        // come from dropOnSelf or the drop handler.
        return true;
    }

private:
    void startDrag() {
        // Taken once, before the loop starts, so a drop on itself delivers the same source as the
        // mime data.
        const DragSource source = payload_();
        // exec below runs an event loop in which the widget may be destroyed, and this filter with
        // it. The guard lives on the stack and is tested before any member is used again.
        QPointer<QWidget> guard(widget_);
        if (!canRunDragLoop()) {
            dropOnSelf(source);
            return;
        }
        auto* drag = new QDrag(widget_);
        drag->setMimeData(DragDrop::toMime(source));
        if (icon_) {
            QPixmap pixmap = icon_();
            if (!pixmap.isNull()) {
                drag->setPixmap(pixmap);
                drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
            }
        }
        // An accepted drop returns a copy or move action, so the fallback below does not deliver
        // it a second time.
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        // A press and release without moving may end the drag before any target saw it; on the
        // desktop that is a click, which drops the control on itself.
        if (guard && action == Qt::IgnoreAction &&
            guard->rect().contains(guard->mapFromGlobal(QCursor::pos())))
            dropOnSelf(source);
    }

    void dropOnSelf(const DragSource& source) {
        // A widget that was never made a target has no such property; the value is then null and
        // the click just gives it the focus.
        auto* handler = static_cast<DropHandler*>(widget_->property(kDropHandlerProperty).value<void*>());
        if (handler && handler->onDrop)
            handler->onDrop(source);
        else
            widget_->setFocus(Qt::MouseFocusReason);
    }

    QWidget* widget_;
    std::function<DragSource()> payload_;
    std::function<QPixmap()> icon_;
};

// Accepts only drags in the planner's own format. It owns the handler whose address the property
// holds, so that address is good for as long as this filter lives.
class TargetFilter : public QObject {
public:
    TargetFilter(QWidget* widget, std::function<void(const DragSource&)> onDrop)
        : QObject(widget), widget_(widget) {
        handler_.onDrop = std::move(onDrop);
        widget->setProperty(kDropHandlerProperty, QVariant::fromValue(static_cast<void*>(&handler_)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasFormat(QLatin1String(DragDrop::kMimeType)))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true; // a text box would otherwise take foreign text drops
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            auto source = DragDrop::fromMime(drop->mimeData());
            // The format may be present while its content cannot be read in full; such a drop is
            // refused without calling the handler.
            if (!source) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            handler_.onDrop(*source);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* widget_;
    DropHandler handler_;
};

} // namespace

// The field order and the 32-bit index must match what fromMime reads. The caller gets ownership
// of the result; startDrag hands it to the QDrag.
QMimeData* DragDrop::toMime(const DragSource& source) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << source.window << source.array << qint32(source.index) << source.text;
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), bytes);
    // The plain text lets other programs that take text accept the drag too.
    mime->setText(source.text);
    return mime;
}

std::optional<DragSource> DragDrop::fromMime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QLatin1String(kMimeType)))
        return std::nullopt;
    QDataStream in(mime->data(QLatin1String(kMimeType)));
    DragSource source;
    qint32 index = -1;
    in >> source.window >> source.array >> index >> source.text;
    // Data that ends early sets the stream's status, so a partly filled source is never returned.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    source.index = index;
    return source;
}

void DragDrop::makeSource(QWidget* widget, std::function<DragSource()> payload,
                          std::function<QPixmap()> icon) {
    widget->installEventFilter(new SourceFilter(widget, std::move(payload), std::move(icon)));
}

void DragDrop::makeTarget(QWidget* widget, std::function<void(const DragSource&)> onDrop) {
    // Without this Qt sends the widget no drag events, and the filter would have nothing to
    // handle.
    widget->setAcceptDrops(true);
    widget->installEventFilter(new TargetFilter(widget, std::move(onDrop)));
}

} // namespace quillo
