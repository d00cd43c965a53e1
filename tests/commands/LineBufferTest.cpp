// The commands' message streams: whole lines handed on, and a line that cannot be written out
// failing the stream, so that a command knows its message was lost.
#include "commands/LineBuffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorl {
namespace {

// Takes lines until it is told to fail.
class Lines : public LineBuffer {
public:
    std::vector<std::string> written;
    bool failing = false;

protected:
    bool writeOut(std::string& pending) override
    {
        if (failing)
            return false;
        if (!pending.empty())
            written.push_back(pending);
        pending.clear();
        return true;
    }
};

TEST(LineBuffer, HandsOnWholeLines)
{
    Lines lines;
    std::ostream out(&lines);
    out << "quorl2html: "
        << "a.txt: " << 'x' << '\n'
        << "髙橋 ";
    out << "second\n";
    EXPECT_EQ(lines.written, (std::vector<std::string>{"quorl2html: a.txt: x\n", "髙橋 second\n"}));
    EXPECT_TRUE(out.good());
}

TEST(LineBuffer, ALineThatCannotBeWrittenFailsTheStream)
{
    struct Case {
        const char* name;
        void (*write)(std::ostream&);
    };
    for (const Case& c : {Case{"a string", [](std::ostream& out) { out << "lost line\n"; }},
                          Case{"a character", [](std::ostream& out) { out << "lost" << '\n'; }},
                          Case{"a flush", [](std::ostream& out) { out << "lost" << std::flush; }}}) {
        Lines lines;
        lines.failing = true;
        std::ostream out(&lines);
        c.write(out);
        EXPECT_TRUE(out.bad()) << c.name;
        EXPECT_TRUE(lines.written.empty()) << c.name;
    }
}

}  // namespace
}  // namespace quorl
