/*
 * Builds the contact and history files in memory from a running number, with nothing random, so
 * every run gets the same names and texts. A history entry rebuilds its contact from that number,
 * which ties its key to a contact record. A benchmark creates a Workspace first, because write()
 * resolves plain file names against the current directory.
 */
#pragma once

// An address book at the size of years of use, shared by the contact files' and the tracker
// window's benchmarks: 5,000 contacts and a history of 100,000 entries.

#include "contacts/ContactFile.h"
#include "contacts/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quillo::bench {

inline constexpr int kContacts = 5'000;
inline constexpr int kEntries = 100'000;

inline const char* const kFirst[] = {"Ann", "Bob", "Carla", "Dieter", "Emma", "Farid", "Grace", "Hiro"};
inline const char* const kLast[] = {"Abel",    "Baker",  "Cole",  "Dunn",   "Eckert",
                                    "Fischer", "Garcia", "Huang", "Ivanova"};

inline ContactRecord contactNumber(int n) {
    ContactRecord c;
    c.firstName = QString::fromLatin1(kFirst[n % 8]);
    // The number keeps the 5,000 full names distinct; the two name lists alone would repeat after
    // 72 contacts.
    c.lastName = QStringLiteral("%1%2").arg(QString::fromLatin1(kLast[n % 9])).arg(n);
    c.companyName = QStringLiteral("Company %1").arg(n % 700);
    c.streetName = QStringLiteral("%1 Main Street").arg(n);
    c.cityName = QStringLiteral("Springfield");
    c.stateName = QStringLiteral("IL");
    c.zipCode = QStringLiteral("62701");
    c.officePhone = QStringLiteral("555-%1").arg(n % 10000, 4, 10, QLatin1Char('0'));
    c.purposeName = QStringLiteral("follow up on the offer");
    c.nextDate = 46376 + n % 30;
    return c;
}

inline QByteArray contactBytes() {
    QByteArray bytes;
    for (int n = 1; n <= kContacts; ++n) {
        ContactRecord c = contactNumber(n);
        c.recNumber = n;
        bytes += c.toBytes();
    }
    return bytes;
}

// Twenty entries a contact, spread over the file as years of use leave them.
inline QByteArray historyBytes() {
    QByteArray bytes;
    for (int i = 0; i < kEntries; ++i) {
        // 7919 shares no factor with 5,000, so each run of 5,000 entries visits every contact
        // once, in scattered order: 1, 2920, 839. The largest product, about 792 million, still
        // fits an int.
        const int n = 1 + (i * 7919) % kContacts;
        const ContactRecord c = contactNumber(n);
        bytes += "\"" + HistoryFile::keyFor(c.firstName, c.lastName).toUtf8() + "\"\r\n";
        bytes +=
            HistoryFile::stampItem(QDateTime(QDate(2020, 1, 1).addDays(i / 60), QTime(9, i % 60))) + "\r\n";
        bytes += "\"phone call left messge discussed the bid, will reply by Friday\"\r\n";
    }
    return bytes;
}

class Workspace {
public:
    Workspace() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // The body runs before dir_ is destroyed, so the process has left the folder when it is
    // removed.
    ~Workspace() { QDir::setCurrent(previous_); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace quillo::bench
