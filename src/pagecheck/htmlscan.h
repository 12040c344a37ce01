#pragma once

#include <QStringView>
#include <QVarLengthArray>
#include <atomic>

namespace pagecheck {

/// One attribute of a tag, as written.
struct Attribute {
    QStringView name;
    QStringView value;          // without its quotes; empty without a value
    qsizetype valueStart = -1;  // index of the value in the text, -1 without one
};

/// A start or end tag.
struct Tag {
    QStringView name;  // as written
    bool end = false;
    qsizetype start = 0;  // its "<"
    qsizetype stop = 0;   // after its ">" (the text's end when the tag is not closed)
    QVarLengthArray<Attribute, 8> attributes;

    /// The value of attribute \a name (letters compared without regard to case), or nullptr.
    const Attribute *attribute(QStringView name) const;
    bool is(QStringView tagName) const { return name.compare(tagName, Qt::CaseInsensitive) == 0; }
};

/// What the scan finds, in the order of the text.
class HtmlVisitor
{
public:
    virtual ~HtmlVisitor() = default;
    virtual void tag(const Tag &) {}
    /// Text between tags: not comments, declarations, processing instructions,
    /// nor the contents of SCRIPT and STYLE.
    virtual void text(qsizetype /*from*/, qsizetype /*to*/) {}
};

/// Reads \a text as a browser splits it into tags and text, once from start to
/// end; stops early when \a cancel becomes true.
void scanHtml(QStringView text, HtmlVisitor &visitor, const std::atomic<bool> *cancel = nullptr);

}  // namespace pagecheck
