// The quoted-field reader and writer and the text codec on arbitrary bytes.
#include "FuzzWorkDir.h"
#include "common/QuotedFields.h"
#include "common/TextCodec.h"

#include <cstddef>
#include <cstdint>

using namespace quillo;
using quillo::fuzz::expect;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The reader ends, whatever it is given, and consumes the data as it goes.
    QuotedFieldReader reader(bytes);
    for (qsizetype items = 0; reader.next(); ++items)
        expect(items <= bytes.size());
    expect(reader.atEnd() || !reader.next());

    // A line is UTF-8 or Windows-1252, and either way its bytes come back.
    const QString text = TextCodec::decodeLine(bytes);
    if (TextCodec::isValidUtf8(bytes))
        expect(TextCodec::encode(text) == bytes);
    else
        expect(TextCodec::encodeWindows1252(text) == bytes);
    expect(TextCodec::encodeWindows1252(TextCodec::decodeWindows1252(bytes)) == bytes);
    if (TextCodec::fitsWindows1252(text))
        expect(TextCodec::decodeWindows1252(TextCodec::encodeWindows1252(text)) == text);

    // Whatever reaches the writer is read back as the writer made it safe.
    QuotedFieldWriter writer;
    writer.number(qint64(size)).text(text).endLine().text(text).endLine();
    QuotedFieldReader back(writer.data());
    expect(back.nextNumber() == qint64(size));
    const QString safe = QuotedFieldWriter::sanitize(text);
    expect(back.nextText() == safe);
    expect(back.nextText() == safe);
    expect(back.atEnd());
    return 0;
}
