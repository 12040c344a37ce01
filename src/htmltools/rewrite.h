#pragma once

#include "htmltools/tagmatch.h"

#include <QList>
#include <QString>

/// A rewrite that keeps the text's length: the new text and the ranges in
/// which it differs from the old one (sorted, not overlapping). Offsets are
/// the same in both texts, so a pane can apply just the changed ranges.
struct Rewrite {
    QString text;
    QList<tagmatch::Span> changes;
};
