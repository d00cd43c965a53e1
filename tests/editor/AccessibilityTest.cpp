// The window as a screen reader reads it, through Qt's accessibility in this process: the page
// as a list of its 32 rows, the cursor row holding the accessible focus, the controls named by
// their captions and by what they do, what each command changed said once before the focus
// follows the cursor, and Tab along the page's stops, in English and in Japanese.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "EditorFixture.h"
#include "PageAccessibility.h"
#include "QtPlatformDialogs.h"
#include "RecordedAccessibility.h"
#include "StatusAnnouncer.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace quorl::test_support {
namespace {

using Event = RecordedAccessibility::Event;

// What the system's own channel to screen readers was told (UI Automation's notifications on
// Windows), from which window.
struct SystemHeard {
    QWindow* window;
    QString text;
    bool operator==(const SystemHeard&) const = default;
    friend void PrintTo(const SystemHeard& heard, std::ostream* os)
    {
        *os << '"' << heard.text.toStdString() << '"' << (heard.window ? "" : " from no window");
    }
};

class RecordedSystemAnnouncer : public SystemAnnouncer {
public:
    explicit RecordedSystemAnnouncer(std::vector<SystemHeard>& heard) : heard_(heard) {}
    void announce(QWindow* window, const QString& text) override { heard_.push_back({window, text}); }

private:
    std::vector<SystemHeard>& heard_;
};

class Accessibility : public EditorWindow {
public:
    void SetUp() override
    {
        EditorWindow::SetUp();
        form->findChild<StatusAnnouncer*>()->setSystemAnnouncer(std::make_unique<RecordedSystemAnnouncer>(systemHeard));
        settle();
        forget();
    }

    // Forgets what assistive technology heard so far.
    void forget()
    {
        recorded.take();
        systemHeard.clear();
    }

    // Runs what the window left for later: its news to assistive technology comes after Qt's.
    static void settle() { QCoreApplication::processEvents(); }

    // Lets the window finish telling what came before and forgets it, so that a case hears its
    // own command alone.
    void forgetWhatWasSaid()
    {
        settle();
        forget();
    }

    void startFrom(int nowMeasure, int maxMeasure, int cursorRow)
    {
        setState(nowMeasure, maxMeasure, cursorRow);
        forgetWhatWasSaid();
    }

    QAccessibleInterface* page() const { return QAccessible::queryAccessibleInterface(form->findChild<PageAccessibility*>()); }
    QString rowName(int row) const { return page()->child(row)->text(QAccessible::Name); }
    QAccessibleInterface* accessible(const char* name) const { return QAccessible::queryAccessibleInterface(control(name)); }

    // What the window announced among `events`, or nothing.
    static QString announced(const std::vector<Event>& events)
    {
        QString said;
        for (const Event& event : events)
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                said = event.name;
        return said;
    }
    // The rows that took the accessible focus among `events`, by name.
    static QStringList focusedRows(const std::vector<Event>& events)
    {
        QStringList rows;
        for (const Event& event : events)
            if (event.type == QAccessible::Focus && event.role == QAccessible::ListItem)
                rows << event.name;
        return rows;
    }
    int focusedRow() const
    {
        QAccessibleInterface* focus = page()->focusChild();
        return focus ? page()->indexOfChild(focus) : -1;
    }

    using EditorWindow::button;
    using EditorWindow::click;
    using EditorWindow::form;
    using EditorWindow::press;
    using EditorWindow::row;
    using EditorWindow::setState;
    using EditorWindow::type;

    RecordedAccessibility recorded;
    std::vector<SystemHeard> systemHeard;
};

TEST_F(Accessibility, ThePageIsAListOfItsRowsByPlaceAndStep)
{
    QAccessibleInterface* list = page();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "chart");
    ASSERT_EQ(list->childCount(), 32);
    for (int row = 0; row < 32; ++row) {
        QAccessibleInterface* item = list->child(row);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), row);
        EXPECT_EQ(item->rect(), QRect(this->row(row)->mapToGlobal(QPoint(0, 0)), this->row(row)->size()));
    }
    EXPECT_EQ(rowName(0), "step 1 of measure 1: empty");
    EXPECT_EQ(rowName(15), "step 16 of measure 1: empty");
    EXPECT_EQ(rowName(16), "step 1 of measure 2: empty");
    const QPoint middleOfRow20 = this->row(20)->mapToGlobal(QPoint(75, 7));
    EXPECT_EQ(list->childAt(middleOfRow20.x(), middleOfRow20.y()), list->child(20));
}

// The client area lists the page, the captions, text boxes, counters and buttons, and the
// status; the image boxes, which only hold the keyboard focus for the page, are not among them.
TEST_F(Accessibility, TheWindowListsThePageAndTheControlsButNotTheImageBoxes)
{
    QAccessibleInterface* client = accessible("clientArea");
    int images = 0;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(client->indexOfChild(child), i);
        images += qobject_cast<ImageBox*>(child->object()) != nullptr;
    }
    EXPECT_EQ(images, 0);
    EXPECT_EQ(client->child(0), page());
    EXPECT_EQ(client->child(client->childCount() - 1)->role(), QAccessible::StatusBar);
    EXPECT_EQ(client->childCount(), 1 + 5 + 3 + 2 + 7 + 1);
    QAccessibleInterface* bar = accessible("picBar1");
    EXPECT_TRUE(bar->state().invisible);
    EXPECT_EQ(client->indexOfChild(bar), -1);
}

TEST_F(Accessibility, NamesTheControlsByTheirCaptionsAndTheSmallButtonsByWhatTheyDo)
{
    EXPECT_EQ(accessible("txtSong")->text(QAccessible::Name), "Song:");
    EXPECT_EQ(accessible("txtChara")->text(QAccessible::Name), "Charactor:");
    EXPECT_EQ(accessible("txtPart")->text(QAccessible::Name), "Part:");
    EXPECT_EQ(accessible("cmdBack")->text(QAccessible::Name), "previous page");
    EXPECT_EQ(accessible("cmdNext")->text(QAccessible::Name), "next page");
    EXPECT_EQ(accessible("cmdBackM")->text(QAccessible::Name), "shorten the chart by two measures");
    EXPECT_EQ(accessible("cmdNextM")->text(QAccessible::Name), "lengthen the chart by two measures");
    EXPECT_EQ(accessible("lblNow")->text(QAccessible::Name), "Now: 1");
    EXPECT_EQ(accessible("lblMax")->text(QAccessible::Name), "Max: 3");
    for (const char* name : {"cmdBack", "cmdBackM"})
        EXPECT_EQ(button(name)->text(), "<");
    for (const char* name : {"cmdNext", "cmdNextM"})
        EXPECT_EQ(button(name)->text(), ">");
}

struct CommandCase {
    const char* name;
    std::function<void(Accessibility&)> act;
    QString announcement;     // what the command changed, then the cursor row where the focus stays; empty for nothing
    QStringList focusedRows;  // the rows that took the accessible focus
    int cursorRow;            // the row that holds it afterwards
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class AfterACommand : public Accessibility, public testing::WithParamInterface<CommandCase> {};

TEST_P(AfterACommand, TheCursorRowHoldsTheFocusAndTheChangeIsSaidOnce)
{
    const CommandCase& c = GetParam();
    c.act(*this);
    settle();
    const std::vector<Event> events = recorded.take();

    EXPECT_EQ(announced(events), c.announcement);
    EXPECT_EQ(focusedRows(events), c.focusedRows);
    EXPECT_EQ(focusedRow(), c.cursorRow);
    EXPECT_TRUE(page()->child(c.cursorRow)->state().focused);
    // The system's own channel hears each announcement once, from the window, as it is made.
    std::vector<SystemHeard> heard;
    for (const Event& event : events)
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            heard.push_back({form->windowHandle(), event.name});
    EXPECT_EQ(systemHeard, heard);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AfterACommand,
    testing::Values(
        CommandCase{"StepKeysWriteAndMoveDown",
                    [](Accessibility& t) {
                        t.type('z');
                        t.type('x');
                    },
                    "step 2 of measure 1: lane 2",
                    {"step 2 of measure 1: empty", "step 3 of measure 1: empty"},
                    2},
        CommandCase{"DownMovesTheCursorOnly", [](Accessibility& t) { t.press(Qt::Key_Down); }, "", {"step 2 of measure 1: empty"}, 1},
        CommandCase{"UpOnTheFirstRowChangesNothing", [](Accessibility& t) { t.press(Qt::Key_Up); }, "", {}, 0},
        CommandCase{"RightOnTheLastPageTurnsItAndGrowsTheChart",
                    [](Accessibility& t) { t.press(Qt::Key_Right); },
                    "Now: 3, Max: 5, step 1 of measure 3: empty",
                    {"step 1 of measure 3: empty"},
                    0},
        CommandCase{"AStepKeyOnThePagesLastRowSaysTheStepThenTurnsThePage",
                    [](Accessibility& t) {
                        t.startFrom(0, 2, 31);
                        t.type('z');
                    },
                    "step 16 of measure 2: lane 1, Now: 3, Max: 5",
                    {"step 1 of measure 3: empty"},
                    0},
        CommandCase{"UpOffTheTopOfAPageTurnsItBackToItsLastRow",
                    [](Accessibility& t) {
                        t.startFrom(2, 4, 0);
                        t.press(Qt::Key_Up);
                    },
                    "Now: 1",
                    {"step 16 of measure 2: empty"},
                    31},
        CommandCase{"AClickSetsALaneOfAnotherRow",
                    [](Accessibility& t) { QTest::mouseClick(t.row(5), Qt::LeftButton, Qt::NoModifier, QPoint(50, 7)); },
                    "step 6 of measure 1: lane 2, step 1 of measure 1: empty",
                    {},
                    0},
        CommandCase{"ARightClickClearsTheCursorRow",
                    [](Accessibility& t) {
                        t.type('v');
                        t.press(Qt::Key_Up);
                        t.forgetWhatWasSaid();
                        QTest::mouseClick(t.row(0), Qt::RightButton, Qt::NoModifier, QPoint(50, 7));
                    },
                    "step 1 of measure 1: empty",
                    {"step 1 of measure 1: empty"},
                    0},
        CommandCase{
            "TheLengthenButton", [](Accessibility& t) { t.click(t.button("cmdNextM")); }, "Max: 5", {"step 1 of measure 1: empty"}, 0},
        CommandCase{"TheNextPageButtonOnTheLastPage",
                    [](Accessibility& t) { t.click(t.button("cmdNext")); },
                    "",
                    {"step 1 of measure 1: empty"},
                    0},
        CommandCase{"ThePreviousPageButton",
                    [](Accessibility& t) {
                        t.startFrom(4, 10, 7);
                        t.click(t.button("cmdBack"));
                    },
                    "Now: 3",
                    {"step 8 of measure 3: empty"},
                    7},
        CommandCase{"ADigitKeyBeyondTheFourLanesIsNone", [](Accessibility& t) { t.type('5'); }, "", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A listener hears what a command did, then where the cursor is: the written row is renamed,
// the announcement says it, and then the cursor row takes the focus, which a screen reader says
// as it comes. A page button hands the focus back to the page after its announcement too.
TEST_F(Accessibility, SaysWhatTheCommandDidBeforeTheCursorRowTakesTheFocus)
{
    const auto order = [](const std::vector<Event>& events) {
        std::vector<QAccessible::Event> told;
        for (const Event& event : events)
            if (event.role == QAccessible::ListItem || event.role == QAccessible::Notification)
                told.push_back(event.type);
        return told;
    };
    type('c');
    settle();
    std::vector<Event> events = recorded.take();
    EXPECT_EQ(order(events), (std::vector<QAccessible::Event>{QAccessible::NameChanged, QAccessible::ObjectShow, QAccessible::Focus}));
    EXPECT_EQ(rowName(0), "step 1 of measure 1: lane 3");
    EXPECT_EQ(announced(events), "step 1 of measure 1: lane 3");
    EXPECT_EQ(focusedRows(events), QStringList{"step 2 of measure 1: empty"});

    click(button("cmdNextM"));
    settle();
    events = recorded.take();
    EXPECT_EQ(order(events), (std::vector<QAccessible::Event>{QAccessible::ObjectShow, QAccessible::Focus}));
    EXPECT_EQ(announced(events), "Max: 5");
}

TEST_F(Accessibility, NamesAStepValueOutsideTheLanesByItsValue)
{
    form->chart().NoteGrid.set(0, 3, 7);
    form->PutQuorl();
    EXPECT_EQ(rowName(3), "step 4 of measure 1: value 7");
}

// Qt tells of the image box that took the keyboard focus; the page tells of its cursor row
// after it, so that a screen reader, which keeps the later news, follows the cursor.
TEST_F(Accessibility, TheFocusComingToThePageGoesToTheCursorRow)
{
    setState(0, 2, 5);
    textBox("txtPart")->setFocus();
    settle();
    recorded.take();

    row(0)->setFocus(Qt::TabFocusReason);
    settle();
    const std::vector<Event> events = recorded.take();

    std::vector<const Event*> focus;
    for (const Event& event : events)
        if (event.type == QAccessible::Focus)
            focus.push_back(&event);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0]->object, row(0));
    EXPECT_FALSE(focus[0]->focused) << "the box does not claim the focus";
    EXPECT_EQ(focus[0]->index, -1) << "and stands in no list";
    EXPECT_EQ(focus[1]->name, "step 6 of measure 1: empty");
    EXPECT_TRUE(focus[1]->focused);
    EXPECT_EQ(announced(events), "");
}

// From one of the page's boxes to another the accessible focus stays on the cursor row: the
// announcement says which stop the keyboard focus came to, by its place in Tab order, and
// where Tab goes on to the buttons and text boxes.
TEST_F(Accessibility, TabAlongThePageSaysWhichStopItCameTo)
{
    setState(0, 2, 9);
    const struct {
        const char* from;
        Qt::KeyboardModifiers modifiers;
        const char* to;
        QString said;
    } tabs[] = {
        {"picF0", Qt::NoModifier, "picBar0", "stop 2 of 37 on the chart"},
        {"picBar0", Qt::NoModifier, "picF1", "stop 3 of 37 on the chart"},
        {"picF31", Qt::NoModifier, "picBar2", "stop 35 of 37 on the chart, then the buttons and text boxes"},
        {"picKN1", Qt::ShiftModifier, "picKN0", "stop 36 of 37 on the chart"},
        {"picKN0", Qt::NoModifier, "picKN1", "stop 37 of 37 on the chart"},
    };
    for (const auto& tab : tabs) {
        control(tab.from)->setFocus(Qt::TabFocusReason);
        settle();
        recorded.take();

        press(Qt::Key_Tab, tab.modifiers);
        settle();
        const std::vector<Event> events = recorded.take();

        EXPECT_EQ(focused(), control(tab.to)) << tab.from;
        EXPECT_EQ(announced(events), tab.said) << tab.from;
        EXPECT_EQ(focusedRows(events), QStringList{}) << tab.from << ": the cursor row keeps the focus";
        EXPECT_EQ(focusedRow(), 9) << tab.from;
    }
}

// A text box selects its text as Tab brings the focus to it, and drops the selection as the
// focus leaves. A screen reader must hear of the focus first, or it never says the box's name.
TEST_F(Accessibility, ATextBoxTellsOfItsFocusBeforeItsSelection)
{
    textBox("txtSong")->setText("髙橋 ｷｬﾗ");
    button("cmdBackM")->setFocus();
    settle();
    recorded.take();

    press(Qt::Key_Tab);
    settle();
    std::vector<Event> events = recorded.take();
    const auto first = [&events](QAccessible::Event type, QObject* object) {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].type == type && events[i].object == object)
                return static_cast<int>(i);
        return -1;
    };
    QLineEdit* song = textBox("txtSong");
    ASSERT_NE(first(QAccessible::Focus, song), -1);
    ASSERT_NE(first(QAccessible::TextSelectionChanged, song), -1);
    EXPECT_LT(first(QAccessible::Focus, song), first(QAccessible::TextSelectionChanged, song));
    EXPECT_EQ(song->selectedText(), "髙橋 ｷｬﾗ") << "Tab still selects the whole text";

    press(Qt::Key_Tab);
    settle();
    events = recorded.take();
    ASSERT_NE(first(QAccessible::Focus, textBox("txtChara")), -1);
    ASSERT_NE(first(QAccessible::TextSelectionChanged, song), -1);
    EXPECT_LT(first(QAccessible::Focus, textBox("txtChara")), first(QAccessible::TextSelectionChanged, song));
    EXPECT_FALSE(song->hasSelectedText()) << "leaving still drops the selection";
}

TEST_F(Accessibility, AMessageBoxHasItsTextAsItsDescription)
{
    const QString message = "譜面を開けませんでした。\n\n6 行目: 小節の行には数字が 16 桁必要です。";
    QString description;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        shown = box->text();
        box->accept();
    });
    QtPlatformDialogs dialogs;
    dialogs.showError(form.get(), message);

    EXPECT_EQ(description, message);
    EXPECT_EQ(shown, message);
}

class InJapanese : public Accessibility {
protected:
    messages::Words words() const override { return messages::Words(messages::Register::Window, "ja"); }
};

TEST_F(InJapanese, NamesTheRowsTheButtonsAndTheChangesInJapanese)
{
    EXPECT_EQ(page()->text(QAccessible::Name), "譜面");
    EXPECT_EQ(rowName(0), "第 1 小節の第 1 ステップ: なし");
    EXPECT_EQ(accessible("cmdBack")->text(QAccessible::Name), "前の 2 小節を表示する");
    EXPECT_EQ(accessible("cmdNext")->text(QAccessible::Name), "次の 2 小節を表示する");
    EXPECT_EQ(accessible("cmdBackM")->text(QAccessible::Name), "譜面を 2 小節短くする");
    EXPECT_EQ(accessible("cmdNextM")->text(QAccessible::Name), "譜面を 2 小節長くする");
    EXPECT_EQ(accessible("txtChara")->text(QAccessible::Name), "Charactor:") << "captions stay in every language";
    EXPECT_EQ(button("cmdNext")->text(), ">");

    type('z');
    settle();
    EXPECT_EQ(rowName(0), "第 1 小節の第 1 ステップ: レーン 1");
    EXPECT_EQ(announced(recorded.take()), "第 1 小節の第 1 ステップ: レーン 1");
    press(Qt::Key_Right);
    settle();
    EXPECT_EQ(announced(recorded.take()), "Now: 3、Max: 5、第 3 小節の第 2 ステップ: なし");
    ASSERT_EQ(systemHeard.size(), 2u);
    EXPECT_EQ(systemHeard[1].text, "Now: 3、Max: 5、第 3 小節の第 2 ステップ: なし");
    form->chart().NoteGrid.set(0, 2, 9);
    press(Qt::Key_Left);
    settle();
    recorded.take();
    EXPECT_EQ(rowName(2), "第 1 小節の第 3 ステップ: 値 9");
    press(Qt::Key_Tab);
    settle();
    EXPECT_EQ(announced(recorded.take()), "譜面表示の 37 か所中 2 か所目");
}

// Without assistive technology the window does no accessibility work: nothing is announced and
// the counters are not named. A screen reader started later finds everything named.
using WithoutAssistiveTechnology = EditorWindow;

TEST_F(WithoutAssistiveTechnology, DoesNoAccessibilityWorkUntilOneComes)
{
    type('z');
    press(Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->findChild<StatusAnnouncer*>()->text(), "");
    EXPECT_EQ(control<QLabel>("lblNow")->accessibleName(), "");

    RecordedAccessibility recorded;
    EXPECT_EQ(control<QLabel>("lblNow")->accessibleName(), "Now: 3");
    EXPECT_EQ(control<QLabel>("lblMax")->accessibleName(), "Max: 5");
    type('x');
    QCoreApplication::processEvents();
    EXPECT_EQ(form->findChild<StatusAnnouncer*>()->text(), "step 2 of measure 3: lane 2");
}

}  // namespace
}  // namespace quorl::test_support
