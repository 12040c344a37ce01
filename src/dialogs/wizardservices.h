#pragma once

#include <QString>
#include <optional>

/// The services every wizard shares that need no window: the result markers,
/// colour values and their HTML text, the file filters (local paths as
/// links: document/locallink.h).
namespace wizardservices {

// Markers a command puts in wizardResult when its dialog ends without a result.
inline constexpr char NoResult[] = "<--``3234";
inline constexpr char FrameCancelled[] = "JDJNSH182873£*";
inline constexpr char NewSetupCancelled[] = "*£34543$&%";
inline constexpr char AnchorCancelled[] = "$*&$%883";  // also the embedded-document dialog

/// A marker as text (the markers hold non-ASCII characters).
inline QString marker(const char *m) { return QString::fromUtf8(m); }

// Help context numbers of the dialogs.
inline constexpr int LinkWizardHelp = 100;
inline constexpr int UrlWizardHelp = 101;
inline constexpr int LocalAnchorHelp = 102;
inline constexpr int AnchorHelp = 103;
inline constexpr int ColourCodeHelp = 118;

// File filters ("description|patterns|..." pairs) and the titles that go with them.
inline constexpr char WebDocumentFilter[] =
    "All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|"
    "MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*";
inline constexpr char WebDocumentTitle[] = "Link to file ?";
inline constexpr char PictureFilter[] =
    "All Picture Types|*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;*.drw;*.dxf;*.gem;"
    "*.hgl;*.img;*.jif;*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;*.ppm;*.psd;*.ras;*.raw;*.rle;*.tga;"
    "*.tif;*.wmf;*.wpg|All Files (*.*)|*.*";
inline constexpr char PictureTitle[] = "Picture ?";

/// The default-extension page filter: "Default (" + extension + ")|" + extension
/// + the web document types and backups.
QString defaultExtensionFilter(const QString &defaultExtension);

/// Red, green and blue, each 0 to 255.
struct ColourParts {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ColourParts &) const = default;
};

/// SplitColour: a platform colour value (blue * 65536 + green * 256 + red) in
/// its three parts; bits above the 24 colour bits are ignored.
ColourParts splitColour(qint64 colour);

/// The platform colour value of the three parts (the inverse of splitColour).
qint64 joinColour(const ColourParts &parts);

/// The HTML colour text: "#" and red, green, blue as two upper-case hexadecimal digits each.
QString htmlColourText(const ColourParts &parts);

/// Reads a colour value written "#RRGGBB" or "RRGGBB" (digits in either case);
/// a character that is not a hexadecimal digit counts as 0. Nothing when the
/// text has neither form. \a hadHash tells which form it had.
std::optional<ColourParts> readColourText(const QString &text, bool *hadHash = nullptr);

}  // namespace wizardservices
