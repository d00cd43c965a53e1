// Drives Qt's own file dialog offscreen, as a user would: type a name, press Return.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include "EditorFixture.h"
#include "InstalledLanguage.h"
#include "QtPlatformDialogs.h"
#include "chart/ChartText.h"
#include "html/HtmlPage.h"
#include "support/TempDir.h"

namespace quorl::test_support {
namespace {

class RealFileDialog : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>(dialogs, QCoreApplication::applicationDirPath() + "/pic");
        form->show();
        form->activateWindow();
        // Typed keys and the focus depend on an active window. A failed assertion here keeps the
        // test body from running, but TearDown still closes the form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form->close();
        form.reset();
    }

    struct SeenDialog {
        QStringList filterDescriptions;
        QStringList appliedPatterns;
        QString startName;
        QString title;
    };

    // Clicks `button`; when its file dialog shows, types `name` into it and presses Return.
    SeenDialog clickAndChoose(const char* button, const QString& name)
    {
        // Filled in by the timer's lambda while the dialog is open and returned once it has
        // closed.
        SeenDialog seen;
        bool answered = false;
        // Looks for the dialog until it has answered it; the timer dies with this call, so
        // nothing fires after it returns, whether a dialog came or not.
        QTimer poll;
        poll.setInterval(20);
        // The click below does not return until the modal dialog closes, so the answer has to come
        // from inside the dialog's own event loop. A timer keeps firing there; code placed after
        // the click would run too late.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the dialog is touched, so that events handled during the key press
            // cannot start a second answer.
            poll.stop();
            seen.title = dialog->windowTitle();
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; types && i < types->count(); ++i)
                seen.filterDescriptions << types->itemText(i);
            // These are the patterns the dialog really filters by, read apart from the
            // descriptions the user sees in the combo box.
            if (auto* model = dialog->findChild<QFileSystemModel*>())
                seen.appliedPatterns = model->nameFilters();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            // Without the name field nothing can be typed. Rejecting ends the dialog so that the
            // click returns, and `answered` stays false, which fails the test instead of leaving
            // it hanging.
            if (!edit) {
                dialog->reject();
                return;
            }
            // Read before the name is replaced, since it is what the window proposed.
            seen.startName = edit->text();
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
            answered = true;
        });
        poll.start();
        QTest::mouseClick(findControl<QPushButton>(*form, button), Qt::LeftButton);
        EXPECT_TRUE(answered) << "no file dialog was shown";
        return seen;
    }

    // After a dialog the window is active again.
    void expectWindowActive() const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 2000)) << "the window is not active";
    }

    void type(const char* keys)
    {
        // Sent to the window and not to a widget, so each key takes the route of a real one
        // through the focus and the form's key handling.
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(form->windowHandle(), *k);
    }

    QtPlatformDialogs dialogs;
    std::unique_ptr<Form1> form;
    TempDir dir;
};

TEST_F(RealFileDialog, SavesOpensAndExportsAChartTypedIntoTheWindow)
{
    type("zxcvzxcv00001234");
    findControl<QLineEdit>(*form, "txtSong")->setText("テスト曲");
    QTest::keyClick(form->windowHandle(), Qt::Key_Right);
    type("vv");
    // A copy: the form's own chart is changed below, and the copy is what the reopened file is
    // measured against.
    const Chart typed = form->chart();
    const QString chartPath = QString::fromStdString(utf8(dir / "typed.txt"));

    const SeenDialog save = clickAndChoose("cmdSave", chartPath);
    EXPECT_EQ(save.filterDescriptions, (QStringList{"テキストファイル(*.txt)", "すべてのファイル(*.*)"}));
    EXPECT_EQ(save.appliedPatterns, QStringList{"*.txt"});
    EXPECT_EQ(save.startName, "");
    ASSERT_TRUE(std::filesystem::exists(dir / "typed.txt"));

    expectWindowActive();
    // Both the grid and the song are changed before the file is opened. Otherwise the comparisons
    // after opening would pass even if opening did nothing.
    type("1111");
    findControl<QLineEdit>(*form, "txtSong")->setText("changed");
    ASSERT_NE(form->chart().NoteGrid, typed.NoteGrid);

    clickAndChoose("cmdOpen", chartPath);
    EXPECT_EQ(form->chart().NoteGrid, typed.NoteGrid);
    EXPECT_EQ(form->chart().MaxMeasure, typed.MaxMeasure);
    EXPECT_EQ(findControl<QLineEdit>(*form, "txtSong")->text(), "テスト曲");

    const QString pagePath = QString::fromStdString(utf8(dir / "typed.html"));
    const SeenDialog html = clickAndChoose("cmdHTML", pagePath);
    EXPECT_EQ(html.filterDescriptions, (QStringList{"HTMLファイル(*.html;*.html)", "すべてのファイル(*.*)"}));
    EXPECT_EQ(html.appliedPatterns, (QStringList{"*.html", "*.htm"}));
    // The exported file must equal, byte for byte, what the renderer makes of the chart and the
    // three texts, of which only the song was filled in.
    EXPECT_EQ(readBytes(dir / "typed.html"), renderHtmlPage(form->chart(), {"テスト曲", "", ""}));

    const SeenDialog nextSave = clickAndChoose("cmdSave", chartPath);
    // The first Save began with an empty name; by now the export has left its own name behind, and
    // the Save dialog picks it up.
    EXPECT_EQ(nextSave.startName, "typed.html") << "the Save dialog opens with the page's name";
    expectWindowActive();
    EXPECT_TRUE(form->keyPreview());
}

// Qt's own dialog in the user's language, from Qt's catalogue.
TEST_F(RealFileDialog, SpeaksJapaneseUnderAJapaneseLocale)
{
    // Set up before either dialog is opened, because the titles are read from dialogs created
    // afterwards.
    const InstalledLanguage japanese({"ja-JP"});
    // A very small chart file: three empty text lines, the measure count 2 and no lines of steps.
    writeBytes(dir / "song.txt", "\r\n\r\n\r\n 2 \r\n");

    const SeenDialog open = clickAndChoose("cmdOpen", QString::fromStdString(utf8(dir / "song.txt")));
    const SeenDialog save = clickAndChoose("cmdSave", QString::fromStdString(utf8(dir / "song.txt")));

    EXPECT_EQ(open.title, "開く");
    EXPECT_EQ(save.title, "名前を付けて保存");
    EXPECT_EQ(open.filterDescriptions, (QStringList{"テキストファイル(*.txt)", "すべてのファイル(*.*)"}))
        << "the filters are the program's own";
}

}  // namespace
}  // namespace quorl::test_support
