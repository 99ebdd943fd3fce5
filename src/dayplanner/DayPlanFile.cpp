#include "dayplanner/DayPlanFile.h"

#include "common/DataFile.h"
#include "common/QuotedFields.h"
#include "dayplanner/ToolsList.h"

#include <limits>
#include <optional>

namespace quillo {

const QString DayPlanFile::kFileName = QStringLiteral("TODO.dat");

namespace {

// Reads the values of the file in order and remembers the first thing that was wrong.
class PlanReader {
public:
    explicit PlanReader(QByteArray data) : reader_(std::move(data)) {}

    std::optional<qint64> number(const QString& what, qint64 low, qint64 high) {
        // Once an error is set no later value is read, so the first message survives and values
        // out of step are not taken for others.
        if (!error_.isEmpty())
            return std::nullopt;
        const std::optional<qint64> value = reader_.nextNumber();
        if (!value)
            error_ = what + QStringLiteral(" is missing or not a number");
        else if (*value < low || *value > high)
            error_ = QStringLiteral("%1 is %2, outside %3 to %4").arg(what).arg(*value).arg(low).arg(high);
        else
            return value;
        return std::nullopt;
    }

    QString text(const QString& what) {
        if (!error_.isEmpty())
            return {};
        const std::optional<QString> value = reader_.nextText();
        if (!value)
            error_ = what + QStringLiteral(" is missing");
        return value.value_or(QString());
    }

    const QString& error() const { return error_; }

private:
    QuotedFieldReader reader_;
    QString error_;
};

// The bounds are this value and its negative; negating the largest number can't overflow, as
// negating the smallest would.
constexpr qint64 kAnyNumber = std::numeric_limits<qint64>::max();

} // namespace

DayPlanFile::ReadResult DayPlanFile::read() {
    ReadResult result;
    const DataFile::ReadResult file = DataFile::readAll(kFileName);
    if (!file.ok()) {
        // Copies only the outcome part the two result types share; the plan stays at its defaults.
        static_cast<ReadOutcome&>(result) = file;
        return result;
    }

    PlanReader values(file.data);
    DayPlan plan;
    plan.diaryMode = qint16(values.number(QStringLiteral("diary mode"), 0, 2).value_or(0));
    // After an error the count is 0 and the loop below doesn't run. A count above kMaxEntries is
    // an error too, not cut short.
    const qint64 appCount =
        values.number(QStringLiteral("application count"), 0, ToolsList::kMaxEntries).value_or(0);
    for (qint64 k = 1; k <= appCount; ++k)
        plan.appCommands << values.text(QStringLiteral("application %1").arg(k));
    for (int i = 0; i < kTaskRows; ++i) {
        TaskRow& row = plan.rows[i];
        row.text = values.text(QStringLiteral("task text of row %1").arg(i));
        // Any number is taken, as it always was: only 1 marks a row done.
        row.done = values.number(QStringLiteral("done flag of row %1").arg(i), -kAnyNumber, kAnyNumber) == 1;
        row.priority = values.text(QStringLiteral("priority of row %1").arg(i));
    }
    if (!values.error().isEmpty()) {
        result.status = ReadStatus::Damaged;
        result.error = kFileName + QStringLiteral(": ") + values.error();
        return result;
    }
    result.status = ReadStatus::Ok;
    result.plan = plan;
    return result;
}

namespace {
QByteArray encode(const DayPlan& plan) {
    // Surplus commands are dropped, so the count line agrees with the entries after it and stays
    // within what read accepts.
    const qsizetype appCount = qMin<qsizetype>(plan.appCommands.size(), ToolsList::kMaxEntries);
    QuotedFieldWriter out;
    // The mode is written unchecked: the caller has to keep it within 0 to 2, or the next read
    // reports the file as damaged.
    out.number(plan.diaryMode).endLine();
    out.number(appCount).endLine();
    for (qsizetype k = 0; k < appCount; ++k)
        out.text(plan.appCommands.at(k)).endLine();
    for (const TaskRow& row : plan.rows) {
        out.text(row.text).endLine();
        out.number(row.done ? 1 : 0).endLine();
        out.text(row.priority).endLine();
    }
    return out.data();
}
} // namespace

FileResult DayPlanFile::write(const DayPlan& plan) {
    return DataFile::replace(kFileName, encode(plan));
}

DataFile::Replaced DayPlanFile::replaceDamaged(const DayPlan& plan) {
    return DataFile::replaceDamaged(kFileName, encode(plan));
}

} // namespace quillo
