#pragma once

#include <QString>
#include <array>

/// The description a home page template carries at fixed character positions
/// (counted from 1): title 81–100, author 103–119, notes 122–145.
struct TemplateDescription {
    QString title;
    QString author;
    QString notes;
};

/// One link of the home page wizard's fifth stage.
struct HomePageLink {
    QString text;
    QString url;
};

/// What the home page wizard collected over its six stages.
struct HomePageOptions {
    QString title;
    QString heading;
    bool centreHeading = false;
    QString background;
    QString picture;
    bool centrePicture = false;
    QString text;  // lines end in CR LF
    bool centreText = false;
    std::array<HomePageLink, 3> links;
    bool centreLinks = false;
    QString author;
    QString email;
    bool centreContact = false;  // author, e-mail and updated lines
    bool updated = false;
    bool uppercaseTags = false;
};

namespace homepagegenerator {

/// The placeholders, in the order in which they are tried at each position.
enum class Placeholder { Title, Today, Heading, Background, Picture, Text, Updated, Email, Link1, Link2, Link3, Author };

/// The placeholder's text, e.g. "@!TITLE!@".
QString placeholderText(Placeholder placeholder);

/// The descriptive fields of a template's text.
TemplateDescription readDescription(const QString &templateText);

/// The replacement of each placeholder, indexed by Placeholder. \a now is the
/// current date and time as the system's short formats write them ("date time").
std::array<QString, 12> buildPieces(const HomePageOptions &options, const QString &now);

/// Replaces every placeholder of the template with its piece (exact,
/// case-sensitive, left to right; replacements are not searched again).
QString substitute(const QString &templateText, const std::array<QString, 12> &pieces);

/// The whole page: the substituted template with its tag case normalised.
QString generateHomePage(const QString &templateText, const HomePageOptions &options, const QString &now);

}  // namespace homepagegenerator
