// The built quorl2html and html2quorl, run as a user runs them, at every kind of output a
// shell user names: devices and pipes are written into, links followed, read-only files and
// the input itself refused. CTest runs this once more as an unprivileged user.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "base/Cp932.h"
#include "chart/ChartText.h"
#include "html/HtmlPage.h"
#include "html/PageFixtures.h"
#include "support/NonOrdinaryFiles.h"
#include "support/Permissions.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/Watchdog.h"

namespace quorl {
namespace {

namespace fs = std::filesystem;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

const std::string kChartFile = *cp932::encode("髙橋\r\nｷｬﾗ\r\nP\r\n 2 \r\n1234000000000000\r\n0000000000000000\r\n");

// A command with what it reads and what it writes of it.
struct Program {
    const char* name;
    std::string path;
    std::string input;
    std::string output;
    friend void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }
};

const Program kQuorl2Html{"quorl2html", test_support::programPath("QUORL2HTML_PROGRAM", QUORL2HTML_PROGRAM), kChartFile,
                          pageOfChartFile(kChartFile)};
const Program kHtml2Quorl{"html2quorl", test_support::programPath("HTML2QUORL_PROGRAM", HTML2QUORL_PROGRAM), pageOfChartFile(kChartFile),
                          kChartFile};

// Reads a named pipe to its end in a thread of its own, as the next command of a pipeline.
class PipeReader {
public:
    explicit PipeReader(const fs::path& pipe)
        : thread_([this, pipe] {
              std::ifstream in(pipe, std::ios::binary);
              received_.assign(std::istreambuf_iterator<char>(in), {});
          })
    {
    }
    ~PipeReader()
    {
        if (thread_.joinable())
            thread_.join();
    }
    std::string received()
    {
        thread_.join();
        return received_;
    }

private:
    std::string received_;
    std::thread thread_;
};

// Where one run happens: the test's folder with the input in it, and what the target needs.
struct Scene {
    const Program& program;
    TempDir dir;
    std::unique_ptr<PipeReader> reader;
    std::string before;  // what the target held, for targets that must stay as they were
};

struct Target {
    const char* name;
    std::function<fs::path(Scene&)> make;  // makes the target and gives the name to write to
    int status;
    std::string messagePhrase;  // what standard error says; empty: nothing
    std::function<void(Scene&, const fs::path&, const test_support::ProgramRun&)> check;
    bool needsRoot = false;         // makes a device
    bool needsPermissions = false;  // permissions must bind
    friend void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
};

void keptAsItWas(Scene& scene, const fs::path& path, const test_support::ProgramRun&)
{
    EXPECT_EQ(readBytes(path), scene.before);
}

fs::path existingFile(Scene& scene, const fs::path& path, const std::string& content)
{
    writeBytes(path, content);
    scene.before = content;
    return path;
}

const Target kTargets[] = {
    {"ADeviceOfItsOwn", [](Scene& s) { return test_support::makeNullDevice(s.dir.path()); }, 0, "",
     [](Scene&, const fs::path& path, const test_support::ProgramRun&) { EXPECT_TRUE(fs::is_character_file(path)); }, true},
    {"ANamedPipeWithAReader",
     [](Scene& s) {
         const fs::path pipe = test_support::makeNamedPipe(s.dir / "pipe");
         s.reader = std::make_unique<PipeReader>(pipe);
         return pipe;
     },
     0, "",
     [](Scene& s, const fs::path& path, const test_support::ProgramRun&) {
         test_support::Watchdog watchdog(20);
         EXPECT_EQ(s.reader->received(), s.program.output);
         EXPECT_TRUE(fs::is_fifo(path));
     }},
    {"ALinkToStandardOutputInAPipe",
     [](Scene& s) {
         fs::create_symlink("/proc/self/fd/1", s.dir / "stdout");
         return s.dir / "stdout";
     },
     0, "", [](Scene& s, const fs::path&, const test_support::ProgramRun& run) { EXPECT_EQ(run.out, s.program.output); }},
    {"ADanglingLink",
     [](Scene& s) {
         fs::create_directory(s.dir / "charts");
         fs::create_symlink("charts/new", s.dir / "link");
         return s.dir / "link";
     },
     0, "",
     [](Scene& s, const fs::path& path, const test_support::ProgramRun&) {
         EXPECT_TRUE(fs::is_symlink(path));
         EXPECT_EQ(readBytes(s.dir / "charts" / "new"), s.program.output);
     }},
    {"AReadOnlyFile",
     [](Scene& s) {
         const fs::path path = existingFile(s, s.dir / "old", "an old file, read-only");
         ::chmod(path.c_str(), 0444);
         return path;
     },
     1, "the file is read-only",
     [](Scene& s, const fs::path& path, const test_support::ProgramRun& run) {
         keptAsItWas(s, path, run);
         struct stat info {};
         ::stat(path.c_str(), &info);
         EXPECT_EQ(info.st_mode & 0777, 0444u);
     },
     false, true},
    {"TheInputUnderAnotherName",
     [](Scene& s) {
         s.before = s.program.input;
         fs::create_hard_link(s.dir / "input", s.dir / "other-name");
         return s.dir / "other-name";
     },
     1, "this is the input file", keptAsItWas},
    {"AFileItWouldReadAsInput", [](Scene& s) { return existingFile(s, s.dir / "another", s.program.input); }, 1, "which a ", keptAsItWas},
    {"AFolderThatCannotBeFlushed",
     [](Scene& s) {
         fs::create_directory(s.dir / "out");
         writeBytes(s.dir / "out" / "old", "an old file");
         ::chmod((s.dir / "out").c_str(), 0333);
         return s.dir / "out" / "old";
     },
     0, "warning: the file was written, but its folder could not be flushed",
     [](Scene& s, const fs::path& path, const test_support::ProgramRun&) { EXPECT_EQ(readBytes(path), s.program.output); }, false, true},
};

class ProgramWriteTarget : public testing::TestWithParam<std::tuple<Program, Target>> {
protected:
    void SetUp() override
    {
        const Target& target = std::get<1>(GetParam());
        if (target.needsPermissions)
            test_support::skipWherePermissionsDoNotBind();
        if (target.needsRoot && ::geteuid() != 0)
            GTEST_SKIP() << "only root may make a device";
    }
};

TEST_P(ProgramWriteTarget, WritesOrRefusesAsAShellUserExpects)
{
    const auto& [program, target] = GetParam();
    Scene scene{program, {}, {}, {}};
    writeBytes(scene.dir / "input", program.input);
    const fs::path path = target.make(scene);

    const test_support::ProgramRun run = test_support::runProgram(program.path, {(scene.dir / "input").string(), path.string()});

    EXPECT_EQ(run.status, target.status) << run.err;
    if (target.messagePhrase.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(run.err.rfind(std::string(program.name) + ": " + path.string() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(target.messagePhrase), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_EQ(readBytes(scene.dir / "input"), program.input) << "the input was changed";
    target.check(scene, path, run);
    ::chmod((scene.dir / "out").c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Targets, ProgramWriteTarget,
                         testing::Combine(testing::Values(kQuorl2Html, kHtml2Quorl), testing::ValuesIn(kTargets)),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

// quorl2html -d out a.txt b.txt c.txt into a folder that cannot be flushed: every page is
// written, and each is warned of once, in the order of the charts, after the batch.
TEST(ProgramWriteTargetBatch, AFolderThatCannotBeFlushedWarnsOfEachPageOnce)
{
    test_support::skipWherePermissionsDoNotBind();
    if (IsSkipped())
        return;
    TempDir dir;
    fs::create_directory(dir / "out");
    const std::vector<std::string> names = {"b", "a", "髙橋"};
    std::vector<std::string> arguments = {"-d", (dir / "out").string()};
    for (const std::string& name : names) {
        writeBytes(dir / (name + ".txt"), kQuorl2Html.input);
        arguments.push_back((dir / (name + ".txt")).string());
    }
    ::chmod((dir / "out").c_str(), 0333);

    const test_support::ProgramRun run = test_support::runProgram(kQuorl2Html.path, arguments);
    ::chmod((dir / "out").c_str(), 0700);

    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const std::string& name : names) {
        EXPECT_EQ(readBytes(dir / "out" / (name + ".html")), kQuorl2Html.output) << name;
        expected += "quorl2html: " + (dir / "out" / (name + ".html")).string() +
                    ": warning: the file was written, but its folder could not be flushed to disk, so a power cut now could "
                    "bring back the old file: permission denied\n";
    }
    EXPECT_EQ(run.err, expected);
}

// html2quorl p.html - | quorl2html - -: the page comes back byte for byte.
TEST(ProgramPipeline, GivesBackThePageThroughTheChartFile)
{
    TempDir dir;
    writeBytes(dir / "p.html", kQuorl2Html.output);

    const test_support::ProgramRun chart = test_support::runProgram(kHtml2Quorl.path, {(dir / "p.html").string(), "-"});
    const test_support::ProgramRun page = test_support::runProgram(kQuorl2Html.path, {"-", "-"}, {.bytes = chart.out});

    EXPECT_EQ(chart.status, 0) << chart.err;
    EXPECT_EQ(chart.out, kChartFile);
    EXPECT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.out, kQuorl2Html.output);
}

}  // namespace
}  // namespace quorl
