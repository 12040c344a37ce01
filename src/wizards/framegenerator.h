#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <array>

/// What the frame wizard collected: a title, one of the twelve stored layouts
/// and the destination URL and scrolling mode of each of the five frame rows.
struct FrameOptions {
    static constexpr int LayoutCount = 12;
    static constexpr int DefaultLayout = 11;

    QString title;
    int layout = DefaultLayout;  // 1 to 12
    std::array<QString, 5> urls;
    std::array<QString, 5> scrolls;
    bool uppercaseTags = false;
};

namespace framegenerator {

/// How many frame rows (#1 … #n) layout \a layout uses: 2, 3 or 5.
int frameRowsOf(int layout);

/// The layouts in the order of the thumbnails, left to right.
const std::array<int, 12> &thumbnailOrder();

/// One frame of a layout's picture: its place as fractions of the page and its row number.
struct FramePlace {
    QRectF rect;
    int frame = 0;
};

/// Where the frames of layout \a layout lie, as the page it builds arranges them.
QList<FramePlace> framePlaces(int layout);

/// The one line of frame #\a number (1-based).
QString frameLine(const FrameOptions &options, int number);

/// The whole frameset page: head, the layout's lines and the tail, lines
/// separated by CR LF with none after the last, tag case normalised.
QString generateFrame(const FrameOptions &options);

}  // namespace framegenerator
