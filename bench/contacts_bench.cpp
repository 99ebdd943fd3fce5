// The Contact Tracker at the size of a well-used address book: 5,000 contacts and a history of
// 100,000 entries. How fast the index fills, one contact's history reads and a deletion compacts.

#include "contacts/ContactFile.h"
#include "contacts/ContactIndex.h"
#include "contacts/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

constexpr int kContacts = 5'000;
constexpr int kEntries = 100'000;

const char* const kFirst[] = {"Ann", "Bob", "Carla", "Dieter", "Emma", "Farid", "Grace", "Hiro"};
const char* const kLast[] = {"Abel",    "Baker",  "Cole",  "Dunn",   "Eckert",
                             "Fischer", "Garcia", "Huang", "Ivanova"};

ContactRecord contactNumber(int n) {
    ContactRecord c;
    c.firstName = QString::fromLatin1(kFirst[n % 8]);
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

QByteArray contactBytes() {
    QByteArray bytes;
    for (int n = 1; n <= kContacts; ++n) {
        ContactRecord c = contactNumber(n);
        c.recNumber = n;
        bytes += c.toBytes();
    }
    return bytes;
}

// Twenty entries a contact, spread over the file as years of use leave them.
QByteArray historyBytes() {
    QByteArray bytes;
    for (int i = 0; i < kEntries; ++i) {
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

void BM_FillIndex(benchmark::State& state) {
    Workspace space;
    space.write(ContactFile::kFileName, contactBytes());
    for (auto _ : state) {
        const auto index = ContactIndex::fill(ContactIndex::Mode::ByName);
        if (index.lines.size() != kContacts)
            state.SkipWithError("wrong number of lines");
    }
}

void BM_HistoryOfOneContact(benchmark::State& state) {
    Workspace space;
    space.write(HistoryFile::kFileName, historyBytes());
    const ContactRecord c = contactNumber(2'345);
    const QString key = HistoryFile::keyFor(c.firstName, c.lastName);
    for (auto _ : state) {
        const auto read = HistoryFile::historyOf(key);
        if (read.entries.size() != kEntries / kContacts)
            state.SkipWithError("wrong number of entries");
    }
}

void BM_DeleteContact(benchmark::State& state) {
    Workspace space;
    const QByteArray bytes = contactBytes();
    for (auto _ : state) {
        state.PauseTiming();
        space.write(ContactFile::kFileName, bytes);
        state.ResumeTiming();
        if (!ContactFile::remove(kContacts / 2).status)
            state.SkipWithError("deletion failed");
    }
}

} // namespace

BENCHMARK(BM_FillIndex)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoryOfOneContact)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteContact)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
