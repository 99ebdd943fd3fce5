// laststart.dat: whatever it holds, the reader gives a day number or none, never crashes; a day it
// reads is written back in the file's own form and read again as the same day.
#include "FuzzWorkDir.h"
#include "dayplanner/LastStartFile.h"

#include <cstddef>
#include <cstdint>

using namespace quillo;
using quillo::fuzz::expect;
using quillo::fuzz::FuzzWorkDir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorkDir::instance();
    FuzzWorkDir::write(LastStartFile::kFileName,
                       QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const LastStartFile::ReadResult first = LastStartFile::read();
    expect(first.day.has_value() == first.error.isEmpty());
    if (!first.day)
        return 0;
    expect(*first.day >= 0);
    expect(LastStartFile::write(*first.day).ok);
    expect(FuzzWorkDir::read(LastStartFile::kFileName) == QByteArray::number(*first.day) + "\r\n");
    expect(LastStartFile::read().day == first.day);
    return 0;
}
