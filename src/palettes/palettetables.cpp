#include "palettes/palettetables.h"

#include <array>

namespace palettes {

namespace {

const QColor BaseColour(0, 0, 128);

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
        t.entries.append({QString::fromLatin1(caption), command, Qt::black});
        return *this;
    }
    Builder &tag(const char *caption, const char *command) { return tag(caption, QString::fromLatin1(command)); }
    Builder &wizard(const char *caption, const char *command)
    {
        t.entries.append({QString::fromLatin1(caption), QString::fromLatin1(command), wizardColour()});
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
        QVector<int> col;
        for (int i = 0; i < t.entries.size(); ++i)
            col << i;
        t.columns = {col};
        return t;
    }
};

QVector<int> range(int first, int last)
{
    QVector<int> r;
    for (int i = first; i <= last; ++i)
        r << i;
    return r;
}

std::array<PaletteTable, Count> makeTables()
{
    const QString quote(QLatin1Char('"'));
    std::array<PaletteTable, Count> t;

    Builder page(1, "Page Pull down", 2415, 1935);
    page.tag("Banner", "HTML}<BANNER>}</BANNER>")
        .tag("Base", "ASK}BASE")
        .tag("Body", "HTML}<BODY>}</BODY>")
        .tag("Division", "HTML}<DIV>}</DIV>")
        .tag("Document Type", "HTML}<!DOCTYPE >")
        .tag("Head", "HTML}<HEAD>}</HEAD>")
        .tag("HTML", "HTML}<HTML>}</HTML>")
        .tag("IS Index", "HTML}<ISINDEX>")
        .tag("Meta", "HTML}<META>")
        .tag("Next ID", "HTML}<NEXTID>")
        .tag("Range", "HTML}<RANGE>")
        .tag("Spot", "HTML}<SPOT ID=}>")
        .tag("Style", "HTML}<STYLE>}</STYLE>")
        .tag("Title", "HTML}<TITLE>}</TITLE>")
        .columns({range(0, 6), range(7, 13)});
    page.t.entries[1].textColour = BaseColour;  // opens the base dialog, drawn in its own colour
    t[0] = page.t;

    // Definition lists: each entry inserts the tag its caption names (<DL> pair, <DT>, <DD>).
    t[1] = Builder(2, "List Pull down", 1575, 2415)
               .wizard("List Wizard", "WIZARD}LIST")
               .tag("Ordered List", "HTML}<OL>}</OL>")
               .tag("Un-Ordered List", "HTML}<UL>}</UL>")
               .tag("Menu", "HTML}<MENU>}</MENU>")
               .tag("Directory List", "HTML}<DIR></DIR>")
               .tag("List Item", "HTML}<LI>")
               .tag("Definition List", "HTML}<DL>}</DL>")
               .tag("Definition Title", "HTML}<DT>")
               .tag("Definition Item", "HTML}<DD>")
               .oneColumn();

    t[2] = Builder(3, "Form Pull down", 1605, 1455)
               .wizard("Form Wizard", "WIZARD}FORM")
               .tag("Form", "HTML}<FORM>}</FORM>")
               .tag("Input", "HTML}<INPUT }>")
               .tag("Option", "HTML}<OPTION }>")
               .tag("Select", QStringLiteral("HTML}<SELECT NAME=") + quote + quote + QStringLiteral("></SELECT>"))
               .oneColumn();

    t[3] = Builder(4, "Misc Pull down", 1935, 2295)
               .tag("Line Break", "HTML}<BR>")
               .tag("No Break", "HTML}<NOBR>}</NOBR>")
               .tag("Word Break", "HTML}<WBR>")
               .wizard("Horizontal Rule Wizard", "WIZARD}RULE")
               .tag("Comment", "HTML}<!- } ->")
               .tag("Tab", "HTML}<TAB>")
               .wizard("Background Sound", "WIZARD}BGSOUND")
               .wizard("Marquee", "WIZARD}MARQUEE")
               .oneColumn();
    t[3].separatorAfter = 5;

    t[4] = Builder(5, "Block Pull down", 1575, 2175)
               .tag("Address", "HTML}<ADDRESS>}</ADDRESS>")
               .tag("Note", "HTML}<NOTE>}</NOTE>")
               .tag("Block Quote", "HTML}<BLOCKQUOTE>}</BLOCKQUOTE>")
               .tag("Byline", "HTML}<BYLINE>}</BYLINE>")
               .tag("Center", "HTML}<CENTER>}</CENTER>")
               .tag("Literal", "HTML}<LIT>}</LIT>")
               .tag("Paragraph", "HTML}<P>")
               .tag("Preformated", "HTML}<PRE>}</PRE>")
               .oneColumn();

    t[5] = Builder(6, "Heading Pull down", 1815, 1695)
               .tag("Heading Size 1 <H1>", "HTML}<H1>}</H1>")
               .tag("Heading Size 2 <H2>", "HTML}<H2>}</H2>")
               .tag("Heading Size 3 <H3>", "HTML}<H3>}</H3>")
               .tag("Heading Size 4 <H4>", "HTML}<H4>}</H4>")
               .tag("Heading Size 5 <H5>", "HTML}<H5>}</H5>")
               .tag("Heading Size 6 <H6>", "HTML}<H6>}</H6>")
               .oneColumn();

    t[6] = Builder(7, "Logical Pull down", 3015, 1455)
               .tag("Abbreviation", "HTML}<ABBREV>}</ABBREV>")
               .tag("Acronym", "HTML}<ACRONYM>}</ACRONYM>")
               .tag("Argument", "HTML}<ARG>}</ARG>")
               .tag("Citation", "HTML}<CITE>}</CITE>")
               .tag("Code", "HTML}<CODE>}</CODE>")
               .tag("Def Instance", "HTML}<DFN>}</DFN>")
               .tag("Quote", "HTML}<Q>}</Q>")
               .tag("Person", "HTML}<PERSON>}</PERSON>")
               .tag("Sample", "HTML}<SAMP>}</SAMP>")
               .tag("Variable", "HTML}<VAR>}</VAR>")
               .columns({range(0, 4), range(5, 9)})
               .t;

    t[7] = Builder(8, "Text/Physical Pull down", 3615, 1455)
               .tag("Big", "HTML}<BIG>}</BIG>")
               .tag("Blink", "HTML}<BLINK>}</BLINK>")
               .tag("Bold", "HTML}<B>}</B>")
               .tag("Emphasis", "HTML}<EM>}</EM>")
               .tag("Italic", "HTML}<I>}</I>")
               .tag("Keyboard", "HTML}<KBD>}</KBD>")
               .tag("Small", "HTML}<SMALL>}</SMALL>")
               .tag("Strikethrough", "HTML}<STRIKE>}</STRIKE>")
               .tag("Strong Emphasis", "HTML}<STRONG>}</STRONG>")
               .tag("Subscript", "HTML}<SUB>}</SUB>")
               .tag("Superscript", "HTML}<SUP>}</SUP>")
               .tag("Typewriter Text", "HTML}<TT>}</TT>")
               .tag("Underlined", "HTML}<U>}</U>")
               .wizard("Font Wizard", "WIZARD}FONT")
               .tag("Base Font", "HTML}<BASEFONT>")
               .columns({range(0, 4), range(5, 9), {13, 10, 11, 12, 14}})
               .t;

    t[8] = Builder(9, "Math Pull down", 2295, 1935)
               .tag("Array", "HTML}<ARRAY>}</ARRAY>")
               .tag("Above", "HTML}<ABOVE>")
               .tag("Below", "HTML}<BELOW>")
               .tag("Box", "HTML}{}}")
               .tag("Math", "HTML}<MATH>}</MATH>")
               .tag("Over", "HTML}<OVER>")
               .tag("Root", "HTML}<ROOT>")
               .tag("Square Root", "HTML}<SQRT>")
               .tag("Subscript", "HTML}_")
               .tag("Superscript", "HTML}^")
               .tag("Text", "HTML}<TEXT>}</TEXT>")
               .tag("Upright Font", "HTML}<T>}</T>")
               .tag("Upright Bold Font", "HTML}<BT>}</BT>")
               .columns({range(0, 6), range(7, 12)})
               .t;

    t[9] = Builder(10, "Frame Pull down", 1575, 1695)
               .wizard("Frame Wizard", "WIZARD}FRAME")
               .tag("Frame Set", "HTML}<FRAMESET>}</FRAMESET>")
               .tag("Frame", "HTML}<FRAME>")
               .tag("IFrame", "HTML}<IFRAME>")
               .tag("No Frame", "HTML}<NOFRAMES>}</NOFRAMES>")
               .tag("Base Target", QStringLiteral("HTML}<BASE TARGET=") + quote + QStringLiteral("}") + quote + QStringLiteral(">"))
               .oneColumn();

    t[10] = Builder(11, "Table Pull down", 1575, 1695)
                .wizard("Table Wizard", "WIZARD}TABLE")
                .tag("Table", "HTML}<TABLE>}</TABLE>")
                .tag("Caption", "HTML}<CAPTION>}</CAPTION>")
                .tag("Table Header", "HTML}<TH>}</TH>")
                .tag("Table Data", "HTML}<TD>}</TD>")
                .tag("Table Row", "HTML}<TR>}</TR>")
                .oneColumn();
    return t;
}

}  // namespace

QColor wizardColour() { return QColor(128, 64, 64); }

const PaletteTable &table(int number)
{
    static const std::array<PaletteTable, Count> tables = makeTables();
    return tables[(number >= 1 && number <= Count) ? number - 1 : 0];
}

}  // namespace palettes
