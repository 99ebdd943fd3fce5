// The block reader with tiny blocks and line bounds: runs of whole lines and pieces of long lines
// that together are the data, in bounded memory.
#include "FuzzWorkDir.h"
#include "calendar/LineBlockReader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace quillo;
using quillo::fuzz::expect;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const qsizetype blockSize = 1 + data[0] % 64;
    const qsizetype maxLine = 1 + data[1] % 32;
    QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    QBuffer device(&bytes);
    expect(device.open(QIODevice::ReadOnly));
    LineBlockReader reader(device, blockSize, maxLine);
    QByteArray joined;
    QByteArrayView run;
    bool inLongLine = false;
    while (reader.nextLines(run)) {
        joined += run.toByteArray();
        expect(run.size() <= std::max(blockSize, 2 * (maxLine + 2)));
        if (reader.longLine()) {
            // A piece ends at its line end or, the last one, at the data's end.
            expect(run.indexOf('\n') < 0 || run.indexOf('\n') == run.size() - 1);
            expect(!reader.longLineEnds() || run.endsWith('\n') || joined.size() == bytes.size());
            expect(reader.longLineEnds() || !run.contains('\n'));
            inLongLine = !reader.longLineEnds();
        } else {
            expect(!inLongLine && !run.isEmpty());
            expect(run.endsWith('\n') || joined.size() == bytes.size());
        }
    }
    expect(!inLongLine && !reader.failed());
    expect(joined == bytes);
    return 0;
}
