#pragma once

#include <QString>
#include <array>
#include <cstdint>

/// One of the ten custom macro buttons.
struct CustomButton {
    QString description;
    int iconIndex = 0;
    int action = 0;  // 0 Nothing, 1 Macro Command, 2 Run A Macro
    QString command;
};

/// Colours are in the platform's encoding: red in the low byte, then green, then blue.
using ColourValue = std::int32_t;

/// Every user preference with its default.
struct Settings {
    QString userName;
    QString companyName;
    bool keepSelectedText = true;
    bool uppercaseTags = false;
    ColourValue tagColour = 16711680;
    ColourValue containerColour = 32768;
    ColourValue errorColour = 255;
    ColourValue normalColour = 0;
    ColourValue commentColour = 12583104;
    bool showTipsAtStartup = true;
    bool showStartupRequest = true;
    bool fixedNamePreview = false;
    bool useDdePreview = true;
    QString spareFolder1;
    QString spareFolder2;
    ColourValue pulldownBackColour = 12632256;
    ColourValue pulldownHighlightColour = 65280;
    ColourValue pulldownPressedColour = 65535;
    QString defaultExtension = QStringLiteral("*.htm;*.html");
    bool maximizeEditorOnStartup = true;
    QString userEmail;
    std::array<CustomButton, 10> customButtons;
    bool maximizePadOnStartup = true;
    bool backupOnSave = true;
    QString artHome;
    QString htmlHome;
    bool wordWrap = false;
    int filenameCase = 0;        // 0 Any Case, 1 Uppercase, 2 Lowercase
    int localFileReference = 0;  // 0 Full, 1 Filename only, 2 Best Trim
    bool addFileScheme = true;
    bool convertBackslashes = true;
    bool maximizePadOnNewPage = true;
    bool smartColour = false;
    bool centerWithParagraph = false;

    /// The defaults that start-up puts in force before the file is read.
    static Settings defaults(const QString &programFolder);
};

namespace settingsfile {

constexpr const char *FileName = "setupinfo.ini";
constexpr const char *Header = "Vornic HTML INI FILE";
constexpr const char *EndMarker = "*END*";
constexpr int LineCount = 77;

/// A number as the print statement writes it: " 5 ", "-1 ".
QString printNumber(qint64 value);

/// The whole file text (77 lines, each ending in CR LF).
QString write(const Settings &settings);

/// Reads lines 2 to 76 into \a settings, one whole line per value. Values read
/// before a failure stay in \a settings. Returns true when all 76 value lines
/// parsed and line 77 was exactly the end marker (so no rewrite is needed).
bool read(const QString &text, Settings &settings);

/// ".htm" -> "*.htm", "htm" -> "*.htm", "*.htm;*.html" unchanged.
QString normaliseExtension(const QString &extension);

}  // namespace settingsfile
