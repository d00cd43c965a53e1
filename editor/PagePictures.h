#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

#include "chart/Chart.h"

// The pictures of the page: a step tile for each step value 0 to 4, one for any other
// value, and the measure bar.
struct PagePictures {
    std::array<QPixmap, 5> picBase;  // the step tiles, by step value
    QPixmap unknownTile;
    QPixmap bar;

    // The tile of `value`; values without a tile of their own get the unknown tile.
    const QPixmap& tileOf(quorl::StepValue value) const;
};

// A picture file that could not be used: unreadable (the reader's reason), or of another size.
struct PictureProblem {
    QString path;
    QString readError;  // empty when the picture was read but has the wrong size
    QSize size;
    QSize expected;
};

struct LoadedPictures {
    PagePictures pictures;
    QList<PictureProblem> problems;  // every file that was missing or unusable
};

// Loads 0.bmp to 4.bmp and bar.bmp from `folder`. A file that is missing, unreadable or of
// the wrong size is replaced by the built-in picture of the same meaning, and said.
LoadedPictures loadPagePictures(const QString& folder);
