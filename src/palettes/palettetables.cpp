/*
 * Builds the eleven pull-down palette tables once, with a small chaining builder, and hands them
 * out by palette number. Each table lists its entries with the command each sends and its text
 * colour, gives its size in twips, and gives its columns as lists of entry indices. The screen
 * position of an entry is therefore set by the column vectors, not by the order of the entries.
 * Plain tag entries are black and wizard entries use wizardColour.
 */
#include "palettes/palettetables.h"

#include "command/keywords.h"

#include <array>

namespace palettes {

namespace {

const QColor BaseColour(0, 0, 128);

// Fills one PaletteTable in place. tag and wizard append an entry and return the builder, so calls
// can be chained. A chain ends by taking t or by calling oneColumn, and both hand back a copy of
// the table.
struct Builder {
    PaletteTable t;
    Builder(int number, const char *message, int w, int h)
    {
        t.number = number;
        t.message = QString::fromLatin1(message);
        t.widthTwips = w;
        t.heightTwips = h;
    }
    Builder &tag(const char *caption, const QString &command)
    {
        // Entries are appended, so an entry's index is its position in the chain, counting from 0,
        // and the column vectors refer to those indices.
        t.entries.append({QString::fromLatin1(caption), command, Qt::black});
        return *this;
    }
    Builder &wizard(const char *caption, const QString &command)
    {
        t.entries.append({QString::fromLatin1(caption), command, wizardColour()});
        return *this;
    }
    Builder &columns(QVector<QVector<int>> cols)
    {
        t.columns = std::move(cols);
        return *this;
    }
    /// Entries 0..n-1 in one column.
    PaletteTable oneColumn()
    {
        // oneColumn returns the table rather than the builder, so it ends the chain and sees every
        // entry that was added before it.
        QVector<int> col;
        for (int i = 0; i < t.entries.size(); ++i)
            col << i;
        t.columns = {col};
        return t;
    }
};

// Inclusive at both ends: range(0, 6) gives the seven indices 0 to 6, and a first value greater
// than last gives an empty vector.
QVector<int> range(int first, int last)
{
    QVector<int> r;
    for (int i = first; i <= last; ++i)
        r << i;
    return r;
}

std::array<PaletteTable, Count> makeTables()
{
    // A one-character string holding a double quote, joined onto the tags that need quoted
    // attribute values.
    const QString quote(QLatin1Char('"'));
    std::array<PaletteTable, Count> t;

    // The page table is kept in a named builder so that one entry's colour can be changed after
    // the chain and before the table is copied out.
    Builder page(1, "Page Pull down", 2415, 1935);
    // Fourteen entries in two columns: range(0, 6) puts Banner to HTML on the left, and range(7,
    // 13) puts IS Index to Title on the right.
    page.tag("Banner", kw::command(kw::Html, "<BANNER>", "</BANNER>"))
        .tag("Base", kw::command(kw::Ask, "BASE"))
        .tag("Body", kw::command(kw::Html, "<BODY>", "</BODY>"))
        .tag("Division", kw::command(kw::Html, "<DIV>", "</DIV>"))
        .tag("Document Type", kw::command(kw::Html, "<!DOCTYPE >"))
        .tag("Head", kw::command(kw::Html, "<HEAD>", "</HEAD>"))
        .tag("HTML", kw::command(kw::Html, "<HTML>", "</HTML>"))
        .tag("IS Index", kw::command(kw::Html, "<ISINDEX>"))
        .tag("Meta", kw::command(kw::Html, "<META>"))
        .tag("Next ID", kw::command(kw::Html, "<NEXTID>"))
        .tag("Range", kw::command(kw::Html, "<RANGE>"))
        .tag("Spot", kw::command(kw::Html, "<SPOT ID=", ">"))
        .tag("Style", kw::command(kw::Html, "<STYLE>", "</STYLE>"))
        .tag("Title", kw::command(kw::Html, "<TITLE>", "</TITLE>"))
        .columns({range(0, 6), range(7, 13)});
    page.t.entries[1].textColour = BaseColour;  // opens the base dialog, drawn in its own colour
    t[0] = page.t;

    // Definition lists: each entry inserts the tag its caption names (<DL> pair, <DT>, <DD>).
    t[1] = Builder(2, "List Pull down", 1575, 2415)
               .wizard("List Wizard", kw::command(kw::Wizard, "LIST"))
               .tag("Ordered List", kw::command(kw::Html, "<OL>", "</OL>"))
               .tag("Un-Ordered List", kw::command(kw::Html, "<UL>", "</UL>"))
               .tag("Menu", kw::command(kw::Html, "<MENU>", "</MENU>"))
               .tag("Directory List", kw::command(kw::Html, "<DIR></DIR>"))
               .tag("List Item", kw::command(kw::Html, "<LI>"))
               .tag("Definition List", kw::command(kw::Html, "<DL>", "</DL>"))
               .tag("Definition Title", kw::command(kw::Html, "<DT>"))
               .tag("Definition Item", kw::command(kw::Html, "<DD>"))
               .oneColumn();

    // The Select command has quote joined in twice, which gives <SELECT NAME=""></SELECT>, an
    // empty quoted name.
    t[2] = Builder(3, "Form Pull down", 1605, 1455)
               .wizard("Form Wizard", kw::command(kw::Wizard, "FORM"))
               .tag("Form", kw::command(kw::Html, "<FORM>", "</FORM>"))
               .tag("Input", kw::command(kw::Html, "<INPUT ", ">"))
               .tag("Option", kw::command(kw::Html, "<OPTION ", ">"))
               .tag("Select", kw::command(kw::Html, QStringLiteral("<SELECT NAME=") + quote + quote + QStringLiteral("></SELECT>")))
               .oneColumn();

    t[3] = Builder(4, "Misc Pull down", 1935, 2295)
               .tag("Line Break", kw::command(kw::Html, "<BR>"))
               .tag("No Break", kw::command(kw::Html, "<NOBR>", "</NOBR>"))
               .tag("Word Break", kw::command(kw::Html, "<WBR>"))
               .wizard("Horizontal Rule Wizard", kw::command(kw::Wizard, "RULE"))
               .tag("Comment", kw::command(kw::Html, "<!- ", " ->"))
               .tag("Tab", kw::command(kw::Html, "<TAB>"))
               .wizard("Background Sound", kw::command(kw::Wizard, "BGSOUND"))
               .wizard("Marquee", kw::command(kw::Wizard, "MARQUEE"))
               .oneColumn();
    // Index 5 is Tab, so a line and 5 px of extra space separate the Background Sound and Marquee
    // wizards from the entries above.
    t[3].separatorAfter = 5;

    t[4] = Builder(5, "Block Pull down", 1575, 2175)
               .tag("Address", kw::command(kw::Html, "<ADDRESS>", "</ADDRESS>"))
               .tag("Note", kw::command(kw::Html, "<NOTE>", "</NOTE>"))
               .tag("Block Quote", kw::command(kw::Html, "<BLOCKQUOTE>", "</BLOCKQUOTE>"))
               .tag("Byline", kw::command(kw::Html, "<BYLINE>", "</BYLINE>"))
               .tag("Center", kw::command(kw::Html, "<CENTER>", "</CENTER>"))
               .tag("Literal", kw::command(kw::Html, "<LIT>", "</LIT>"))
               .tag("Paragraph", kw::command(kw::Html, "<P>"))
               .tag("Preformated", kw::command(kw::Html, "<PRE>", "</PRE>"))
               .oneColumn();

    // Six heading entries in one column, H1 to H6, each caption naming its own tag.
    t[5] = Builder(6, "Heading Pull down", 1815, 1695)
               .tag("Heading Size 1 <H1>", kw::command(kw::Html, "<H1>", "</H1>"))
               .tag("Heading Size 2 <H2>", kw::command(kw::Html, "<H2>", "</H2>"))
               .tag("Heading Size 3 <H3>", kw::command(kw::Html, "<H3>", "</H3>"))
               .tag("Heading Size 4 <H4>", kw::command(kw::Html, "<H4>", "</H4>"))
               .tag("Heading Size 5 <H5>", kw::command(kw::Html, "<H5>", "</H5>"))
               .tag("Heading Size 6 <H6>", kw::command(kw::Html, "<H6>", "</H6>"))
               .oneColumn();

    // Ten entries split five and five: Abbreviation to Code on the left, then Def Instance to
    // Variable on the right.
    t[6] = Builder(7, "Logical Pull down", 3015, 1455)
               .tag("Abbreviation", kw::command(kw::Html, "<ABBREV>", "</ABBREV>"))
               .tag("Acronym", kw::command(kw::Html, "<ACRONYM>", "</ACRONYM>"))
               .tag("Argument", kw::command(kw::Html, "<ARG>", "</ARG>"))
               .tag("Citation", kw::command(kw::Html, "<CITE>", "</CITE>"))
               .tag("Code", kw::command(kw::Html, "<CODE>", "</CODE>"))
               .tag("Def Instance", kw::command(kw::Html, "<DFN>", "</DFN>"))
               .tag("Quote", kw::command(kw::Html, "<Q>", "</Q>"))
               .tag("Person", kw::command(kw::Html, "<PERSON>", "</PERSON>"))
               .tag("Sample", kw::command(kw::Html, "<SAMP>", "</SAMP>"))
               .tag("Variable", kw::command(kw::Html, "<VAR>", "</VAR>"))
               .columns({range(0, 4), range(5, 9)})
               .t;

    // The third column is listed out of order: {13, 10, 11, 12, 14} puts Font Wizard at its top,
    // then Superscript, Typewriter Text, Underlined and Base Font.
    t[7] = Builder(8, "Text/Physical Pull down", 3615, 1455)
               .tag("Big", kw::command(kw::Html, "<BIG>", "</BIG>"))
               .tag("Blink", kw::command(kw::Html, "<BLINK>", "</BLINK>"))
               .tag("Bold", kw::command(kw::Html, "<B>", "</B>"))
               .tag("Emphasis", kw::command(kw::Html, "<EM>", "</EM>"))
               .tag("Italic", kw::command(kw::Html, "<I>", "</I>"))
               .tag("Keyboard", kw::command(kw::Html, "<KBD>", "</KBD>"))
               .tag("Small", kw::command(kw::Html, "<SMALL>", "</SMALL>"))
               .tag("Strikethrough", kw::command(kw::Html, "<STRIKE>", "</STRIKE>"))
               .tag("Strong Emphasis", kw::command(kw::Html, "<STRONG>", "</STRONG>"))
               .tag("Subscript", kw::command(kw::Html, "<SUB>", "</SUB>"))
               .tag("Superscript", kw::command(kw::Html, "<SUP>", "</SUP>"))
               .tag("Typewriter Text", kw::command(kw::Html, "<TT>", "</TT>"))
               .tag("Underlined", kw::command(kw::Html, "<U>", "</U>"))
               .wizard("Font Wizard", kw::command(kw::Wizard, "FONT"))
               .tag("Base Font", kw::command(kw::Html, "<BASEFONT>"))
               .columns({range(0, 4), range(5, 9), {13, 10, 11, 12, 14}})
               .t;

    // Thirteen entries: seven on the left, Array to Root, and six on the right, Square Root to
    // Upright Bold Font.
    t[8] = Builder(9, "Math Pull down", 2295, 1935)
               .tag("Array", kw::command(kw::Html, "<ARRAY>", "</ARRAY>"))
               .tag("Above", kw::command(kw::Html, "<ABOVE>"))
               .tag("Below", kw::command(kw::Html, "<BELOW>"))
               .tag("Box", kw::command(kw::Html, "{", "", ""))
               .tag("Math", kw::command(kw::Html, "<MATH>", "</MATH>"))
               .tag("Over", kw::command(kw::Html, "<OVER>"))
               .tag("Root", kw::command(kw::Html, "<ROOT>"))
               .tag("Square Root", kw::command(kw::Html, "<SQRT>"))
               .tag("Subscript", kw::command(kw::Html, "_"))
               .tag("Superscript", kw::command(kw::Html, "^"))
               .tag("Text", kw::command(kw::Html, "<TEXT>", "</TEXT>"))
               .tag("Upright Font", kw::command(kw::Html, "<T>", "</T>"))
               .tag("Upright Bold Font", kw::command(kw::Html, "<BT>", "</BT>"))
               .columns({range(0, 6), range(7, 12)})
               .t;

    // The Base Target command opens with <BASE TARGET=" and closes with ">, with both quote
    // characters joined in from quote.
    t[9] = Builder(10, "Frame Pull down", 1575, 1695)
               .wizard("Frame Wizard", kw::command(kw::Wizard, "FRAME"))
               .tag("Frame Set", kw::command(kw::Html, "<FRAMESET>", "</FRAMESET>"))
               .tag("Frame", kw::command(kw::Html, "<FRAME>"))
               .tag("IFrame", kw::command(kw::Html, "<IFRAME>"))
               .tag("No Frame", kw::command(kw::Html, "<NOFRAMES>", "</NOFRAMES>"))
               .tag("Base Target", kw::command(kw::Html, QStringLiteral("<BASE TARGET=") + quote, quote + QStringLiteral(">")))
               .oneColumn();

    t[10] = Builder(11, "Table Pull down", 1575, 1695)
                .wizard("Table Wizard", kw::command(kw::Wizard, "TABLE"))
                .tag("Table", kw::command(kw::Html, "<TABLE>", "</TABLE>"))
                .tag("Caption", kw::command(kw::Html, "<CAPTION>", "</CAPTION>"))
                .tag("Table Header", kw::command(kw::Html, "<TH>", "</TH>"))
                .tag("Table Data", kw::command(kw::Html, "<TD>", "</TD>"))
                .tag("Table Row", kw::command(kw::Html, "<TR>", "</TR>"))
                .oneColumn();
    return t;
}

}  // namespace

// Builder::wizard colours every wizard entry with this value.
QColor wizardColour() { return QColor(128, 64, 64); }

const PaletteTable &table(int number)
{
    // A function-local static, so the tables are built on the first call and shared by every later
    // call.
    static const std::array<PaletteTable, Count> tables = makeTables();
    // Numbers 1 to Count map to indices 0 to 10, so table(11) returns the Table pull-down. Any
    // other number, such as 0 or 12, falls back to index 0, which is palette 1.
    return tables[(number >= 1 && number <= Count) ? number - 1 : 0];
}

}  // namespace palettes
