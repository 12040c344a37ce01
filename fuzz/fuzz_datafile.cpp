// Settings, macro and data files: the per-line decoder and the line splitter.
// Every line of the split holds no line end, and the lines with one end each
// between them make up the whole text again.
#include "storage/documentfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = documentfile::decodeData(bytes);
    const QStringList lines = documentfile::splitLines(text);
    FUZZ_CHECK(!lines.isEmpty());
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        FUZZ_CHECK(QStringView(text).sliced(at, line.size()) == line);
        at += line.size();
        if (i + 1 < lines.size()) {
            const qsizetype end = text.mid(at, 2) == QLatin1String("\r\n") ? 2 : 1;
            FUZZ_CHECK(text.at(at) == u'\r' || text.at(at) == u'\n');
            at += end;
        }
    }
    FUZZ_CHECK(at == text.size());
    const QStringList values = documentfile::dataLines(text);
    FUZZ_CHECK(values.size() == lines.size() - (lines.last().isEmpty() ? 1 : 0));
    return 0;
}
