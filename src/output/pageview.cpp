#include "output/pageview.h"

#include "output/textpageview.h"

namespace {
// The one process-wide choice of viewer, made once in main() before any window exists.
PageView::Factory s_factory = nullptr;
}  // namespace

PageView *PageView::create(QWidget *parent)
{
    if (s_factory)
        return s_factory(parent);
    return new TextPageView(parent);
}

void PageView::setFactory(Factory factory) { s_factory = factory; }
