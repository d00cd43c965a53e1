// Start-up to the first painted window, and the peak resident memory by then: the editor
// against a bare Qt window of the same size, each started as a fresh process, in turns; then
// all of them again as a screen reader's user starts them, with Qt's accessibility on.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SideBySide.h"

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    double peakKilobytes;
};

Run start(const std::string& program)
{
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        std::abort();
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end well\n", program.c_str());
        std::exit(1);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    return {ms, static_cast<double>(usage.ru_maxrss)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_bench EDITOR_PROBE BARE_PROBE BARE_TEXT_PROBE\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = 30;
    for (const bool screenReader : {false, true}) {
        if (screenReader)
            setenv("QUORL_SCREEN_READER", "1", 1);
        else
            unsetenv("QUORL_SCREEN_READER");
        std::printf("%s\n", screenReader ? "With a screen reader listening:" : "Without a screen reader:");
        for (int probe = 1; probe <= 3; ++probe)
            start(argv[probe]);  // warm the page cache for all
        std::vector<double> editorTime, bareTime, textTime, editorMemory, bareMemory, textMemory;
        for (int i = 0; i < rounds; ++i) {
            const Run editor = start(argv[1]);
            const Run bare = start(argv[2]);
            const Run text = start(argv[3]);
            editorTime.push_back(editor.milliseconds);
            bareTime.push_back(bare.milliseconds);
            textTime.push_back(text.milliseconds);
            editorMemory.push_back(editor.peakKilobytes);
            bareMemory.push_back(bare.peakKilobytes);
            textMemory.push_back(text.peakKilobytes);
        }
        using quorl::bench::median;
        const auto report = [](const char* what, const char* unit, double editor, const char* baseline, double bare, double target) {
            std::printf("%-34s %10.1f %s   %-30s %10.1f %s   ratio %5.2f (target <= %.1f)%s\n", what, editor, unit, baseline, bare, unit,
                        editor / bare, target, editor / bare <= target ? "" : "  MISSED");
        };
        report("start-up to first paint", "ms", median(editorTime), "bare window", median(bareTime), 1.3);
        report("peak resident memory", "kB", median(editorMemory), "bare window", median(bareMemory), 1.2);
        // Any window that shows text loads the fonts first; this baseline shows that share.
        report("start-up to first paint", "ms", median(editorTime), "bare window with one caption", median(textTime), 1.3);
        report("peak resident memory", "kB", median(editorMemory), "bare window with one caption", median(textMemory), 1.2);
    }
    return 0;
}
