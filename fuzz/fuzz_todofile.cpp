// TODO.dat: whatever it holds, a plan that loads saves, loads again as the same plan, and saves
// the same bytes the second time.
#include "FuzzWorkDir.h"
#include "common/QuotedFields.h"
#include "dayplanner/DayPlanFile.h"

#include <cstddef>
#include <cstdint>

using namespace quillo;
using quillo::fuzz::expect;
using quillo::fuzz::FuzzWorkDir;

namespace {
// What the writer turns a plan into: no double quote and no line break in a text.
DayPlan madeSafe(DayPlan plan) {
    for (QString& command : plan.appCommands)
        command = QuotedFieldWriter::sanitize(command);
    for (TaskRow& row : plan.rows) {
        row.text = QuotedFieldWriter::sanitize(row.text);
        row.priority = QuotedFieldWriter::sanitize(row.priority);
    }
    return plan;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorkDir::instance();
    FuzzWorkDir::write(DayPlanFile::kFileName,
                       QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const DayPlanFile::ReadResult first = DayPlanFile::read();
    if (!first.ok())
        return 0;
    expect(DayPlanFile::write(first.plan).ok);
    const QByteArray saved = FuzzWorkDir::read(DayPlanFile::kFileName);
    expect(!saved.startsWith("\xEF\xBB\xBF"));
    const DayPlanFile::ReadResult second = DayPlanFile::read();
    expect(second.ok());
    expect(second.plan == madeSafe(first.plan));
    expect(DayPlanFile::write(second.plan).ok);
    expect(FuzzWorkDir::read(DayPlanFile::kFileName) == saved);
    return 0;
}
