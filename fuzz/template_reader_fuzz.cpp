// Feeds arbitrary bytes to the template line decoder and to every section reader.
// Only OstrafelError may come out; a decoded line must survive encoding and decoding.
#include "common/ostrafel_error.h"
#include "templates/template_codec.h"
#include "templates/template_layouts.h"
#include "templates/template_reader.h"
#include "templates/template_store.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

// The selector byte picks one reader by selector % 5, and values 4, 9 and so on fall to the check
// library. Each call reads the same bytes from a fresh in-memory buffer, so one input exercises
// exactly one reader.
void readWith(uint8_t selector, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TemplateReader reader(buffer, QStringLiteral("fuzz.tphp"));
    TemplateStore store;
    switch (selector % 5) {
    case 0: {
        NamedTable table;
        readTable(reader, table);
        break;
    }
    case 1: {
        QString a, b;
        readNamedPairs(reader, {{QStringLiteral("[A]"), &a}, {QStringLiteral("[B]"), &b}});
        break;
    }
    case 2:
        (void)readBlock(reader, QStringLiteral("[stoptext]"));
        break;
    case 3:
        readTableLayout(store, reader);
        break;
    default:
        (void)readCheckLibrary(store, reader);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is only the selector and is left out of the data, so a one-byte input runs
    // both stages on empty bytes.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    try {
        const QString text = DecodeTemplateLine(QString::fromLatin1(bytes));
        // The decoded text must come back unchanged after encoding and decoding again; a mismatch
        // aborts, so the fuzzer records the input.
        if (DecodeTemplateLine(encodeTemplateLine(text)) != text)
            std::abort();
    } catch (const OstrafelError&) {
    }
    try {
        // Only OstrafelError is caught, so any other exception escapes and counts as a finding.
        readWith(data[0], bytes);
    } catch (const OstrafelError&) {
    }
    return 0;
}
