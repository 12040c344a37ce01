/*
 * Holds the fixed table of toolbar buttons, built once, together with lookups into it and the
 * screen placement for pop-ups below a button. Small builder functions make each entry, and
 * wrappers set the separator and changed-mark flags on a copy, so they can be nested. makeButtons
 * appends row 1, row 2 with the custom buttons taken from the slot list, and then row 3, each in
 * left-to-right order. Lookups scan the table in order and return pointers into the static vector,
 * which stays alive until the program ends.
 */
#include "shell/toolbarbuttons.h"

#include "command/keywords.h"

#include <algorithm>

namespace toolbarlayout {

namespace {

ToolbarButtonEntry command(int index, int row, const char *message, const QString &cmd, const char *icon,
                          const char *themeIcon = "")
{
    ToolbarButtonEntry b;
    b.index = index;
    b.row = row;
    b.message = QString::fromLatin1(message);
    b.command = cmd;
    b.icon = QString::fromLatin1(icon);
    b.themeIcon = QString::fromLatin1(themeIcon);
    return b;
}

ToolbarButtonEntry special(int index, int row, const char *message, ToolbarAction action, int number,
                          const char *icon)
{
    // A special entry starts with an empty command; the actions that send one, such as NewDocument
    // and CustomButton, set it afterwards through last().
    ToolbarButtonEntry b = command(index, row, message, QString(), icon);
    b.action = action;
    b.number = number;
    return b;
}

// A separator line after the button.
ToolbarButtonEntry groupEnd(ToolbarButtonEntry b)
{
    b.endsGroup = true;
    return b;
}

ToolbarButtonEntry marking(ChangedMark mark, ToolbarButtonEntry b)
{
    b.changedMark = mark;
    return b;
}

QVector<ToolbarButtonEntry> makeButtons()
{
    using A = ToolbarAction;
    QVector<ToolbarButtonEntry> b;
    // Row 1: files, editing, windows, browser and help.
    b << special(0, 1, "New Document", A::NewDocument, 0, "new");
    // last() is the New Document entry only because it was appended on the line before; anything
    // appended in between would receive this command instead.
    b.last().command = kw::command(kw::Newsetup);
    b.last().themeIcon = QStringLiteral("document-new");
    b << command(4, 1, "Open New Document", kw::command(kw::OpenAsk), "open", "document-open")
      << marking(ChangedMark::ActiveDocument, command(8, 1, "Save", kw::command(kw::Savecurrentpad), "save", "document-save"))
      << groupEnd(marking(ChangedMark::AnyDocument, command(48, 1, "Save All", kw::command(kw::Saveall), "saveall")))
      << groupEnd(command(12, 1, "Print", kw::command(kw::Print), "print", "document-print"))
      << command(16, 1, "Cut Selected Text", kw::command(kw::sent::Cut), "cut", "edit-cut")
      << command(20, 1, "Copy Selected Text", kw::command(kw::sent::Copy), "copy", "edit-copy")
      << command(24, 1, "Paste Selected Text", kw::command(kw::sent::Paste), "paste", "edit-paste")
      << groupEnd(command(40, 1, "Delete Selected Text", kw::command(kw::sent::Delete), "delete", "edit-delete"))
      << command(132, 1, "Find", kw::command(kw::Find, "!!ASK!!"), "find", "edit-find")
      << command(120, 1, "Undo", kw::command(kw::Undo), "undo", "edit-undo")
      << groupEnd(special(44, 1, "Repeat Last HTML", A::RepeatLastHtml, 0, "repeat"))
      << command(52, 1, "Tile Windows Horizontal", kw::command(kw::Windowtile, "HORIZONTAL"), "tilehorizontal")
      << command(76, 1, "Tile Windows Vertical", kw::command(kw::Windowtile, "VERTICAL"), "tilevertical")
      << command(80, 1, "Cascade Windows", kw::command(kw::Windowcascade), "cascade")
      << groupEnd(command(84, 1, "Maximize Window", kw::command(kw::Windowmax), "maximize"))
      << command(228, 1, "Floating Toolbox", kw::command(kw::Toolbox, "ON"), "toolbox")
      << command(128, 1, "Preview in Browser", kw::command(kw::Browser, "VIEW"), "browser")
      << groupEnd(command(136, 1, "Update Browser", kw::command(kw::Browser, "UPDATE"), "browserupdate"))
      << command(88, 1, "Tool Tips", kw::command(kw::Tips), "tips")
      << command(92, 1, "Help !", kw::command(kw::Help), "help", "help-contents");
    // Row 2: text tags, tools and the custom macro buttons.
    b << command(28, 2, "Bold", kw::command(kw::Html, "<B>", "</B>"), "bold")
      << command(32, 2, "Italics", kw::command(kw::Html, "<I>", "</I>"), "italic")
      << command(36, 2, "Underline", kw::command(kw::Html, "<U>", "</U>"), "underline")
      << command(60, 2, "Center", kw::command(kw::Html, "<CENTER>", "</CENTER>"), "center")
      << command(64, 2, "Paragraph", kw::command(kw::Html, "<P>"), "paragraph")
      << command(68, 2, "Line Break", kw::command(kw::Html, "<BR>"), "linebreak")
      << command(56, 2, "Horizontal Rule", kw::command(kw::Wizard, "RULE"), "rule")
      << groupEnd(command(72, 2, "Comment", kw::command(kw::Html, "<!- ", " ->"), "comment"))
      << command(96, 2, "Sort Selected Text", kw::command(kw::Sort), "sort")
      << command(100, 2, "Insert Colour Code", kw::command(kw::Colourcode), "colourcode")
      << groupEnd(command(104, 2, "Font Wizard", kw::command(kw::Wizard, "FONT"), "font"))
      << groupEnd(command(140, 2, "Macro", kw::command(kw::MacrosAsk), "macro"));
    const QVector<int> &custom = customButtonSlots();
    // Custom button n takes slot n-1 of the slot list and sends its own number, with an empty
    // message and icon; n = 4 gets slot 224 and sends "4", and n = 5 gets slot 220, because the
    // slots are not in ascending order.
    for (int n = 1; n <= custom.size(); ++n) {
        b << special(custom[n - 1], 2, "", A::CustomButton, n, "");
        b.last().command = kw::command(kw::Custom, QString::number(n));
    }
    // Row 3: side bar and the pull-down palettes.
    b << special(116, 3, "Side bar ON/OFF", A::SideBar, 0, "sidebar")
      << special(112, 3, "Colour Creator", A::ColourPalette, 0, "colours")
      << groupEnd(special(124, 3, "Custom Tags", A::CustomTags, 0, "customtags"))
      << special(172, 3, "Page Pull down", A::TagPalette, 1, "pagetags")
      << special(192, 3, "Heading Pull down", A::TagPalette, 6, "headings")
      << special(196, 3, "Logical Pull down", A::TagPalette, 7, "logical")
      << special(200, 3, "Text/Physical Pull down", A::TagPalette, 8, "textstyles")
      << special(188, 3, "Block Pull down", A::TagPalette, 5, "blocks")
      << special(176, 3, "List Pull down", A::TagPalette, 2, "lists")
      << special(180, 3, "Form Pull down", A::TagPalette, 3, "forms")
      << special(184, 3, "Misc Pull down", A::TagPalette, 4, "misc")
      << special(204, 3, "Math Pull down", A::TagPalette, 9, "math")
      << special(208, 3, "Frame Pull down", A::TagPalette, 10, "frames")
      << special(212, 3, "Table Pull down", A::TagPalette, 11, "tables");
    return b;
}

}  // namespace

const QVector<ToolbarButtonEntry> &buttons()
{
    // The function-local static is built on the first call, and that start-up is thread-safe in
    // C++11, so pointers from the lookups below stay valid for the rest of the program.
    static const QVector<ToolbarButtonEntry> table = makeButtons();
    return table;
}

const ToolbarButtonEntry *button(int index)
{
    // A linear scan returns the first entry with this slot; nothing checks that slots are unique,
    // and an unknown slot gives nullptr.
    for (const ToolbarButtonEntry &b : buttons())
        if (b.index == index)
            return &b;
    return nullptr;
}

const ToolbarButtonEntry *firstButton(ToolbarAction action)
{
    // Eleven entries share TagPalette, so for that action this returns the first one in table
    // order, slot 172.
    for (const ToolbarButtonEntry &b : buttons())
        if (b.action == action)
            return &b;
    return nullptr;
}

const ToolbarButtonEntry *markingButton(ChangedMark mark)
{
    // Nearly every entry has ChangedMark::None, so asking for None returns the first entry, New
    // Document, instead of nullptr.
    for (const ToolbarButtonEntry &b : buttons())
        if (b.changedMark == mark)
            return &b;
    return nullptr;
}

const QVector<int> &customButtonSlots()
{
    // The order here decides which slot each custom button number uses.
    static const QVector<int> customSlots{164, 168, 216, 224, 220, 108, 144, 148, 152, 156};
    return customSlots;
}

QPoint infoWindowPosition(const QRect &buttonOnScreen, const QSize &infoSize, const QRect &screen, int gap)
{
    // Example: with the button's left at 900, gap 8, width 200 and the screen spanning 0 to 1023,
    // 908 + 200 exceeds 1024, so left becomes 824; the top is bottom + 1 + gap and is never moved
    // up.
    int left = buttonOnScreen.left() + gap;
    if (left + infoSize.width() > screen.right() + 1)
        left = screen.right() + 1 - infoSize.width();
    // The final max keeps a window wider than the screen on its left edge.
    return {std::max(left, screen.left()), buttonOnScreen.bottom() + 1 + gap};
}

QPoint popupPosition(const QRect &buttonOnScreen, const QSize &size, const QRect &screen, int shift)
{
    // Unlike the info window, this also moves up when the space below runs out, so a tall window
    // can cover the button it belongs to.
    int left = buttonOnScreen.left() + shift;
    int top = buttonOnScreen.bottom() + 1;
    if (left + size.width() > screen.right() + 1)
        left = screen.right() + 1 - size.width();
    if (top + size.height() > screen.bottom() + 1)
        top = screen.bottom() + 1 - size.height();
    // The max comes last, so a window larger than the screen is aligned at the top-left and runs
    // off the right or bottom.
    return {std::max(left, screen.left()), std::max(top, screen.top())};
}

}  // namespace toolbarlayout
