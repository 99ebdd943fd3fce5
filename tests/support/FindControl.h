#pragma once

#include "common/ControlFactory.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace quillo::test {

// The control named `name` below `parent`, as tests reach every control: by its object name. A
// missing control is a broken test, so it stops the run with the name rather than crash later.
template <class Control> Control* findControl(const QObject& parent, const QString& name) {
    auto* found = parent.findChild<Control*>(name);
    if (!found)
        qFatal("no control named '%s' of that kind below '%s'", qPrintable(name),
               qPrintable(parent.objectName()));
    return found;
}

// Element `index` of a control array: findControl<EntryBox>(panel, "Text2", 3) finds "Text2_3".
template <class Control> Control* findControl(const QObject& parent, const char* array, int index) {
    return findControl<Control>(parent, ControlFactory::indexedName(array, index));
}

} // namespace quillo::test
