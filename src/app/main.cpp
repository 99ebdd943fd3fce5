#include "platform/Platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILLO"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillo!"));
    return 0;
}
