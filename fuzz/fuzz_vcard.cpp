// A contact record of any bytes written as a vCard: every physical line within 75 octets and CR LF
// ended, the card valid UTF-8, and every value keeps its structure - N five components, ADR seven,
// and no other comma or semicolon left unescaped - whatever the fields held.
#include "cli/VCardWriter.h"
#include "common/TextCodec.h"
#include "contacts/ContactRecord.h"

#include <cstdint>
#include <cstdlib>

using quillo::ContactRecord;

namespace {

// The separators of a value that are not escaped by a backslash.
int unescaped(QByteArrayView value, char separator) {
    int count = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\')
            ++i;
        else if (value[i] == separator)
            ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data),
                     qsizetype(std::min<size_t>(size, ContactRecord::kSize)));
    bytes = bytes.leftJustified(ContactRecord::kSize, ' ');
    const ContactRecord record = ContactRecord::fromBytes(bytes);
    const QByteArray card = quillo::VCardWriter::card(record, quillo::VCardWriter::uids({record}).first());
    if (!card.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n") || !card.endsWith("END:VCARD\r\n"))
        std::abort();
    if (!quillo::TextCodec::isValidUtf8(card))
        std::abort();

    QList<QByteArray> logical;
    QList<QByteArray> physical = card.split('\n');
    physical.removeLast(); // after the last line end
    for (const QByteArray& line : physical) {
        if (!line.endsWith('\r') || line.size() - 1 > 75)
            std::abort();
        const QByteArray content = line.chopped(1);
        if (content.contains('\r'))
            std::abort();
        if (content.startsWith(' ')) {
            if (logical.isEmpty())
                std::abort();
            logical.last() += content.mid(1);
        } else {
            logical << content;
        }
    }
    for (const QByteArray& line : logical) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            std::abort();
        const QByteArray name = line.left(colon).split(';').first();
        const QByteArrayView value = QByteArrayView(line).sliced(colon + 1);
        const int semicolons = name == "N" ? 4 : name == "ADR" ? 6 : 0;
        if (unescaped(value, ';') != semicolons || unescaped(value, ',') != 0)
            std::abort();
    }
    return 0;
}
