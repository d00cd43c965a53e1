#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include "EditorFixture.h"

namespace quorl::test_support {
namespace {

using FocusProtocol = EditorWindow;

TEST_F(FocusProtocol, TypingIntoATextBoxEditsOnlyTheText)
{
    textBox("txtSong")->setFocus();
    EXPECT_FALSE(form->keyPreview());

    type('1');
    type('z');
    press(Qt::Key_Down);

    EXPECT_EQ(textBox("txtSong")->text(), "1z");
    EXPECT_EQ(chart().NoteGrid, StepGrid{});
    EXPECT_EQ(chart().CursorRow, 0);
}

TEST_F(FocusProtocol, TabbingThroughTextBoxesAndButtonsKeepsKeyPreviewOff)
{
    textBox("txtPart")->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), button("cmdOpen"));
    EXPECT_FALSE(form->keyPreview());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), button("cmdSave"));
    EXPECT_FALSE(form->keyPreview());

    type('1');
    EXPECT_EQ(chart().NoteGrid, StepGrid{});

    press(Qt::Key_Tab);  // on to the first marker, an image box
    EXPECT_EQ(focused(), marker(0));
    EXPECT_TRUE(form->keyPreview());
}

TEST_F(FocusProtocol, TabOntoAButtonHoldsTheFocusThere)
{
    control("picBar2")->setFocus();
    press(Qt::Key_Tab);

    EXPECT_EQ(focused(), button("cmdBack"));
    EXPECT_FALSE(form->keyPreview());
}

// Tab once around the window: every image box of the page is a stop, and the documents that
// tell a screen reader's user how many there are say that number.
TEST_F(FocusProtocol, TabVisitsAsManyPageStopsAsTheDocumentsSay)
{
    button("cmdOpen")->setFocus();
    int pageStops = 0;
    int stops = 0;
    do {
        press(Qt::Key_Tab);
        pageStops += qobject_cast<ImageBox*>(focused()) != nullptr;
        ASSERT_LT(++stops, 100) << "Tab never came back to Open";
    } while (focused() != button("cmdOpen"));
    EXPECT_EQ(pageStops, 32 + 3 + 2) << "the rows, the bars and the markers";

#ifndef _WIN32  // the sources' paths are the build machine's
    const struct {
        const char* file;
        const char* sentence;
    } documents[] = {
        {"/../README.md", R"(the page's (\d+) stops)"},
        {"/../README.md", R"(譜面表示の (\d+) か所)"},
        {"/../packaging/man/quorltohtml.1.in", R"(the page's (\d+) stops)"},
        {"/../packaging/man/ja/quorltohtml.1.in", R"(譜面表示の (\d+) か所)"},
    };
    for (const auto& document : documents) {
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR) + document.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.file;
        const QString text = QString::fromUtf8(file.readAll()).simplified();
        const QRegularExpressionMatch said = QRegularExpression(QString::fromUtf8(document.sentence)).match(text);
        ASSERT_TRUE(said.hasMatch()) << document.file << " no longer says " << document.sentence;
        EXPECT_EQ(said.captured(1).toInt(), pageStops) << document.file;
    }
#endif
}

class AfterASmallButton : public EditorWindow, public testing::WithParamInterface<const char*> {};

TEST_P(AfterASmallButton, TheNextStepKeyEditsTheChart)
{
    textBox("txtChara")->setFocus();
    click(button(GetParam()));

    EXPECT_EQ(focused(), row(0));
    EXPECT_TRUE(form->keyPreview());
    const int rowBefore = chart().CursorRow;
    type('v');
    EXPECT_EQ(chart().pageRowStep(rowBefore), 4);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AfterASmallButton, testing::Values("cmdBack", "cmdNext", "cmdBackM", "cmdNextM"),
                         [](const auto& info) { return std::string(info.param); });

class OnAnImageBox : public EditorWindow, public testing::WithParamInterface<const char*> {};

TEST_P(OnAnImageBox, KeysEditTheChart)
{
    textBox("txtSong")->setFocus();
    control(GetParam())->setFocus();
    ASSERT_EQ(focused(), control(GetParam()));

    type('x');
    press(Qt::Key_Down);

    EXPECT_EQ(chart().NoteGrid.at(0, 0), 2);
    EXPECT_EQ(chart().CursorRow, 2);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OnAnImageBox, testing::Values("picBar1", "picKN0", "picKN1", "picF20"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FocusProtocol, AClickOnARowFromATextBoxTurnsKeyPreviewOnAgain)
{
    textBox("txtSong")->setFocus();
    ASSERT_FALSE(form->keyPreview());

    QTest::mouseClick(row(5), Qt::LeftButton, Qt::NoModifier, QPoint(20, 7));

    EXPECT_EQ(focused(), row(5));
    EXPECT_TRUE(form->keyPreview());
    EXPECT_EQ(chart().NoteGrid.at(0, 5), 1);
}

TEST_F(FocusProtocol, KeyPressesAreNotSwallowedByThePreview)
{
    // With the preview on, Tab still moves the focus: the focused control sees the key too.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), control("picBar0"));
}

struct AccessKeyCase {
    Qt::Key key;
    const char* button;
    friend void PrintTo(const AccessKeyCase& c, std::ostream* os) { *os << c.button; }
};

class AccessKey : public EditorWindow, public testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKey, AltAndTheUnderlinedLetterPressTheButton)
{
    QSignalSpy clicks(button(GetParam().button), &QPushButton::clicked);

    press(GetParam().key, Qt::AltModifier);

    // The access key animates the click, so the signal comes a moment later.
    ASSERT_TRUE(clicks.count() > 0 || clicks.wait(2000)) << "the button was not clicked";
    EXPECT_EQ(clicks.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AccessKey,
                         testing::Values(AccessKeyCase{Qt::Key_O, "cmdOpen"}, AccessKeyCase{Qt::Key_S, "cmdSave"},
                                         AccessKeyCase{Qt::Key_H, "cmdHTML"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(FocusProtocol, APastedLineEndIsTakenOutOfATextBox)
{
    QLineEdit* box = textBox("txtPart");
    box->setFocus();
    type('a');
    QApplication::clipboard()->setText("b\r\nc\nd");
    box->paste();
    type('e');

    EXPECT_EQ(box->text(), "abcde");
}

// Closing the program destroys a window that is shown, with the focus wherever the user
// left it. The focus leaves the text box while the window is being destroyed; nothing of the
// window may be used then (the sanitizer build catches it if it is).
TEST(WindowLifetime, EndsCleanlyWhileShownWithTheFocusInATextBox)
{
    ScriptedDialogs dialogs;
    auto form = std::make_unique<Form1>(dialogs, QCoreApplication::applicationDirPath() + "/pic");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* song = findControl<QLineEdit>(*form, "txtSong");
    song->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == song; }, 2000));
    ASSERT_FALSE(form->keyPreview());

    form.reset();

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

}  // namespace
}  // namespace quorl::test_support
