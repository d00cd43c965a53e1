/*
 * Reads the page's pictures from a folder and puts a built-in one in place of each file that
 * fails, so that loading always yields a full set. The failures gather in one list, in loading
 * order, and travel back with the pictures.
 */
#include "PagePictures.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include "pic/TileArt.h"

namespace {

QPixmap toPixmap(const quorl::pic::Raster& raster)
{
    // RGB32 expects FF in the top byte, so it is or'ed into each raster colour below.
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            image.setPixel(x, y, 0xFF000000u | raster.at(x, y));
    return QPixmap::fromImage(image);
}

QPixmap loadPicture(const QString& path, QSize size, const quorl::pic::Raster& builtIn, QList<PictureProblem>& problems)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (!image.isNull() && image.size() == size)
        return QPixmap::fromImage(image);
    // A null image here means a failed read, and its size is 0 by 0; otherwise the reason stays
    // empty and the two sizes tell the problem.
    problems.append({path, image.isNull() ? reader.errorString() : QString(), image.size(), size});
    return toPixmap(builtIn);
}

}  // namespace

const QPixmap& PagePictures::tileOf(quorl::StepValue value) const
{
    // Checked before the cast to an unsigned index, where -1 would become a huge number; 5 is
    // already one past the last tile.
    if (value < 0 || value >= static_cast<int>(picBase.size()))
        return unknownTile;
    return picBase[static_cast<std::size_t>(value)];
}

LoadedPictures loadPagePictures(const QString& folder)
{
    namespace pic = quorl::pic;
    LoadedPictures loaded;
    const QDir dir(folder);
    for (int value = 0; value < static_cast<int>(loaded.pictures.picBase.size()); ++value) {
        loaded.pictures.picBase[static_cast<std::size_t>(value)] = loadPicture(
            dir.filePath(QString::number(value) + ".bmp"), QSize(pic::kTileWidth, pic::kTileHeight), pic::stepTile(value), loaded.problems);
    }
    // Drawn without looking for a file, so it never adds a problem.
    loaded.pictures.unknownTile = toPixmap(pic::unknownStepTile());
    loaded.pictures.bar = loadPicture(dir.filePath("bar.bmp"), QSize(pic::kBarWidth, pic::kBarHeight), pic::measureBar(), loaded.problems);
    return loaded;
}
