/*
 * Holds the twenty-seven tip texts and turns a tip number into its text, a number into the "Tip #"
 * label, and a random fraction into a tip number. Tip numbers run from 1 to Count throughout,
 * while the array is indexed from 0, so each lookup subtracts one.
 */
#include "palettes/tips.h"

#include <algorithm>

namespace tips {
namespace {
// Sized by Count: entry n-1 holds tip n, and an initializer list longer than Count fails to
// compile.
constexpr const char *Texts[Count] = {
    "You can right click on the button bar and a small description will be displayed",
    "You can launch the help file at any time by pressing `F1`",
    "You can double click any tag to edit it",
    "You can jump to any line in the current document by pressing `CTRL + G` or using the `Edit` menu",
    "You can change Vornic HTML`s Setting by choosing `Options` off the `Tools` menu.",
    "You can insert text into your HTML document by choosing `File` - `Import` - `Text > HTML`",
    "You can Colour your Document by pressing `F12`",
    "You can speed up your editing by using short cut keys",
    "You can view the HTML help library by pressing `ctrl-F1`",
    "You can drag and drop or double click from the floating toolbox",
    "You can edit the floating toolbox information by changing the `.dat` files in the install folder.",
    "You can set your home folders from the options menu",
    "You can find the matching tag by putting the cursor inside a tag and pressing `F9`",
    "You can access a list of options by clicking the right mouse button",
    "You can stop the text coloring by pressing `ESCAPE`",
    "You can match tags forward and backwards",
    "You can create macros to do a set of commands",
    "The macro language can be used to load a set of files and change folders for you.",
    "You can indent or delete whole lines at a time",
    "DDE can be used with Netsape and IE3 to reload pages without reloading the web browser.",
    "The document bar at the bottom of the screen gives you access all open documents.",
    "You can Select text with the mouse, then choose the HTML Tag. Instead of inserting at the cursor position, VORN will surround the text you've selected.",
    "You can remove HTML tags from your selected text from the tools menu.",
    "You can preview your work in More than one browser!",
    "You can edit a colour tag by selecting the tag then using the `tools/selected text/Edit Colour` menu.",
    "You can force your filenames into Upper or Lower case.. Take a look at the options.",
    "To insert the current time and/or date into your document, just click the time box at the bottom right of the screen.",
};

/// A number as the print statement writes it inside a text: with a leading blank.
QString printed(int n) { return u' ' + QString::number(n); }
}  // namespace

QString text(int number)
{
    // Numbers outside 1 to Count, such as 0 or 28, give an empty string instead of reading past
    // the array; tip 1 reads Texts[0].
    return number >= 1 && number <= Count ? QString::fromUtf8(Texts[number - 1]) : QString();
}

QString label(int number)
{
    // Each number gets its leading blank from printed(), so tip 5 gives "Tip #  5/  27", with two
    // blanks after the hash and two after the slash.
    return QStringLiteral("Tip # ") + printed(number) + QStringLiteral("/ ") + printed(Count);
}

int pick(double random)
{
    // Scales r in [0, 1) to 0..26 and adds one: r = 0.5 gives int(13.5) + 1 = 14, and r = 0.999
    // gives 27. The clamp keeps values outside [0, 1) within 1 to 27: r = 1.0 would otherwise give
    // 28, and a negative r would give 0 or less.
    return std::clamp(int(Count * random) + 1, 1, Count);
}

}  // namespace tips
