/*
 * Drives the Open, Save and HTML buttons of the editor window against real files in a temporary
 * folder. Each test scripts the next dialog answer, clicks a button, and then compares the file
 * bytes, the recorded dialogs and messages, and the remembered file name with what is expected.
 * Where a command gives up or fails, a snapshot taken before the click is compared with one taken
 * after it. The check that the keys still work edits the chart, so it has to come after the
 * comparisons of chart and file.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>

#include <functional>

#include "EditorFixture.h"
#include "FileFilter.h"
#include "base/Cp932.h"
#include "chart/ChartText.h"
#include "chart/PageLayout.h"
#include "html/HtmlPage.h"
#include "support/FileSizeLimit.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/TempDir.h"
#include "support/Watchdog.h"
#include "support/WriteFaults.h"

namespace quorl::test_support {
namespace {

using Kind = PlatformDialogs::FileDialogKind;

class FileCommands : public EditorWindow {
protected:
    QString path(const char* name) const { return QString::fromStdString(utf8(dir / name)); }
    std::filesystem::path fsPath(const char* name) const { return dir / name; }

    // A chart worth losing: steps on both measures, texts, the cursor on row 7.
    void typeAChart()
    {
        // Setting the text from code does not move the focus, so the keys typed below still go to
        // the page and not into a box.
        textBox("txtSong")->setText("曲名");
        textBox("txtChara")->setText("Chara");
        textBox("txtPart")->setText("Part 1");
        // Index 250 is past 198, where the length button stops, so no page reached with the
        // buttons shows this step. Only a comparison of the chart itself notices its loss.
        form->chart().NoteGrid.set(250, 0, 4);
        // Six keys and then one Down bring the cursor from row 0 to row 7, as each step key also
        // moves it on by one row.
        for (const char key : {'z', 'x', 'c', 'v', '0', '1'})
            type(key);
        press(Qt::Key_Down);
    }

    // What the user could lose, both the chart data and what the window shows of it. The defaulted
    // comparison covers each member, so a field added here is compared without further code, but
    // snapshot() must fill it.
    struct Snapshot {
        Chart chart;
        QString now, max, song, character, part;
        std::vector<qint64> rows;
        int markerTop;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot() const
    {
        // The values are matched to the members by position, so their order must follow the
        // struct. The empty braces stand for rows, which the loop below fills.
        Snapshot s{
            chart(), label("lblNow"), label("lblMax"), textBox("txtSong")->text(), textBox("txtChara")->text(), textBox("txtPart")->text(),
            {},      marker(0)->y()};
        // Copies of one pixmap share a cache key, so equal keys mean that the row still shows the
        // same picture, without comparing pixels.
        for (int r = 0; r < kPageRows; ++r)
            s.rows.push_back(row(r)->picture().cacheKey());
        return s;
    }

    // The keys edit the chart again: the focus is back on the page.
    void expectKeysEditTheChart()
    {
        // Activation comes from the window system and may arrive late, hence the wait of up to two
        // seconds. A failure here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 2000)) << "the window is not active";
        EXPECT_EQ(focused(), row(0));
        EXPECT_TRUE(form->keyPreview());
        // Read before typing, because the key moves the cursor on. The step 4 that 'v' enters must
        // be looked up in the row where the cursor stood.
        const int cursor = chart().CursorRow;
        type('v');
        EXPECT_EQ(chart().pageRowStep(cursor), 4);
    }

    TempDir dir;
};

TEST_F(FileCommands, SaveWritesTheChartFileAndRemembersItsName)
{
    typeAChart();
    dialogs.answer(path("chart.txt"));

    click(button("cmdSave"));

    // ASSERT rather than EXPECT, since the lines below index into the list and must not run when
    // it is empty.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, Kind::Save);
    EXPECT_EQ(dialogs.requests[0].fileName, "");
    EXPECT_EQ(dialogs.requests[0].filterList, qtFilterList(quorl::messages::kTextFileFilter));
    // The expected bytes come from the chart in memory, so this must stand before
    // expectKeysEditTheChart, which adds a step that the file does not have.
    EXPECT_EQ(readBytes(fsPath("chart.txt")), formatChartText(chart(), {"曲名", "Chara", "Part 1"}).value());
    EXPECT_EQ(form->fileDialogName(), path("chart.txt"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    expectKeysEditTheChart();
}

TEST_F(FileCommands, OpenShowsTheChartAndKeepsTheCursorRow)
{
    // Three text lines, the length, then one line of 16 digits for each measure. The first two
    // bytes are 曲 in Shift_JIS, and the spaces around "Part" must survive the read.
    writeBytes(fsPath("chart.txt"), "\x8B\xC8\r\nChara\r\n  Part  \r\n 2 \r\n1234000000000000\r\n0000000000000004\r\n");
    // Page, length and cursor all differ from what the file leads to, so the checks can tell a
    // value that was reset (page 0, length 2) from one that was kept (cursor row 7).
    setState(4, 8, 7);
    form->chart().NoteGrid.set(1, 1, 3);  // cleared by the read
    dialogs.answer(path("chart.txt"));

    click(button("cmdOpen"));

    EXPECT_EQ(dialogs.requests.at(0).kind, Kind::Open);
    EXPECT_EQ(dialogs.requests.at(0).filterList, qtFilterList(quorl::messages::kTextFileFilter));
    EXPECT_EQ(label("lblNow"), "1");
    EXPECT_EQ(label("lblMax"), "3");
    EXPECT_EQ(textBox("txtSong")->text(), "曲");
    EXPECT_EQ(textBox("txtChara")->text(), "Chara");
    EXPECT_EQ(textBox("txtPart")->text(), "  Part  ");
    EXPECT_EQ(chart().NowMeasure, 0);
    EXPECT_EQ(chart().MaxMeasure, 2);
    EXPECT_EQ(chart().CursorRow, 7);
    EXPECT_EQ(marker(0)->y(), quorl::layout::rowTop(7));
    // The first measure begins with 1234, so rows 0 to 3 show pictures 1 to 4.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(row(r)->picture().cacheKey(), form->pictures().picBase[static_cast<std::size_t>(r + 1)].cacheKey()) << "row " << r;
    // A measure fills 16 rows, so the last digit of the second measure lands on row 16 + 15 = 31.
    EXPECT_EQ(row(31)->picture().cacheKey(), form->pictures().picBase[4].cacheKey());
    // Row 16 + 1 = 17 is where the step set at (1, 1) before the read would show, so picture 0
    // proves that it is gone.
    EXPECT_EQ(row(17)->picture().cacheKey(), form->pictures().picBase[0].cacheKey());
    EXPECT_EQ(form->fileDialogName(), path("chart.txt"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    expectKeysEditTheChart();
}

TEST_F(FileCommands, HtmlExportWritesThePageOfTheTextsInTheBoxes)
{
    typeAChart();
    // Markup and a character outside Shift_JIS: the export must take a text that a chart file
    // could not hold. It is set after typeAChart to show that the boxes are read at the click.
    textBox("txtPart")->setText("<b>Part</b> 🎵");
    dialogs.answer(path("page.html"));

    click(button("cmdHTML"));

    EXPECT_EQ(dialogs.requests.at(0).kind, Kind::Save);
    EXPECT_EQ(dialogs.requests.at(0).filterList, qtFilterList(quorl::messages::kHtmlFileFilter));
    EXPECT_EQ(readBytes(fsPath("page.html")), renderHtmlPage(chart(), {"曲名", "Chara", "<b>Part</b> 🎵"}));
    EXPECT_EQ(form->fileDialogName(), path("page.html"));
    expectKeysEditTheChart();
}

// One way for a command to end without doing anything: the button to click and the answer its
// dialog gives.
struct GiveUpCase {
    const char* name;
    const char* button;
    // Scripts the dialog's answer; false when this user cannot make what it answers.
    std::function<bool(ScriptedDialogs&, const TempDir&)> answer;
    friend void PrintTo(const GiveUpCase& c, std::ostream* os) { *os << c.name; }
};

class GivingUp : public FileCommands, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(GivingUp, LeavesEverythingAsItWas)
{
    typeAChart();
    // A finished save first, so that the remembered name is not empty and a command that wrongly
    // clears or replaces it is noticed.
    dialogs.answer(path("before.txt"));
    click(button("cmdSave"));
    // Made for each case, before the answer is scripted: one case answers with the folder itself,
    // and the device, pipe and socket are created inside it.
    std::filesystem::create_directory(dir / "folder");
    const Snapshot before = snapshot();
    const auto filesBefore = dir.entries();

    if (!GetParam().answer(dialogs, dir))
        GTEST_SKIP() << "only root may make a device";
    {
        Watchdog watchdog(20);  // a read that blocks ends the test program
        click(button(GetParam().button));
    }

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(form->fileDialogName(), path("before.txt"));
    EXPECT_EQ(dir.entries(), filesBefore);
    // Giving up is silent. Even a missing file or a folder brings no message, unlike a file that
    // is opened and then refused.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    expectKeysEditTheChart();
}

// The cases are not members of the fixture and cannot call its path(), so they build the full name
// from the folder passed to them.
QString answerIn(const TempDir& t, const std::filesystem::path& path)
{
    return QString::fromStdString(utf8(t.path() / path));
}

// The list is built when the tests are registered, before any window or folder exists. That is why
// each case holds a function, run later with the dialogs and folder of its own test, and not a
// finished path.
std::vector<GiveUpCase> giveUpCases()
{
    return {
        GiveUpCase{"OpenCancelled", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir&) {
                       d.answerCancel();
                       return true;
                   }},
        GiveUpCase{"OpenEmptyName", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir&) {
                       // An accepted dialog with an empty name must end the command just as a
                       // cancelled one does.
                       d.answer("");
                       return true;
                   }},
        GiveUpCase{"OpenMissingFile", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir& t) {
                       d.answer(answerIn(t, "missing.txt"));
                       return true;
                   }},
        GiveUpCase{"OpenFolder", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir& t) {
                       d.answer(answerIn(t, "folder"));
                       return true;
                   }},
#ifndef _WIN32
        // No ordinary file there either: nothing is opened, so nothing can block or run on.
        GiveUpCase{"OpenDevice", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir& t) {
                       const std::filesystem::path zero = makeZeroDevice(t / "folder");
                       d.answer(QString::fromStdString(zero.string()));
                       // An empty path means that the device could not be made. Returning false
                       // then skips the test instead of letting it pass as an empty name.
                       return !zero.empty();
                   }},
        GiveUpCase{"OpenNamedPipe", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir& t) {
                       // Opening a pipe for reading normally waits until someone opens it for
                       // writing, and nobody does here, so a command that tried would hang until
                       // the watchdog ends it.
                       d.answer(QString::fromStdString(makeNamedPipe(t / "folder" / "pipe.txt").string()));
                       return true;
                   }},
        GiveUpCase{"OpenSocket", "cmdOpen",
                   [](ScriptedDialogs& d, const TempDir& t) {
                       d.answer(QString::fromStdString(makeSocketFile(t / "folder" / "socket.txt").string()));
                       return true;
                   }},
#endif
        GiveUpCase{"SaveCancelled", "cmdSave",
                   [](ScriptedDialogs& d, const TempDir&) {
                       d.answerCancel();
                       return true;
                   }},
        GiveUpCase{"SaveEmptyName", "cmdSave",
                   [](ScriptedDialogs& d, const TempDir&) {
                       d.answer("");
                       return true;
                   }},
        GiveUpCase{"HtmlCancelled", "cmdHTML",
                   [](ScriptedDialogs& d, const TempDir&) {
                       d.answerCancel();
                       return true;
                   }},
        GiveUpCase{"HtmlEmptyName", "cmdHTML",
                   [](ScriptedDialogs& d, const TempDir&) {
                       d.answer("");
                       return true;
                   }},
    };
}

// The case name becomes part of the test name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, GivingUp, testing::ValuesIn(giveUpCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, TheSaveDialogOpensWithTheLastNameUsed)
{
    // Three empty texts and a length, with no measure lines at all, are enough for a chart that
    // opens.
    writeBytes(fsPath("opened.txt"), "\r\n\r\n\r\n 2 \r\n");
    // Looks at the name the Save dialog starts with and then cancels, so that asking does not
    // change the remembered name for the next step.
    const auto nextSaveStartsWith = [&](const QString& expected) {
        dialogs.answerCancel();
        click(button("cmdSave"));
        EXPECT_EQ(dialogs.requests.back().fileName, expected);
    };

    nextSaveStartsWith("");  // right after start-up
    dialogs.answer(path("opened.txt"));
    click(button("cmdOpen"));
    nextSaveStartsWith(path("opened.txt"));
    nextSaveStartsWith(path("opened.txt"));  // a cancelled Save changed nothing
    dialogs.answer(path("page.html"));
    click(button("cmdHTML"));
    EXPECT_EQ(dialogs.requests.back().fileName, "") << "the HTML dialog opens with an empty name";
    nextSaveStartsWith(path("page.html"));
    dialogs.answer(path("saved.txt"));
    click(button("cmdSave"));
    // The cancelled Open must leave the name of the last save in place, which the final check
    // confirms.
    dialogs.answerCancel();
    click(button("cmdOpen"));
    EXPECT_EQ(dialogs.requests.back().fileName, "") << "the Open dialog opens with an empty name";
    nextSaveStartsWith(path("saved.txt"));
}

TEST_F(FileCommands, ARefusedOpenSaysWhyOnceAndLosesNothing)
{
    typeAChart();
    dialogs.answer(path("kept.txt"));
    click(button("cmdSave"));
    // The fifth line is a good measure and the sixth is too short. A reader that filled the chart
    // as it went would already have changed it when it met the error.
    writeBytes(fsPath("refused.txt"), "s\r\nc\r\np\r\n 2 \r\n1000000000000000\r\n100000000000\r\n");
    const Snapshot before = snapshot();

    dialogs.answer(path("refused.txt"));
    click(button("cmdOpen"));

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(path("refused.txt"))) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].endsWith("\n\nLine 6: a measure line needs 16 digits, this one has 12"))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(form->fileDialogName(), path("kept.txt"));
    expectKeysEditTheChart();
}

// Texts saved as UTF-8 that read as Shift_JIS too ("ああ" reads as 縺ゅ≠): Open shows them,
// then warns in the window's words and language; the same chart in Shift_JIS opens without a
// word.
class OpenOfTextsSavedAsUtf8 : public FileCommands, public testing::WithParamInterface<const char*> {
protected:
    // SetUp calls this while it builds the window. The override takes effect there because SetUp,
    // unlike a constructor of the base class, runs on the finished object.
    messages::Words words() const override { return messages::Words(messages::Register::Window, GetParam()); }
};

TEST_P(OpenOfTextsSavedAsUtf8, WarnsOnceTheTextsAreInTheBoxes)
{
    // The literal is written as its UTF-8 bytes. The second file holds the same chart encoded as
    // Shift_JIS, so the encoding is the only difference between the two.
    writeBytes(fsPath("utf8.txt"), "ああ\r\nChara\r\nPart\r\n 2 \r\n1234000000000000\r\n");
    writeBytes(fsPath("shift-jis.txt"), *cp932::encode("ああ\r\nChara\r\nPart\r\n 2 \r\n1234000000000000\r\n"));
    QStringList songWhenWarned;
    // Notes the song box at the moment the message appears. Looking only after the click could not
    // tell whether the texts were filled in before the warning or after it.
    dialogs.whenShowing = [&] { songWhenWarned << textBox("txtSong")->text(); };

    dialogs.answer(path("utf8.txt"));
    click(button("cmdOpen"));

    EXPECT_EQ(textBox("txtSong")->text(), "縺ゅ≠");
    // The fourth digit of the measure is 4, so row 3 shows that the chart was really opened and
    // not just warned about.
    EXPECT_EQ(row(3)->picture().cacheKey(), form->pictures().tileOf(4).cacheKey());
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(songWhenWarned, QStringList{"縺ゅ≠"}) << "the texts stand in the boxes behind the warning";
    EXPECT_EQ(dialogs.warnings[0].toStdString(),
              messages::warningMessage(messages::FileCommand::Open, QDir::toNativeSeparators(path("utf8.txt")).toStdString(),
                                       errors::TextsLookLikeUtf8{}, words()));
    // The expected message above is built with the same words as the window's. This fixed opening
    // proves on its own that the language is the one asked for.
    EXPECT_TRUE(dialogs.warnings[0].startsWith(std::string_view(GetParam()) == "ja" ? "譜面「" : "The chart "));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    expectKeysEditTheChart();

    dialogs.answer(path("shift-jis.txt"));
    click(button("cmdOpen"));

    EXPECT_EQ(textBox("txtSong")->text(), "ああ");
    // The list keeps the warning from the first Open, so a size still at 1 means that the second
    // one added none.
    EXPECT_EQ(dialogs.warnings.size(), 1) << "no second warning";
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, OpenOfTextsSavedAsUtf8, testing::Values("en", "ja"));

TEST_F(FileCommands, ARefusedOpenOfAFileTooLargeSaysItsSize)
{
    typeAChart();
    const Snapshot before = snapshot();
    // 300 * 1024 * 1024 is the 314572800 of the message below. A sparse file has that size without
    // taking up the space on disk.
    makeSparseFile(fsPath("huge.txt"), 300 * 1024 * 1024);

    dialogs.answer(path("huge.txt"));
    click(button("cmdOpen"));

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "Cannot open the chart " + path("huge.txt") +
                                     "\n\nthe file holds 314572800 bytes, more than the 16777216 (16 MiB) this program reads");
    EXPECT_EQ(snapshot(), before);
    expectKeysEditTheChart();
}

#ifndef _WIN32
// A folder that allows no new files, holding files that may be written.
class LockedFolder : public FileCommands {
protected:
    void SetUp() override
    {
        // The window comes first, then the check that permissions bind this user, then the old
        // files. They must exist before a test locks the folder, as nothing can be created in it
        // afterwards.
        FileCommands::SetUp();
        skipWherePermissionsDoNotBind();
        // The old chart is the longer one, so a rewrite in place that did not cut the file to its
        // new length would leave a tail of x behind.
        writeBytes(fsPath("chart.txt"), "an old chart file, longer than the new one will be\r\n" + std::string(100, 'x'));
        writeBytes(fsPath("page.html"), "an old page");
    }
    // Gives the owner full rights again before the rest of the cleanup, since files cannot be
    // removed from a folder that may not be written. It runs after a failed test too.
    void TearDown() override
    {
        ::chmod(dir.path().c_str(), 0700);
        FileCommands::TearDown();
    }
    // 0555 allows listing and entering the folder but not adding, renaming or removing names.
    // Files already in it can still be opened for writing.
    void lock() { ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0); }
};

TEST_F(LockedFolder, SaveAndHtmlRewriteTheFilesInPlace)
{
    typeAChart();
    // Locked only after the chart is typed and the old files are in place. From here on a new file
    // beside the old one is impossible, so both commands must write into the existing files.
    lock();

    dialogs.answer(path("chart.txt"));
    click(button("cmdSave"));
    dialogs.answer(path("page.html"));
    click(button("cmdHTML"));

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(readBytes(fsPath("chart.txt")), formatChartText(chart(), {"曲名", "Chara", "Part 1"}).value());
    EXPECT_EQ(readBytes(fsPath("page.html")), renderHtmlPage(chart(), {"曲名", "Chara", "Part 1"}));
    expectKeysEditTheChart();
}

// A folder that may be written but not read: the file is written, and the window says that
// it could not make sure the new name is on disk. The name is kept as for any finished write.
class UnflushableFolder : public LockedFolder, public testing::WithParamInterface<const char*> {};

TEST_P(UnflushableFolder, WarnsButKeepsTheWriteAndTheName)
{
    typeAChart();
    // 0333 allows creating and entering but not reading. Flushing a folder needs it opened for
    // reading, so that step fails while the write itself succeeds.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0333), 0);
    const bool save = std::string_view(GetParam()) == "cmdSave";
    const char* file = save ? "chart.txt" : "page.html";

    dialogs.answer(path(file));
    click(button(GetParam()));

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(dialogs.warnings[0], (save ? "The chart was saved to " : "The page was exported to ") + path(file) +
                                       ".\n\nthe file was written, but its folder could not be flushed to disk, so a power cut now could "
                                       "bring back the old file: permission denied");
    const ChartTexts texts{"曲名", "Chara", "Part 1"};
    // The file can be read back although its folder cannot be listed, because opening a known name
    // needs only the right to enter the folder.
    EXPECT_EQ(readBytes(fsPath(file)), save ? formatChartText(chart(), texts).value() : renderHtmlPage(chart(), texts));
    EXPECT_EQ(form->fileDialogName(), path(file));
    expectKeysEditTheChart();
}

INSTANTIATE_TEST_SUITE_P(Commands, UnflushableFolder, testing::Values("cmdSave", "cmdHTML"));
#endif

// Save and HTML at every fault of the shared table: one message that names the file and says
// why, the old file and the chart as they were, the name from before.
class FileCommandFault : public FileCommands, public testing::WithParamInterface<std::tuple<const char*, test_support::WriteFault>> {
protected:
    // Only the faults that rely on permissions are skipped for a user whom permissions do not
    // bind. The others still run.
    void SetUp() override
    {
        FileCommands::SetUp();
        if (std::get<1>(GetParam()).needsPermissions)
            skipWherePermissionsDoNotBind();
    }
};

TEST_P(FileCommandFault, SaysWhyOnceAndLeavesTheOldFileAndNoTemporaryFile)
{
    const auto& [command, fault] = GetParam();
    typeAChart();
    // The kept file is in place before the fault is set up, because make works on this folder and
    // returns the name that the dialog then answers.
    writeBytes(dir / test_support::kKeptFile, test_support::kKeptContent);
    const QString target = QString::fromStdString(utf8(fault.make(dir.path())));
    // Listed after make, so whatever the fault itself puts in the folder counts as there before,
    // and only leftovers of the command show up as a difference.
    const auto entriesBefore = dir.entries();
    const Snapshot before = snapshot();

    dialogs.answer(target);
    {
        // The limit lives only for the click. The files before it and the checks after it are
        // handled without one.
        FileSizeLimit limit(fault.underFileSizeLimit ? 10 : FileSizeLimit::kNone);
        click(button(command));
    }

    ASSERT_EQ(dialogs.errors.size(), 1);
    const QString opening = std::string_view(command) == "cmdSave" ? "Cannot save the chart to " : "Cannot export the page to ";
    EXPECT_TRUE(dialogs.errors[0].startsWith(opening + target + "\n\n")) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromStdString(fault.englishPhrase))) << dialogs.errors[0].toStdString();
    EXPECT_EQ(readBytes(dir / test_support::kKeptFile), test_support::kKeptContent);
    EXPECT_EQ(dir.entries(), entriesBefore) << "a temporary file was left behind";
    EXPECT_EQ(snapshot(), before);
    // Nothing was saved or opened earlier in this test, so the name from before is the empty one.
    // A failed write must not be remembered.
    EXPECT_EQ(form->fileDialogName(), "");
    expectKeysEditTheChart();
}

// Pairs both commands with each fault in the table. The test name joins the two, so a failure
// shows which button met which fault.
INSTANTIATE_TEST_SUITE_P(Commands, FileCommandFault,
                         testing::Combine(testing::Values("cmdSave", "cmdHTML"), testing::ValuesIn(test_support::writeFaults())),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + std::get<1>(info.param).name; });

TEST_F(FileCommands, SaveRefusesATextThatAChartFileCannotHold)
{
    // The full-width letters exist in Shift_JIS and the Korean one does not, so the message must
    // name just that last character.
    textBox("txtChara")->setText("Ｃｈａｒａ 한");
    writeBytes(fsPath("chart.txt"), "old");
    dialogs.answer(path("chart.txt"));

    click(button("cmdSave"));

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("the character holds the character U+D55C \"한\"")) << dialogs.errors[0].toStdString();
    // The text is refused before the file is touched, so the old content is still there in full.
    EXPECT_EQ(readBytes(fsPath("chart.txt")), "old");
    expectKeysEditTheChart();
}

// Needs no window, as it only turns the filter texts into Qt's form and splits them into single
// filters.
TEST(FileFilters, BecomeQtNameFiltersThatSelectWhatTheySay)
{
    // The label keeps its *.* as plain text, while the pattern Qt matches becomes *, which also
    // takes names without a dot.
    EXPECT_EQ(qtNameFilters(qtFilterList(quorl::messages::kTextFileFilter)),
              (QStringList{"テキストファイル(*.txt) (*.txt)", "すべてのファイル(*.*) (*)"}));
    // The label names *.html twice, but the patterns are *.html and *.htm, so the text shown and
    // the files selected are separate things.
    EXPECT_EQ(qtNameFilters(qtFilterList(quorl::messages::kHtmlFileFilter)),
              (QStringList{"HTMLファイル(*.html;*.html) (*.html *.htm)", "すべてのファイル(*.*) (*)"}));
}

}  // namespace
}  // namespace quorl::test_support
