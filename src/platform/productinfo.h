#pragma once

#include <QString>

/// The product's name, version text and addresses.
namespace productinfo {

/// The product's title: the main window's caption and the default message box title.
constexpr const char *ProductName = "Vornic HTML 97";
/// Where users report faults.
constexpr const char *SupportEmail = "support@vornic.example";
/// The program icon, used for every window, the splash and the about screens.
constexpr const char *IconResource = ":/icons/vornic-html.svg";
constexpr const char *HomePageAddress = "http://www.vornic.example/html97/";
constexpr const char *CreditLine =
    "Written by the Vornic team, with thanks to everyone who sent in bug reports and ideas.";

/// "Beta " + major + "." + minor + " r" + revision, numbers without leading blanks.
QString versionText(int major, int minor, int revision);

/// The version text of this build.
QString currentVersionText();

}  // namespace productinfo
