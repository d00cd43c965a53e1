// A long seeded run of random keys, clicks, buttons and focus moves, with the window's rules
// checked after every event. QUORL_SOAK_EVENTS sets the length (100,000 by default).
#include <gtest/gtest.h>

#include <QMouseEvent>

#include <chrono>
#include <deque>
#include <random>

#include "EditorFixture.h"
#include "chart/PageLayout.h"
#include "support/TempDir.h"

namespace quorl::test_support {
namespace {

// An unset variable, text that is no number, zero and negative values all give the default length.
int soakEvents()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("QUORL_SOAK_EVENTS", &ok);
    return ok && events > 0 ? events : 100000;
}

// The window under random input, with the check that runs after each event and a maker of unusual
// chart files.
class Soak : public EditorWindow {
protected:
    // What breaks a rule of the window, or an empty text.
    std::string brokenRule() const
    {
        // Returns the first rule found broken. The cursor's range comes first because its row is
        // used further down to compute where the markers belong.
        const Chart& c = chart();
        if (c.CursorRow < 0 || c.CursorRow >= kPageRows)
            return "CursorRow " + std::to_string(c.CursorRow);
        // A page shows two measures, 32 rows of 16 steps each, so its first measure is an even
        // number from 0 to kLastPageStart.
        if (c.NowMeasure < 0 || c.NowMeasure > kLastPageStart || c.NowMeasure % 2 != 0)
            return "NowMeasure " + std::to_string(c.NowMeasure);
        // The labels count from one: NowMeasure 0 reads "1" and MaxMeasure 2 reads "3".
        if (label("lblNow") != QString::number(c.NowMeasure + 1))
            return "lblNow " + label("lblNow").toStdString() + " for NowMeasure " + std::to_string(c.NowMeasure);
        if (label("lblMax") != QString::number(c.MaxMeasure + 1))
            return "lblMax " + label("lblMax").toStdString() + " for MaxMeasure " + std::to_string(c.MaxMeasure);
        for (int r = 0; r < kPageRows; ++r) {
            // Equal cache keys mean the row holds the very pixmap of its step's tile, so no pixels
            // need comparing, which matters with 32 rows after every event.
            if (row(r)->picture().cacheKey() != form->pictures().tileOf(c.pageRowStep(r)).cacheKey())
                return "row " + std::to_string(r) + " does not show the tile of its step";
        }
        for (int m = 0; m < 2; ++m) {
            if (marker(m)->y() != quorl::layout::rowTop(c.CursorRow))
                return "marker " + std::to_string(m) + " is not beside the cursor row";
        }
        // Key preview must be on exactly while a picture box has the focus. With it on in a text
        // box, the form would see keys meant for the text.
        const bool onImageBox = qobject_cast<ImageBox*>(QApplication::focusWidget()) != nullptr;
        if (form->keyPreview() != onImageBox)
            return std::string("key preview is ") + (form->keyPreview() ? "on" : "off") + " with the focus on " +
                   (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        return {};
    }

    // A chart file with counts and steps the keys and buttons cannot make.
    std::string randomChartFile(std::mt19937& random)
    {
        // The range is that of a signed 16-bit number without its top value, so the count plus one
        // that lblMax shows still fits: 32766 gives 32767. Negative counts are included.
        std::uniform_int_distribution<int> count(-32768, 32766);
        std::uniform_int_distribution<int> lines(0, kMeasureCount);
        std::uniform_int_distribution<int> digit(0, 9);
        // About half the counts are divided by 100, which brings them into -327 to 327; the others
        // keep the whole range.
        std::string file = "song\r\nchara\r\npart\r\n " + std::to_string(count(random) / (random() % 2 ? 1 : 100)) + " \r\n";
        // The number of lines is drawn without regard to the count written above, so a file may
        // hold more or fewer measures than it claims.
        for (int line = lines(random); line > 0; --line) {
            for (int step = 0; step < kStepsPerMeasure; ++step)
                file += static_cast<char>('0' + (random() % 3 ? digit(random) % 5 : digit(random)));
            file += "\r\n";
        }
        return file;
    }

    TempDir dir;
};

TEST_F(Soak, KeepsEveryRuleThroughRandomEvents)
{
    const int events = soakEvents();
    // A fixed seed, so a failing run can be repeated with the same build and the same number of
    // events.
    std::mt19937 random(20261212);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto pick = [&](const auto& items) { return items[random() % items.size()]; };

    // Keys that edit the chart or move the cursor and page; the list after it holds keys outside
    // this table.
    const std::vector<Qt::Key> tableKeys = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3,    Qt::Key_4,     Qt::Key_B,  Qt::Key_Z,
                                            Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const std::vector<Qt::Key> otherKeys = {Qt::Key_5,       Qt::Key_9,      Qt::Key_A,     Qt::Key_Q,         Qt::Key_Tab,
                                            Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,    Qt::Key_PageDown,
                                            Qt::Key_Home,    Qt::Key_Delete, Qt::Key_F1,    Qt::Key_Backspace, Qt::Key_Exclam,
                                            Qt::Key_O,       Qt::Key_S,      Qt::Key_H};
    const std::vector<Qt::MouseButton> buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
    const std::vector<const char*> smallButtons = {"cmdBack", "cmdNext", "cmdBackM", "cmdNextM"};
    const std::vector<const char*> textBoxes = {"txtSong", "txtChara", "txtPart"};

    std::deque<std::string> recent;  // the last events, to tell how a broken rule came about
    int furthestPage = 0;
    int longestChart = 0;
    bool backFromTheEnd = false;  // paged back to the first page after reaching the grid's end
    const auto start = std::chrono::steady_clock::now();
    for (int event = 0; event < events; ++event) {
        std::string what;
        // Stretches that lean forward or back, so that the run reaches the ends of the grid
        // and of the counters, not only the pages near the start.
        const int phase = (event / 1500) % 3;
        // Each stretch lasts 1500 events: event 0 starts an even mix, 1500 one that leans forward,
        // 3000 one that leans back, and 4500 the even mix again.
        const int kind = static_cast<int>(random() % 100);
        // In a leaning stretch about 45 of 100 events page or count in its direction, and the rest
        // fall through to the usual mix: 55 keys, 25 row clicks, 10 small buttons, 7 text boxes, 2
        // bars or markers and 1 file.
        if (phase > 0 && chance(45)) {
            const bool forward = phase == 1;
            if (chance(60)) {
                press(forward ? Qt::Key_Right : Qt::Key_Left);
                what = forward ? "key Right" : "key Left";
            } else {
                const char* name = forward ? (chance(50) ? "cmdNext" : "cmdNextM") : (chance(50) ? "cmdBack" : "cmdBackM");
                click(button(name));
                what = std::string("button ") + name;
            }
        } else if (kind < 55) {
            const Qt::Key key = chance(75) ? pick(tableKeys) : pick(otherKeys);
            Qt::KeyboardModifiers modifiers;
            if (chance(10))
                modifiers |= Qt::ShiftModifier;
            if (chance(8))
                modifiers |= Qt::ControlModifier;
            if (chance(5))
                modifiers |= Qt::AltModifier;
            if (key >= Qt::Key_0 && key <= Qt::Key_9 && chance(30))
                modifiers |= Qt::KeypadModifier;
            press(key, modifiers);
            what = "key " + QKeySequence(key | modifiers).toString().toStdString();
        } else if (kind < 80) {
            const int r = static_cast<int>(random() % kPageRows);
            const Qt::MouseButton button = pick(buttons);
            // A row is 150 wide, so -2 to 152 also gives points just outside both edges, while y
            // stays within its 15 pixels.
            const QPointF at(std::uniform_real_distribution<double>(-2, 152)(random), random() % 15);
            // Sent straight to the row, since Qt would deliver a click beyond the edge to another
            // widget. The release names its button but lists none as still held.
            QMouseEvent down(QEvent::MouseButtonPress, at, row(r)->mapToGlobal(at), button, button, Qt::NoModifier);
            QCoreApplication::sendEvent(row(r), &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, row(r)->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(row(r), &up);
            what = "click " + std::to_string(button) + " on row " + std::to_string(r) + " at " + std::to_string(at.x());
        } else if (kind < 90) {
            const char* name = pick(smallButtons);
            click(button(name));
            what = std::string("button ") + name;
        } else if (kind < 97) {
            // Moves the focus off the picture boxes, so that later keys meet the window with key
            // preview off.
            const char* name = pick(textBoxes);
            QTest::mouseClick(textBox(name), Qt::LeftButton);
            what = std::string("into ") + name;
        } else if (kind < 99) {
            QTest::mouseClick(chance(50) ? control("picBar1") : static_cast<QWidget*>(marker(random() % 2)), Qt::LeftButton);
            what = "onto a bar or marker";
        } else {
            const auto file = dir / "soak.txt";
            writeBytes(file, randomChartFile(random));
            // The answer must be queued before the click: with an empty queue the scripted dialog
            // cancels and no file is opened.
            dialogs.answer(QString::fromStdString(file.string()));
            click(button("cmdOpen"));
            what = "open a chart of " + std::to_string(chart().MaxMeasure) + " measures";
        }
        // Lets posted events arrive first, so the rules are checked on a window that has settled.
        QApplication::processEvents();

        // Compares the descriptions written above, so rewording those strings would stop this from
        // noticing a page turned back.
        const bool pagedBack = what == "key Left" || what == "button cmdBack";
        // furthestPage still holds the value from earlier events here, so the end must have been
        // reached before the event that returns to the first page.
        backFromTheEnd = backFromTheEnd || (furthestPage == kLastPageStart && pagedBack && chart().NowMeasure == 0);
        furthestPage = std::max<int>(furthestPage, chart().NowMeasure);
        longestChart = std::max<int>(longestChart, chart().MaxMeasure);
        recent.push_back(what);
        if (recent.size() > 12)
            recent.pop_front();
        // The first broken rule ends the run, with up to twelve recent events listed, the last
        // being the one that broke it.
        if (const std::string broken = brokenRule(); !broken.empty()) {
            std::string history;
            for (const std::string& e : recent)
                history += "\n  " + e;
            FAIL() << "after event " << event << ": " << broken << "; the last events:" << history;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d events in %.1f s; the page reached measure %d, the chart %d measures\n", events, seconds, furthestPage,
                longestChart);
    // Even the odd chart files must open without an error box.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    // These two guard the test itself: a run that stayed near the start would keep the rules
    // without trying the ends. A very short length can fail here with no rule broken.
    EXPECT_EQ(furthestPage, kLastPageStart) << "the run never reached the last page of the grid";
    EXPECT_TRUE(backFromTheEnd) << "the run never paged back from the end of the grid to the first page";
}

}  // namespace
}  // namespace quorl::test_support
