/*
 * Gives controls their accessible names, writing one only when it differs, and turns a caption
 * into such a name.
 */
#include "common/AccessibleNames.h"

namespace quillo {

void AccessibleNames::name(QWidget* control, const QString& name) {
    if (control && control->accessibleName() != name)
        control->setAccessibleName(name);
}

QString AccessibleNames::fromCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                plain += QLatin1Char('&');
            // Skips the mark and takes the next character as it stands: "&Save && Close" gives
            // "Save & Close".
            ++i;
            if (i < caption.size() && caption[i] != QLatin1Char('&'))
                plain += caption[i];
            continue;
        }
        plain += caption[i];
    }
    return plain.simplified();
}

} // namespace quillo
