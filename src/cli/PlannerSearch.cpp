#include "cli/PlannerSearch.h"

#include "calendar/DaySlots.h"
#include "cli/AppointmentSnapshot.h"
#include "cli/OutputText.h"
#include "cli/SlotTimeText.h"
#include "common/DayNumber.h"
#include "contacts/ContactFile.h"
#include "dayplanner/DayPlanFile.h"
#include "notes/NotesFile.h"
#include "projects/ProjectFile.h"

namespace quillo {

namespace {

const QString kGap = QStringLiteral("  ");

// The non-empty fields, two blanks apart, each on one line.
QString joined(const QStringList& fields) {
    QStringList kept;
    for (const QString& field : fields) {
        if (!field.trimmed().isEmpty())
            kept << OutputText::oneLine(field);
    }
    return kept.join(kGap);
}

class Collector {
public:
    explicit Collector(const SearchWords& words) : words_(words) {}

    // The fields are searched and shown after where; alsoSearched (a name the place already
    // shows) only searched.
    void offer(const QString& where, const QStringList& fields, const QString& alsoSearched = {}) {
        if (words_.matches(alsoSearched + QLatin1Char('\n') + fields.join(QLatin1Char('\n'))))
            result.lines << QStringList{where, joined(fields)}.join(kGap).trimmed();
    }
    void warn(const QString& fileName, const QString& error) {
        result.warnings << QStringLiteral("%1 could not be read completely (%2)").arg(fileName, error);
    }

    PlannerSearch::Result result;

private:
    const SearchWords& words_;
};

void searchAppointments(Collector& found) {
    const AppointmentSnapshot store = AppointmentSnapshot::read();
    if (!store.status)
        found.warn(QStringLiteral("apcal.dat"), store.status.error);
    // Days newest first; within a day the slots in order of the day.
    qsizetype end = store.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && store.day(begin - 1) == store.day(end - 1))
            --begin;
        const QString date = DayNumber::toDate(store.day(begin)).toString(Qt::ISODate);
        for (qsizetype i = begin; i < end; ++i) {
            const int slot = store.slot(i);
            const QString when = slot < kScheduleSlots ? SlotTimeText::of(slot) : QStringLiteral("reminder");
            found.offer(QStringLiteral("Appointments  %1 %2").arg(date, when), {store.text(i)});
        }
        end = begin;
    }
}

void searchTasks(Collector& found) {
    const DayPlanFile::ReadResult plan = DayPlanFile::read();
    if (!plan.status)
        found.warn(DayPlanFile::kFileName, plan.status.error);
    for (int row = 0; row < kTaskRows; ++row)
        found.offer(QStringLiteral("Day Planner  task %1").arg(row + 1), {plan.plan.rows[row].text});
}

void searchNotes(Collector& found) {
    const NotesFile::ReadResult notes = NotesFile::read();
    if (notes.status == NotesFile::ReadStatus::Damaged)
        found.warn(NotesFile::kFileName, notes.error);
    for (int i = 0; i < kNoteSlots; ++i)
        found.offer(QStringLiteral("Quick Notes  note %1").arg(i + 1), {notes.notes[i]});
}

void searchProjects(Collector& found) {
    const ProjectFile::ReadResult read = ProjectFile::read();
    if (read.status == ProjectFile::Status::Damaged)
        found.warn(ProjectFile::kFileName, read.error);
    for (const Project& project : read.projects) {
        if (!project.isUsed())
            continue;
        const QString name = OutputText::oneLine(project.name());
        for (int r = 0; r < kProjectRows; ++r) {
            const ProjectRow& row = project.rows[r];
            const QString where = r == 0 ? QStringLiteral("Project Planner  %1").arg(name)
                                         : QStringLiteral("Project Planner  %1, task %2").arg(name).arg(r);
            found.offer(where, {row.text, row.date, row.note});
        }
    }
}

void searchContacts(Collector& found) {
    const ContactFile::Records read = ContactFile::readAll();
    if (!read.status || read.damaged)
        found.warn(ContactFile::kFileName,
                   read.status ? QStringLiteral("not a whole number of records") : read.status.error);
    for (const ContactRecord& contact : read.records) {
        QStringList fields;
        for (int f = 0; f < kContactFieldCount; ++f) {
            const auto field = static_cast<ContactField>(f);
            if (field == ContactField::NextDate)
                fields << (contact.nextDate == 0 ? QString()
                                                 : DayNumber::toDate(contact.nextDate).toString(Qt::ISODate));
            else if (field != ContactField::FirstName && field != ContactField::LastName)
                fields << contact.trimmed(field).trimmed();
        }
        const QString name = joined({contact.trimmed(ContactField::FirstName).trimmed(),
                                     contact.trimmed(ContactField::LastName).trimmed()})
                                 .replace(kGap, QStringLiteral(" "));
        found.offer(QStringLiteral("Contact Tracker  %1").arg(name), fields, name);
    }
}

} // namespace

PlannerSearch::Result PlannerSearch::run(const SearchWords& words) {
    Collector found(words);
    searchAppointments(found);
    searchTasks(found);
    searchNotes(found);
    searchProjects(found);
    searchContacts(found);
    return found.result;
}

} // namespace quillo
