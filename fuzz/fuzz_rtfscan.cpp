// The rich-text import scan and the plain-text import block.
#include "htmltools/rtfscan.h"
#include "fuzzinput.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Read the way the import reads a file: Latin-1 first for the code page.
    const QString latin = QString::fromLatin1(bytes);
    const int codePage = rtfscan::codePage(latin);
    const QString decoded = rtfscan::decodeCodePage(bytes, codePage);
    rtfscan::colourTable(decoded);
    rtfscan::toHtml(decoded);
    textimport::preBlock(decoded);
    return 0;
}
