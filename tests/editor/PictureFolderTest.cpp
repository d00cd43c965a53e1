/*
 * Builds small folder trees under a temporary folder and checks which picture folder is returned
 * for a given executable folder. The one beside the executable wins; otherwise, except on Windows,
 * the shared one is taken; with neither, the path beside the executable comes back although no
 * such folder exists.
 */
#include "PictureFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/TempDir.h"

namespace quorl::test_support {
namespace {

class PictureFolderOf : public testing::Test {
protected:
    QString make(const char* folder)
    {
        const auto path = dir / folder;
        std::filesystem::create_directories(path);
        // The tests compare paths as strings, so both sides need the same separators and no
        // redundant parts.
        return QDir::cleanPath(QString::fromStdString(utf8(path)));
    }
    TempDir dir;
};

TEST_F(PictureFolderOf, APicFolderBesideTheExecutableComesFirst)
{
    const QString bin = make("usr/bin");
    const QString beside = make("usr/bin/pic");
    make("usr/share/quorltohtml/pic");

    EXPECT_EQ(pictureFolder(bin), beside);
}

#ifndef _WIN32
// Installed on Linux, the pictures are shared data; on Windows they stand beside the programs.
TEST_F(PictureFolderOf, AnInstalledEditorFindsTheSharedFolder)
{
    const QString bin = make("usr/bin");
    const QString installed = make("usr/share/quorltohtml/pic");

    EXPECT_EQ(pictureFolder(bin), installed);
}
#endif

TEST_F(PictureFolderOf, WithoutEitherItNamesTheFolderBesideTheExecutable)
{
    const QString bin = make("usr/bin");

    EXPECT_EQ(pictureFolder(bin), bin + "/pic");
}

}  // namespace
}  // namespace quorl::test_support
