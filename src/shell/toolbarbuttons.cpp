#include "shell/toolbarbuttons.h"

#include <algorithm>

namespace toolbarlayout {

namespace {

ToolbarButtonEntry command(int index, int row, const char *message, const char *cmd, const char *icon,
                          const char *themeIcon = "")
{
    ToolbarButtonEntry b;
    b.index = index;
    b.row = row;
    b.message = QString::fromLatin1(message);
    b.command = QString::fromLatin1(cmd);
    b.icon = QString::fromLatin1(icon);
    b.themeIcon = QString::fromLatin1(themeIcon);
    return b;
}

ToolbarButtonEntry special(int index, int row, const char *message, ToolbarAction action, int number,
                          const char *icon)
{
    ToolbarButtonEntry b = command(index, row, message, "", icon);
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
    b.last().command = QStringLiteral("NEWSETUP");
    b.last().themeIcon = QStringLiteral("document-new");
    b << command(4, 1, "Open New Document", "OPEN?", "open", "document-open")
      << marking(ChangedMark::ActiveDocument, command(8, 1, "Save", "SAVECURRENTPAD", "save", "document-save"))
      << groupEnd(marking(ChangedMark::AnyDocument, command(48, 1, "Save All", "SAVEALL", "saveall")))
      << groupEnd(command(12, 1, "Print", "PRINT", "print", "document-print"))
      << command(16, 1, "Cut Selected Text", "Cut", "cut", "edit-cut")
      << command(20, 1, "Copy Selected Text", "Copy", "copy", "edit-copy")
      << command(24, 1, "Paste Selected Text", "Paste", "paste", "edit-paste")
      << groupEnd(command(40, 1, "Delete Selected Text", "Delete", "delete", "edit-delete"))
      << command(132, 1, "Find", "FIND}!!ASK!!", "find", "edit-find")
      << command(120, 1, "Undo", "UNDO", "undo", "edit-undo")
      << groupEnd(special(44, 1, "Repeat Last HTML", A::RepeatLastHtml, 0, "repeat"))
      << command(52, 1, "Tile Windows Horizontal", "WINDOWTILE}HORIZONTAL", "tilehorizontal")
      << command(76, 1, "Tile Windows Vertical", "WINDOWTILE}VERTICAL", "tilevertical")
      << command(80, 1, "Cascade Windows", "WINDOWCASCADE", "cascade")
      << groupEnd(command(84, 1, "Maximize Window", "WINDOWMAX", "maximize"))
      << command(228, 1, "Floating Toolbox", "TOOLBOX}ON", "toolbox")
      << command(128, 1, "Preview in Browser", "BROWSER}VIEW", "browser")
      << groupEnd(command(136, 1, "Update Browser", "BROWSER}UPDATE", "browserupdate"))
      << command(88, 1, "Tool Tips", "TIPS", "tips")
      << command(92, 1, "Help !", "HELP", "help", "help-contents");
    // Row 2: text tags, tools and the custom macro buttons.
    b << command(28, 2, "Bold", "HTML}<B>}</B>", "bold")
      << command(32, 2, "Italics", "HTML}<I>}</I>", "italic")
      << command(36, 2, "Underline", "HTML}<U>}</U>", "underline")
      << command(60, 2, "Center", "HTML}<CENTER>}</CENTER>", "center")
      << command(64, 2, "Paragraph", "HTML}<P>", "paragraph")
      << command(68, 2, "Line Break", "HTML}<BR>", "linebreak")
      << command(56, 2, "Horizontal Rule", "WIZARD}RULE", "rule")
      << groupEnd(command(72, 2, "Comment", "HTML}<!- } ->", "comment"))
      << command(96, 2, "Sort Selected Text", "SORT", "sort")
      << command(100, 2, "Insert Colour Code", "COLOURCODE", "colourcode")
      << groupEnd(command(104, 2, "Font Wizard", "WIZARD}FONT", "font"))
      << groupEnd(command(140, 2, "Macro", "MACROS?", "macro"));
    const QVector<int> &custom = customButtonSlots();
    for (int n = 1; n <= custom.size(); ++n) {
        b << special(custom[n - 1], 2, "", A::CustomButton, n, "");
        b.last().command = QStringLiteral("CUSTOM}%1").arg(n);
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
    static const QVector<ToolbarButtonEntry> table = makeButtons();
    return table;
}

const ToolbarButtonEntry *button(int index)
{
    for (const ToolbarButtonEntry &b : buttons())
        if (b.index == index)
            return &b;
    return nullptr;
}

const ToolbarButtonEntry *firstButton(ToolbarAction action)
{
    for (const ToolbarButtonEntry &b : buttons())
        if (b.action == action)
            return &b;
    return nullptr;
}

const ToolbarButtonEntry *markingButton(ChangedMark mark)
{
    for (const ToolbarButtonEntry &b : buttons())
        if (b.changedMark == mark)
            return &b;
    return nullptr;
}

const QVector<int> &customButtonSlots()
{
    static const QVector<int> customSlots{164, 168, 216, 224, 220, 108, 144, 148, 152, 156};
    return customSlots;
}

QPoint infoWindowPosition(const QRect &buttonOnScreen, const QSize &infoSize, const QRect &screen, int gap)
{
    int left = buttonOnScreen.left() + gap;
    if (left + infoSize.width() > screen.right() + 1)
        left = screen.right() + 1 - infoSize.width();
    return {std::max(left, screen.left()), buttonOnScreen.bottom() + 1 + gap};
}

QPoint popupPosition(const QRect &buttonOnScreen, const QSize &size, const QRect &screen, int shift)
{
    int left = buttonOnScreen.left() + shift;
    int top = buttonOnScreen.bottom() + 1;
    if (left + size.width() > screen.right() + 1)
        left = screen.right() + 1 - size.width();
    if (top + size.height() > screen.bottom() + 1)
        top = screen.bottom() + 1 - size.height();
    return {std::max(left, screen.left()), std::max(top, screen.top())};
}

}  // namespace toolbarlayout
