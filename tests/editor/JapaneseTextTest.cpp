// Japanese as the window draws it: every character of the title and of charts' texts has a
// glyph in the fonts the system gives Qt, none is drawn as the empty box of a missing glyph.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QTextLayout>

#include "EditorFixture.h"

namespace quorl::test_support {
namespace {

// Whether `character`, laid out in `font` as Qt lays out a label, comes out as glyph 0, the
// box of a missing glyph (the font system falls back through every font it has first).
bool isMissing(const QString& character, const QFont& font)
{
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return true;
        }
    }
    return false;
}

// The characters of `text` that `font` draws as boxes.
QString missingGlyphs(const QString& text, const QFont& font)
{
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!character.trimmed().isEmpty() && isMissing(character, font))
            missing += character;
    }
    return missing;
}

using JapaneseText = EditorWindow;

TEST_F(JapaneseText, ShowsAsGlyphsNotBoxes)
{
    const QString texts[] = {form->windowTitle(), "髙橋の曲", "ｷｬﾗ ﾊﾟｰﾄ", "恋のステップ ①Ⅲ㈱ ～☆♪", "テキストファイル(*.txt)"};
    textBox("txtSong")->setText(texts[1]);
    textBox("txtChara")->setText(texts[2]);
    textBox("txtPart")->setText(texts[3]);

    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(missingGlyphs(text, textBox("txtSong")->font()).toStdString(), "");
        EXPECT_EQ(missingGlyphs(text, QApplication::font()).toStdString(), "");
    }
    // Something to look at: the window as the user sees it.
    form->grab().save(QString::fromStdString(testing::TempDir()) + "/japanese-texts.png");
}

TEST(MissingGlyphs, AreFoundWhereThereAreSome)
{
    // A character of a private use plane, which no font the tests install has.
    EXPECT_EQ(missingGlyphs(QString::fromUcs4(U"a\U0010FFFD"), QFont()), QString::fromUcs4(U"\U0010FFFD"));
}

}  // namespace
}  // namespace quorl::test_support
