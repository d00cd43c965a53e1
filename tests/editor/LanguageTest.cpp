// The window in the user's language: its messages and Qt's own texts follow the locale, its
// captions stay as they are.
#include <gtest/gtest.h>

#include <QMenu>

#include "EditorFixture.h"
#include "InstalledLanguage.h"
#include "support/TempDir.h"

namespace quorl::test_support {
namespace {

// `name` becomes the suffix of the test's name, so it must be unique and hold only letters and
// digits.
struct LanguageCase {
    const char* name;
    QStringList languages;  // as the locale gives them, first preferred
    bool japanese;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class WindowLanguage : public EditorWindow, public testing::WithParamInterface<LanguageCase> {
protected:
    // A virtual call from the base fixture's constructor would not reach this override, and
    // `language` does not exist yet at that point. The words can therefore be asked for only once
    // the whole fixture is constructed.
    messages::Words words() const override { return messages::Words(messages::Register::Window, language.language()); }
    QString path(const char* name) const { return QString::fromStdString(utf8(dir / name)); }

    // gtest sets the parameter before it constructs the fixture, so GetParam() already works in an
    // initialiser. Destroying this member takes Qt's translators out again before the next test.
    const InstalledLanguage language{GetParam().languages};
    TempDir dir;
};

TEST_P(WindowLanguage, SaysWhyOpenAndSaveFailedInTheUsersLanguage)
{
    EXPECT_EQ(language.language(), GetParam().japanese ? "ja" : "en");
    // Qt's built-in texts are English already, so only Japanese needs a catalogue.
    EXPECT_EQ(language.qtTranslations(), GetParam().japanese ? 1 : 0) << "Qt's own catalogue";
    // The sixth line is the one to be refused: it has 12 digits where the fifth has the full 16.
    writeBytes(dir / "bad.txt", "s\r\nc\r\np\r\n 2 \r\n1000000000000000\r\n100000000000\r\n");
    // The title is set before the failing open, and the save error still names its U+1F3B5, so a
    // refused chart must leave the typed title in place.
    textBox("txtSong")->setText("🎵 髙橋");

    // The answer has to be ready before the click, because the click runs the whole open, dialog
    // included.
    dialogs.answer(path("bad.txt"));
    click(button("cmdOpen"));
    dialogs.answer(path("song.txt"));
    click(button("cmdSave"));

    // An ASSERT, so that the test stops here rather than index past the end of the list.
    ASSERT_EQ(dialogs.errors.size(), 2);
    if (GetParam().japanese) {
        EXPECT_EQ(dialogs.errors[0], "譜面「" + path("bad.txt") +
                                         "」を開けませんでした。\n\n6 行目: 小節の行には数字が 16 桁必要ですが、この行は 12 桁です。");
        EXPECT_EQ(
            dialogs.errors[1],
            "譜面を「" + path("song.txt") +
                "」に保存できませんでした。\n\n曲名に文字 U+1F3B5「🎵」があります。この文字は Shift_JIS の譜面ファイルに保存できないため、"
                "別の文字に置き換えてから保存してください。");
    } else {
        EXPECT_EQ(dialogs.errors[0],
                  "Cannot open the chart " + path("bad.txt") + "\n\nLine 6: a measure line needs 16 digits, this one has 12");
        EXPECT_EQ(dialogs.errors[1], "Cannot save the chart to " + path("song.txt") +
                                         "\n\nthe song title holds the character U+1F3B5 \"🎵\", which a Shift_JIS chart file cannot hold");
    }
}

TEST_P(WindowLanguage, GivesQtsOwnTextsInTheUsersLanguageAndKeepsTheCaptions)
{
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(textBox("txtChara")->createStandardContextMenu());

    // Only the start is compared, since Qt may append a mnemonic or a shortcut to the text.
    EXPECT_EQ(menu->actions().constFirst()->text().startsWith(GetParam().japanese ? "元に戻す" : "&Undo"), true)
        << menu->actions().constFirst()->text().toStdString();
    EXPECT_EQ(form->windowTitle(), "QuorltoHTML 譜面入力簡易エディタ");
    EXPECT_EQ(control<QLabel>("Label1_3")->text(), "Charactor:");
    EXPECT_EQ(button("cmdOpen")->text(), "&Open");
    EXPECT_EQ(button("cmdHTML")->text(), "&HTML");
}

// The first language with a catalogue wins: French is passed over for the Japanese after it, while
// English ahead of Japanese stays English. With no match at all, as for "C" or French alone, the
// window speaks English.
INSTANTIATE_TEST_SUITE_P(Locales, WindowLanguage,
                         testing::Values(LanguageCase{"Japanese", {"ja-JP"}, true},
                                         LanguageCase{"JapaneseAfterALanguageWithoutCatalogue", {"fr-FR", "ja"}, true},
                                         LanguageCase{"C", {"C"}, false}, LanguageCase{"French", {"fr-FR", "fr"}, false},
                                         LanguageCase{"EnglishBeforeJapanese", {"en-GB", "ja-JP"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorl::test_support
