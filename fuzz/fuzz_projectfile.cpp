// project.dat against hostile bytes: whatever is read (all of it, or the records before the damage)
// is written, read back as the same projects, and written again byte for byte the same.
#include "projects/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using quillo::ProjectFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ProjectFile::ReadResult first = ProjectFile::parse(bytes);
    if (first.recordsRead < 0 || first.recordsRead > ProjectFile::kRecords)
        std::abort();
    if (first.status == quillo::ReadStatus::Ok && first.recordsRead != ProjectFile::kRecords)
        std::abort();

    const QByteArray saved = ProjectFile::serialize(first.projects);
    const ProjectFile::ReadResult again = ProjectFile::parse(saved);
    if (again.status != quillo::ReadStatus::Ok || !(again.projects == first.projects))
        std::abort();
    if (ProjectFile::serialize(again.projects) != saved)
        std::abort();
    return 0;
}
