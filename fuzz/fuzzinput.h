#pragma once

// Helpers shared by the fuzz targets: numbers taken from the front of the
// input, the rest as text, and a check that stops the run loudly.

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzinput {

/// The fuzzer's bytes, consumed from the front.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    /// Two bytes as a number (0 once the input is spent).
    std::uint32_t takeNumber()
    {
        std::uint32_t n = 0;
        for (int i = 0; i < 2 && m_size > 0; ++i, ++m_data, --m_size)
            n = (n << 8) | *m_data;
        return n;
    }

    /// A number from 0 to \a limit inclusive.
    qsizetype takeIndex(qsizetype limit) { return limit <= 0 ? 0 : qsizetype(takeNumber()) % (limit + 1); }

    bool takeFlag() { return takeNumber() & 1; }

    /// The remaining bytes as UTF-8 text (malformed sequences become U+FFFD).
    QString restAsText() const { return QString::fromUtf8(reinterpret_cast<const char *>(m_data), qsizetype(m_size)); }

    /// The remaining bytes as UTF-16 code units, so lone surrogates and every
    /// control character are reachable too.
    QString restAsUtf16() const
    {
        return QString(reinterpret_cast<const QChar *>(m_data), qsizetype(m_size / 2));
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

/// Text for a target that takes one document: the bytes as UTF-8, or, after
/// a leading NUL byte, the rest as raw UTF-16.
inline QString documentText(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 0)
        return Input(data + 1, size - 1).restAsUtf16();
    return Input(data, size).restAsText();
}

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzzinput

#define FUZZ_CHECK(cond) \
    do { \
        if (!(cond)) \
            fuzzinput::fail(#cond, __FILE__, __LINE__); \
    } while (false)
