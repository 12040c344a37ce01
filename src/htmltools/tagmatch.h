#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// The tag matcher: finds the tag around the caret and its partner. Offsets
/// are 0-based into the pane's CR LF text.
namespace tagmatch {

/// A range of the text.
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    friend bool operator==(const Span &, const Span &) = default;
};

/// How far the caret's tag may reach: the head window holds up to 201
/// characters before the caret, the tail window up to 200 from it.
inline constexpr qsizetype HeadWindow = 201;
inline constexpr qsizetype TailWindow = 200;

/// The tag under \a caret: from the "<" before the caret through the ">" after
/// it, both within the windows and with no other "<" or ">" between.
std::optional<Span> tagUnderCaret(QStringView text, qsizetype caret);

/// The tag's name part, e.g. "<FONT" or "</TD": from its first character up to
/// the first character that ends a name (blank, line break, ">", or a "/" after
/// the name has begun).
QString namePart(QStringView tag);

/// True when \a c ends a tag name: space, tab, line break, "/" or ">".
bool endsName(QChar c);

/// The whole element for the tag \a tag of \a text: searches forward from a
/// start tag, backward from an end tag, counting nested elements of the same
/// name. A name matches only as a whole word, so "<B" does not count "<BR".
/// Quotes and comments are not treated specially. Returns the span from the
/// start tag's "<" through the end tag's ">", or nothing without a partner.
std::optional<Span> findElement(QStringView text, Span tag);

}  // namespace tagmatch
