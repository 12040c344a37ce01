/*
 * Produces the frameset page of the frame wizard from twelve stored layouts, together with the
 * data the wizard's layout pictures need. Each layout has a body: a list of literal lines, frame
 * row markers and a NOFRAMES marker. generateFrame walks that body between a fixed head and tail,
 * writing each marker as a FRAME line with that row's URL and scroll mode. framePlaces describes
 * the same layouts as rectangles for drawing, and frameRowsOf says how many rows a layout refers
 * to. bodyOf and framePlaces clamp layout numbers to 1 to 12; frameRowsOf does not.
 */
#include "wizards/framegenerator.h"

#include "command/tagcase.h"

#include <QStringList>

namespace framegenerator {

namespace {
// A body line: a literal text, a frame row (1 to 5) or the NOFRAMES block.
struct Line {
    // Set for literal lines only; a frame row or NOFRAMES line leaves it null.
    const char *text = nullptr;
    // Frame row number 1 to 5, or 0 when the line is not a frame.
    int frame = 0;
    bool noFrames = false;
};

// Shorthands that keep the layout table readable: F marks a frame row, T a literal line, and
// NoFrames stands for the whole NOFRAMES block.
constexpr Line F(int n) { return {nullptr, n, false}; }
constexpr Line T(const char *t) { return {t, 0, false}; }
constexpr Line NoFrames{nullptr, 0, true};

// Index 0 holds layout 1. framePlaces draws the same arrangements, so a change to a body's
// FRAMESET split needs the matching change there.
const std::vector<Line> &bodyOf(int layout)
{
    static const std::array<std::vector<Line>, 12> bodies = {{
        // 1
        {T("<FRAMESET ROWS=100%>"), T("<FRAMESET COLS=25%,75%>"), F(3), T("<FRAMESET ROWS=25%,75%>"), F(2), F(1),
         T("</FRAMESET>"), T("</FRAMESET>"), T("</FRAMESET>"), T("<NOFRAMES>"), T("<BODY>"), T("  "), T("</BODY>"),
         T("</NOFRAMES>")},
        // 2
        {T("<FRAMESET COLS=100%>"), NoFrames, T("<FRAMESET ROWS=25%,75%>"), F(2), T("<FRAMESET COLS=25%,75%>"), F(3),
         F(1), T("</FRAMESET>"), T("</FRAMESET>"), T("</FRAMESET>")},
        // 3
        {T("<FRAMESET COLS=100%>"), T("<FRAMESET ROWS=25%,75%>"), F(3), T("<FRAMESET COLS=75%,25%>"), F(1), F(2),
         T("</FRAMESET>"), T("</FRAMESET>"), T("</FRAMESET>"), NoFrames},
        // 4
        {T("<FRAMESET COLS=75%,25%>"), T("<FRAMESET ROWS=25%,75%>"), F(3), F(1), T("</FRAMESET>"),
         T("<FRAMESET ROWS=100%>"), F(2), T("</FRAMESET>"), T("</FRAMESET>"), NoFrames},
        // 5
        {T("<FRAMESET ROWS=75%,25%>"), T("<FRAMESET COLS=25%,75%>"), F(2), F(1), T("</FRAMESET>"),
         T("<FRAMESET COLS=100%>"), F(3), T("</FRAMESET>"), T("</FRAMESET>"), NoFrames},
        // 6
        {T("<FRAMESET ROWS=75%,25%>"), T("<FRAMESET COLS=75%,25%>"), F(1), F(2), T("</FRAMESET>"),
         T("<FRAMESET COLS=100%>"), F(3), T("</FRAMESET>"), T("</FRAMESET>"), NoFrames},
        // 7
        {T("<FRAMESET COLS=25%,50%,25%>"), T("<FRAMESET ROWS=100%>"), F(4), T("<FRAMESET ROWS=25%,50%,25%>"), F(2),
         F(1), F(3), T("</FRAMESET>"), T("<FRAMESET ROWS=100%>"), F(5), T("</FRAMESET>"), T("</FRAMESET>"),
         T("</FRAMESET>"), NoFrames},
        // 8
        {T("<FRAMESET COLS=100%>"), T("<FRAMESET ROWS=25%,50%,25%>"), F(2), T("<FRAMESET COLS=25%,50%,25%>"), F(4),
         F(1), F(5), T("</FRAMESET>"), T("<FRAMESET COLS=100%>"), F(3), T("</FRAMESET>"), T("</FRAMESET>"),
         T("</FRAMESET>"), NoFrames},
        // 9
        {T("<FRAMESET ROWS=100%>"), T("<FRAMESET COLS=25%,75%>"), F(2), F(1), T("</FRAMESET>"), T("</FRAMESET>"),
         NoFrames},
        // 10
        {T("<FRAMESET ROWS=100%>"), T("<FRAMESET COLS=75%,25%>"), F(1), F(2), T("</FRAMESET>"), T("</FRAMESET>"),
         NoFrames},
        // 11
        {T("<FRAMESET COLS=100%>"), T("<FRAMESET ROWS=25%,75%>"), F(2), F(1), T("</FRAMESET>"), T("</FRAMESET>"),
         NoFrames},
        // 12
        {T("<FRAMESET COLS=100%>"), T("<FRAMESET ROWS=75%,25%>"), F(1), F(2), T("</FRAMESET>"), T("</FRAMESET>"),
         NoFrames},
    }};
    // Clamping maps layout 0 or below to layout 1, and 13 or above to layout 12.
    return bodies[size_t(qBound(1, layout, 12) - 1)];
}
}  // namespace

// Counts the distinct F(n) rows in each body: two for layouts 9 to 12, five for 7 and 8, three for
// the rest. Any other number, including out-of-range ones, also gives three.
int frameRowsOf(int layout)
{
    if (layout >= 9 && layout <= 12)
        return 2;
    if (layout == 7 || layout == 8)
        return 5;
    return 3;
}

// Each layout 1 to 12 appears exactly once; the wizard creates its buttons in this order.
const std::array<int, 12> &thumbnailOrder()
{
    static const std::array<int, 12> order = {11, 12, 9, 10, 2, 1, 5, 6, 7, 8, 3, 4};
    return order;
}

// Each rectangle is (x, y, width, height) as fractions of the page. Example, layout 1: row 3 fills
// the left quarter at full height, row 2 the top quarter of the right three quarters, and row 1
// the rest, matching its COLS=25%,75% then ROWS=25%,75% body.
QList<FramePlace> framePlaces(int layout)
{
    static const std::array<QList<FramePlace>, 12> places = {{
        {{{0, 0, .25, 1}, 3}, {{.25, 0, .75, .25}, 2}, {{.25, .25, .75, .75}, 1}},
        {{{0, 0, 1, .25}, 2}, {{0, .25, .25, .75}, 3}, {{.25, .25, .75, .75}, 1}},
        {{{0, 0, 1, .25}, 3}, {{0, .25, .75, .75}, 1}, {{.75, .25, .25, .75}, 2}},
        {{{0, 0, .75, .25}, 3}, {{0, .25, .75, .75}, 1}, {{.75, 0, .25, 1}, 2}},
        {{{0, 0, .25, .75}, 2}, {{.25, 0, .75, .75}, 1}, {{0, .75, 1, .25}, 3}},
        {{{0, 0, .75, .75}, 1}, {{.75, 0, .25, .75}, 2}, {{0, .75, 1, .25}, 3}},
        {{{0, 0, .25, 1}, 4},
         {{.25, 0, .5, .25}, 2},
         {{.25, .25, .5, .5}, 1},
         {{.25, .75, .5, .25}, 3},
         {{.75, 0, .25, 1}, 5}},
        {{{0, 0, 1, .25}, 2},
         {{0, .25, .25, .5}, 4},
         {{.25, .25, .5, .5}, 1},
         {{.75, .25, .25, .5}, 5},
         {{0, .75, 1, .25}, 3}},
        {{{0, 0, .25, 1}, 2}, {{.25, 0, .75, 1}, 1}},
        {{{0, 0, .75, 1}, 1}, {{.75, 0, .25, 1}, 2}},
        {{{0, 0, 1, .25}, 2}, {{0, .25, 1, .75}, 1}},
        {{{0, 0, 1, .75}, 1}, {{0, .75, 1, .25}, 2}},
    }};
    return places[size_t(qBound(1, layout, 12) - 1)];
}

QString frameLine(const FrameOptions &options, int number)
{
    // number is 1-based and must be 1 to 5, the range of the F(n) markers, because it indexes both
    // arrays directly.
    const size_t i = size_t(number - 1);
    // URL and scroll mode are inserted as typed; empty ones give SCROLLING="" or SRC="".
    return QStringLiteral("<FRAME SCROLLING=\"%1\" SRC=\"%2\">").arg(options.scrolls[i], options.urls[i]);
}

QString generateFrame(const FrameOptions &options)
{
    // The empty line before the marker comment leaves a blank line after the head.
    QStringList lines = {QStringLiteral("<html>"), QStringLiteral("<head>"),
                         QStringLiteral("<title>") + options.title + QStringLiteral("</title>"),
                         QStringLiteral("</head>"), QString(), QStringLiteral("<! ******** FRAME DETAILS ******** !>")};
    for (const Line &line : bodyOf(options.layout)) {
        // The NOFRAMES marker expands to five lines around an empty body line.
        if (line.noFrames)
            lines << QStringLiteral("<NOFRAMES>") << QStringLiteral("<BODY>") << QString() << QStringLiteral("</BODY>")
                  << QStringLiteral("</NOFRAMES>");
        else if (line.frame > 0)
            lines << frameLine(options, line.frame);
        else
            lines << QString::fromLatin1(line.text);
    }
    lines << QStringLiteral("<! ******************************* !>") << QString() << QStringLiteral("</html>");
    // join puts CR LF only between lines, so the page ends with "</html>" and no break.
    return tagcase::normalise(lines.join(QStringLiteral("\r\n")), options.uppercaseTags);
}

}  // namespace framegenerator
