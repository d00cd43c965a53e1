#include "PictureFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/TempDir.h"

namespace quorl::testing {
namespace {

class PictureFolderOf : public ::testing::Test {
protected:
    QString make(const char* folder)
    {
        const auto path = dir / folder;
        std::filesystem::create_directories(path);
        return QDir::cleanPath(QString::fromStdString(path.string()));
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

TEST_F(PictureFolderOf, AnInstalledEditorFindsTheSharedFolder)
{
    const QString bin = make("usr/bin");
    const QString installed = make("usr/share/quorltohtml/pic");

    EXPECT_EQ(pictureFolder(bin), installed);
}

TEST_F(PictureFolderOf, WithoutEitherItNamesTheFolderBesideTheExecutable)
{
    const QString bin = make("usr/bin");

    EXPECT_EQ(pictureFolder(bin), bin + "/pic");
}

}  // namespace
}  // namespace quorl::testing
