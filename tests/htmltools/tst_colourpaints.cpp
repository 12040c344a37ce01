// The looks a colour text run paints: the reset range back to Normal without
// styles, each span in its colour, styles kept outside the reset range.
#include "storage/settings.h"
#include "htmltools/colourpaints.h"

#include <QtTest>

using namespace colourscan;
using Mode = LookPaint::Mode;

// Lets the vectors be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<ColourSpan>)
Q_DECLARE_METATYPE(std::vector<LookPaint>)

namespace {

// Colour settings with a different value in each byte, so a swapped red and
// blue shows.
Settings colourSettings()
{
    // The settings keep red in the lowest byte. For example, errorColour 0x040506 must paint as
    // qRgb(6, 5, 4), so swapped channels fail the compare.
    Settings s;
    s.normalColour = 0x000001;
    s.tagColour = 0x000200;
    s.containerColour = 0x030000;
    s.errorColour = 0x040506;
    s.commentColour = 0x0A0B0C;
    return s;
}

// The colour each kind must paint with, derived from colourSettings byte by byte.
QRgb rgb(ColourKind kind)
{
    switch (kind) {
    case ColourKind::Normal: return qRgb(1, 0, 0);
    case ColourKind::Tag: return qRgb(0, 2, 0);
    case ColourKind::Container: return qRgb(0, 0, 3);
    case ColourKind::Error: return qRgb(6, 5, 4);
    case ColourKind::Comment: return qRgb(0x0C, 0x0B, 0x0A);
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

// Takes an end and stores a length, so a table row reads as start, end. keep and clear give a
// SetColour or SetColourClearStyles paint with style 0.
ColourSpan span(int start, int end, ColourKind kind) { return {start, end - start, kind}; }
LookPaint keep(int start, int end, ColourKind kind) { return {start, end, Mode::SetColour, rgb(kind), 0}; }
LookPaint clear(int start, int end, ColourKind kind) { return {start, end, Mode::SetColourClearStyles, rgb(kind), 0}; }

}  // namespace

class TestColourPaints : public QObject
{
    Q_OBJECT
private slots:
    void paints_data();
    void paints();
};

void TestColourPaints::paints_data()
{
    QTest::addColumn<int>("resetStart");
    QTest::addColumn<int>("resetEnd");
    QTest::addColumn<std::vector<ColourSpan>>("spans");
    QTest::addColumn<std::vector<LookPaint>>("expected");
    using enum ColourKind;
    // Inside the reset range every character gets a clearing paint: Normal in gaps, the span's
    // colour over spans. Parts of spans outside the range only get their colour, with styles kept.
    QTest::newRow("no spans: the range turns Normal") << 0 << 10 << std::vector<ColourSpan>{}
                                                      << std::vector<LookPaint>{clear(0, 10, Normal)};
    // An empty range with no spans yields no paints at all.
    QTest::newRow("nothing to reset, nothing found") << 4 << 4 << std::vector<ColourSpan>{} << std::vector<LookPaint>{};
    QTest::newRow("spans inside, Normal between")
        << 0 << 20 << std::vector<ColourSpan>{span(2, 5, Tag), span(8, 12, Comment)}
        << std::vector<LookPaint>{clear(0, 2, Normal), clear(2, 5, Tag), clear(5, 8, Normal), clear(8, 12, Comment),
                                  clear(12, 20, Normal)};
    QTest::newRow("spans touching") << 0 << 6 << std::vector<ColourSpan>{span(0, 3, Tag), span(3, 6, Container)}
                                    << std::vector<LookPaint>{clear(0, 3, Tag), clear(3, 6, Container)};
    QTest::newRow("span across the start keeps styles before it")
        << 5 << 15 << std::vector<ColourSpan>{span(2, 8, Tag)}
        << std::vector<LookPaint>{keep(2, 5, Tag), clear(5, 8, Tag), clear(8, 15, Normal)};
    QTest::newRow("span across the end keeps styles after it")
        << 0 << 10 << std::vector<ColourSpan>{span(8, 14, Error)}
        << std::vector<LookPaint>{clear(0, 8, Normal), clear(8, 10, Error), keep(10, 14, Error)};
    QTest::newRow("span around the whole range")
        << 5 << 10 << std::vector<ColourSpan>{span(0, 20, Container)}
        << std::vector<LookPaint>{keep(0, 5, Container), clear(5, 10, Container), keep(10, 20, Container)};
    // The gap from 4 to 6 lies outside the range and outside every span, so it gets no paint.
    QTest::newRow("span after the range") << 0 << 4 << std::vector<ColourSpan>{span(6, 9, Tag)}
                                          << std::vector<LookPaint>{clear(0, 4, Normal), keep(6, 9, Tag)};
    // Paints come in position order, so the span before the range comes first.
    QTest::newRow("span before the range") << 10 << 14 << std::vector<ColourSpan>{span(2, 6, Comment)}
                                           << std::vector<LookPaint>{keep(2, 6, Comment), clear(10, 14, Normal)};
}

void TestColourPaints::paints()
{
    QFETCH(int, resetStart);
    QFETCH(int, resetEnd);
    QFETCH(std::vector<ColourSpan>, spans);
    QFETCH(std::vector<LookPaint>, expected);
    // The source is pulled one paint at a time until it returns false.
    const LookPaintSource next = colourPaints(resetStart, resetEnd, spans, colourSettings());
    std::vector<LookPaint> got;
    LookPaint paint;
    while (next(paint))
        got.push_back(paint);
    // A drained source must keep returning false on further calls.
    QVERIFY(!next(paint));  // stays drained
    QCOMPARE(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // Compared field by field, so a failure names the field that differs.
        QCOMPARE(got[i].start, expected[i].start);
        QCOMPARE(got[i].end, expected[i].end);
        QCOMPARE(int(got[i].mode), int(expected[i].mode));
        QCOMPARE(got[i].colour, expected[i].colour);
        QCOMPARE(got[i].style, expected[i].style);
    }
}

QTEST_GUILESS_MAIN(TestColourPaints)
#include "tst_colourpaints.moc"
