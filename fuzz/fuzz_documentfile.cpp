// Opening a document: encoding and line-end detection. A file that opens
// without edits saves back to the same bytes.
#include "storage/documentfile.h"
#include "storage/lineends.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const documentfile::ReadResult r = documentfile::decode(bytes);
    if (r.error != documentfile::ReadError::None)
        return 0;
    DocumentFormat format = r.format;
    lineends::Record record = r.lineEnds;
    const QByteArray saved = documentfile::encode(lineends::join(r.text, format.lineEnd, record), format);
    FUZZ_CHECK(format == r.format);
    FUZZ_CHECK(saved == bytes);
    return 0;
}
