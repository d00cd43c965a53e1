/*
 * Checks the editor as it stands right after opening: its first page, the place and caption of its
 * controls, and the order in which Tab visits them. The fixture opens the window before each
 * window test, so the tests mostly read its state. A second fixture prepares a picture folder with
 * one file missing before the window opens and captures what is printed meanwhile. The last test
 * loads pictures without a window, to see how each kind of unusable file is reported and replaced.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "EditorFixture.h"
#include "PagePictures.h"
#include "support/TempDir.h"

namespace quorl::test_support {
namespace {

using StartedWindow = EditorWindow;

TEST_F(StartedWindow, ShowsTheFirstPageOfAnEmptyTwoMeasureChart)
{
    EXPECT_EQ(label("lblNow"), "1");
    EXPECT_EQ(label("lblMax"), "3");
    // Comparing cache keys shows that each row holds the empty step's own pixmap and not merely
    // one that looks alike.
    for (int r = 0; r < kPageRows; ++r)
        EXPECT_EQ(row(r)->picture().cacheKey(), form->pictures().picBase[0].cacheKey()) << "row " << r;
    // The markers flank the first row: the left one fills the 14 pixels before it, and the right
    // one starts at 164, where the row's 150 pixels end.
    EXPECT_EQ(marker(0)->geometry(), QRect(0, 28, 14, 15));
    EXPECT_EQ(marker(1)->geometry(), QRect(164, 28, 14, 15));
    EXPECT_EQ(focused(), row(0));
    EXPECT_TRUE(form->keyPreview());
    EXPECT_EQ(chart().NowMeasure, 0);
    EXPECT_EQ(chart().MaxMeasure, 2);
    EXPECT_EQ(chart().CursorRow, 0);
}

TEST_F(StartedWindow, HasItsCaptionSizeAndControlsInPlace)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QuorltoHTML 譜面入力簡易エディタ"));
    EXPECT_EQ(form->size(), QSize(444, 529));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window must not be resizable";
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    struct Place {
        const char* name;
        QRect geometry;
        QString caption;
    };
    // Rows are 15 apart, and the middle bar adds 6 from row 16 on: row 15 is at 28 + 225 = 253 and
    // ends at 268, where the bar begins; row 16 follows at 274 and row 31 at 28 + 465 + 6 = 499.
    const Place places[] = {
        {"picBar0", {0, 23, 180, 6}, {}},         {"picBar1", {0, 268, 180, 6}, {}},
        {"picBar2", {0, 514, 180, 6}, {}},        {"picF0", {14, 28, 150, 15}, {}},
        {"picF15", {14, 253, 150, 15}, {}},       {"picF16", {14, 274, 150, 15}, {}},
        {"picF31", {14, 499, 150, 15}, {}},       {"Label1_2", {236, 20, 49, 21}, "Song:"},
        {"txtSong", {288, 24, 141, 18}, {}},      {"Label1_3", {196, 44, 89, 21}, "Charactor:"},
        {"txtChara", {288, 48, 141, 18}, {}},     {"Label1_4", {240, 68, 45, 21}, "Part:"},
        {"txtPart", {288, 72, 141, 18}, {}},      {"Label1_0", {196, 116, 41, 21}, "Now:"},
        {"cmdBack", {240, 116, 21, 21}, "<"},     {"lblNow", {264, 116, 37, 17}, "1"},
        {"cmdNext", {304, 116, 21, 21}, ">"},     {"Label1_1", {196, 152, 41, 21}, "Max:"},
        {"cmdBackM", {240, 152, 21, 21}, "<"},    {"lblMax", {264, 152, 37, 17}, "3"},
        {"cmdNextM", {304, 152, 21, 21}, ">"},    {"cmdOpen", {188, 192, 73, 21}, "&Open"},
        {"cmdSave", {268, 192, 73, 21}, "&Save"}, {"cmdHTML", {348, 192, 73, 21}, "&HTML"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* widget = control(place.name);
        EXPECT_EQ(widget->geometry(), place.geometry);
        // Captions are compared for labels and buttons only. For other widgets both casts give
        // null, and the empty caption in the table is not looked at.
        if (auto* l = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(l->text(), place.caption);
        }
        if (auto* b = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(b->text(), place.caption);
        }
    }
    EXPECT_TRUE(control<QLabel>("lblNow")->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(control<QLabel>("lblMax")->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(control<QLabel>("Label1_3")->font().bold());
    EXPECT_EQ(control<QLabel>("Label1_3")->font().pointSize(), 12);
    EXPECT_EQ(button("cmdOpen")->font().pointSize(), 9);
}

TEST_F(StartedWindow, WalksTheTabOrder)
{
    // The bars and markers take part in the tab order too, and cmdNextM comes before cmdBackM
    // although it stands to its right. The list ends with picF0 again to show that the walk closes
    // into a ring.
    QStringList expected;
    expected << "picF0"
             << "picBar0";
    for (int r = 1; r <= 15; ++r)
        expected << QStringLiteral("picF%1").arg(r);
    expected << "picBar1";
    for (int r = 16; r <= 31; ++r)
        expected << QStringLiteral("picF%1").arg(r);
    expected << "picBar2"
             << "cmdBack"
             << "cmdNext"
             << "cmdNextM"
             << "cmdBackM"
             << "txtSong"
             << "txtChara"
             << "txtPart"
             << "cmdOpen"
             << "cmdSave"
             << "picKN0"
             << "picKN1"
             << "cmdHTML"
             << "picF0";

    QStringList walked;
    walked << focused()->objectName();
    // The focus is already on the first name, so one press fewer than there are names is needed.
    for (int i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        walked << focused()->objectName();
    }
    EXPECT_EQ(walked, expected);
}

// The window started from a folder that has every picture except 3.bmp.
class MissingPicture : public EditorWindow {
protected:
    // The folder is filled before the base class sets up the window, because the pictures are read
    // as the window is made. The capture encloses just that step, so it holds only what starting
    // up prints.
    void SetUp() override
    {
        const QDir built(QCoreApplication::applicationDirPath() + "/pic");
        for (const QString name : {"0.bmp", "1.bmp", "2.bmp", "4.bmp", "bar.bmp"})
            QFile::copy(built.filePath(name), QString::fromStdString((folder_ / name.toStdString()).string()));
        testing::internal::CaptureStderr();
        EditorWindow::SetUp();
        warnings_ = testing::internal::GetCapturedStderr();
    }
    // Gives the base class the prepared folder in place of the usual one. The member behind it is
    // already constructed when SetUp runs.
    QString pictureFolder() const override { return QString::fromStdString(folder_.path().string()); }

    TempDir folder_;
    std::string warnings_;
};

TEST_F(MissingPicture, StartsWithABuiltInTileAndOneWarningNamingTheFile)
{
    // Each warning ends its line, so one line break means one warning. The captured text is
    // printed if the count differs.
    EXPECT_EQ(std::count(warnings_.begin(), warnings_.end(), '\n'), 1) << warnings_;
    EXPECT_NE(warnings_.find((folder_ / "3.bmp").string()), std::string::npos) << warnings_;
    EXPECT_FALSE(form->pictures().picBase[3].isNull());
    EXPECT_EQ(form->pictures().picBase[3].size(), QSize(150, 15));

    type('3');  // the editor works on: the built-in tile shows
    EXPECT_EQ(row(0)->picture().cacheKey(), form->pictures().picBase[3].cacheKey());
}

// Of the six files only 0.bmp is good: 1.bmp and bar.bmp have the wrong size, 2.bmp is no picture,
// and 3.bmp and 4.bmp are absent, which makes five problems.
TEST(PagePictures, ReplacesEveryUnusableFileWithABuiltInPictureOfItsSize)
{
    TempDir folder;
    const QDir built(QCoreApplication::applicationDirPath() + "/pic");
    QFile::copy(built.filePath("0.bmp"), QString::fromStdString((folder / "0.bmp").string()));
    QImage(100, 15, QImage::Format_RGB32).save(QString::fromStdString((folder / "1.bmp").string()));  // wrong size
    writeBytes(folder / "2.bmp", "not a picture");
    QImage(150, 15, QImage::Format_RGB32).save(QString::fromStdString((folder / "bar.bmp").string()));  // a tile's size

    const LoadedPictures loaded = loadPagePictures(QString::fromStdString(folder.path().string()));

    // Asserted and not merely expected, because the lines below index the list up to 4.
    ASSERT_EQ(loaded.problems.size(), 5);
    const auto named = [&](int i, const char* name) { return loaded.problems[i].path.endsWith(QLatin1String(name)); };
    // An empty readError marks a file that was read but has the wrong size, and the size found is
    // then reported beside the one expected. A file that could not be read carries a reason
    // instead.
    EXPECT_TRUE(named(0, "1.bmp") && loaded.problems[0].readError.isEmpty());
    EXPECT_EQ(loaded.problems[0].size, QSize(100, 15));
    EXPECT_EQ(loaded.problems[0].expected, QSize(150, 15));
    EXPECT_TRUE(named(1, "2.bmp") && !loaded.problems[1].readError.isEmpty()) << "unreadable, with the reader's reason";
    EXPECT_TRUE(named(2, "3.bmp") && !loaded.problems[2].readError.isEmpty()) << "missing";
    EXPECT_TRUE(named(3, "4.bmp"));
    EXPECT_TRUE(named(4, "bar.bmp"));
    EXPECT_EQ(loaded.problems[4].expected, QSize(180, 6));
    // Whatever went wrong, every tile and the bar end up at their proper size, so drawing needs no
    // special case.
    for (const QPixmap& tile : loaded.pictures.picBase)
        EXPECT_EQ(tile.size(), QSize(150, 15));
    EXPECT_EQ(loaded.pictures.bar.size(), QSize(180, 6));
    // The good file must come through unchanged. QImage's comparison also looks at the format, so
    // the file's image is first converted to that of the loaded pixmap.
    EXPECT_EQ(loaded.pictures.picBase[0].toImage(),
              QImage(built.filePath("0.bmp")).convertToFormat(loaded.pictures.picBase[0].toImage().format()));
}

}  // namespace
}  // namespace quorl::test_support
