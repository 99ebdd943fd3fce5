#pragma once

#include <QByteArray>

namespace quillo::test {

// The files the crash-trial driver writes, each one telling by its bytes alone whether it is whole:
// version n of TODO.dat (64 KiB to about 1 MiB, every line naming n, so a mix of two versions shows)
// and the record n appended to apcal.dat (a few small ones, then a large one).
class CrashTrialFiles {
public:
    static QByteArray version(qint64 n) {
        const QByteArray line = QByteArray::number(n) + "\r\n";
        const qint64 lines = (64 + n % 960) * 1024 / line.size();
        return line.repeated(lines) + "end " + QByteArray::number(n) + "\r\n";
    }
    static QByteArray record(qint64 n) {
        const qsizetype length = n % 16 == 15 ? 64 * 1024 : 20 + n % 50;
        return QByteArray::number(n) + ',' + QByteArray::number(n % 34) + ",\"append " +
               QByteArray::number(n) + ' ' + QByteArray(length, char('a' + n % 26)) + "\"\r\n";
    }
};

} // namespace quillo::test
