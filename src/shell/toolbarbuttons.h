#pragma once

#include <QRect>
#include <QString>
#include <QVector>

/// What a toolbar button does when it is pressed.
enum class ToolbarAction {
    Command,         // sends its command string
    NewDocument,     // sends its command, then refreshes the Save All indicator
    RepeatLastHtml,  // "HTML}" + LastOpenTag + "}" + LastCloseTag
    CustomButton,    // "CUSTOM}n"; hover message from the custom button record
    SideBar,         // SIDEBAR}OFF or SIDEBAR}ON + side bar refresh
    ColourPalette,   // the colour creator palette
    CustomTags,      // the custom tags palette
    TagPalette,      // one of the eleven tag palettes
};

/// Which document state a button marks with its changed picture.
enum class ChangedMark {
    None,
    ActiveDocument,  // the Save button: the active document has unsaved changes
    AnyDocument,     // the Save All button: some open document has
};

/// One picture button of the toolbar (picToolbar).
struct ToolbarButtonEntry {
    int index = 0;  // picture slot, a multiple of 4
    int row = 1;    // 1 to 3
    QString message;  // hover message, the text after "MESSAGE}"
    ToolbarAction action = ToolbarAction::Command;
    QString command;  // for Command / NewDocument
    int number = 0;   // custom button 1..10 or palette 1..11
    QString icon;       // our own picture: ":/icons/<icon>.svg"
    QString themeIcon;  // freedesktop icon name preferred when the theme has it
    bool endsGroup = false;  // a separator line stands after it
    ChangedMark changedMark = ChangedMark::None;
};

namespace toolbarlayout {

/// The buttons in the order they stand, row 1 first, left to right.
const QVector<ToolbarButtonEntry> &buttons();

/// The button of picture slot \a index, or nullptr (160 is not a button).
const ToolbarButtonEntry *button(int index);

/// The first button whose action is \a action, or nullptr.
const ToolbarButtonEntry *firstButton(ToolbarAction action);

/// The button that marks \a mark, or nullptr.
const ToolbarButtonEntry *markingButton(ChangedMark mark);

/// The custom button slots in the order of custom buttons 1 to 10.
const QVector<int> &customButtonSlots();

/// The hover information window's top-left: \a gap pixels right of the
/// button's left and just below it, moved left to stay on \a screen.
QPoint infoWindowPosition(const QRect &buttonOnScreen, const QSize &infoSize, const QRect &screen, int gap);

/// A pop-up's top-left below a button (shifted right by \a shift), moved left
/// and up so that a window of \a size stays fully on \a screen.
QPoint popupPosition(const QRect &buttonOnScreen, const QSize &size, const QRect &screen, int shift);

}  // namespace toolbarlayout
