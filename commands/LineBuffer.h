#pragma once

#include <streambuf>
#include <string>

namespace quorl {

// A stream buffer for the commands' messages: it gathers what is written and hands it on a
// line at a time (and at a flush), so that each message reaches the terminal or file whole and
// can be converted as a whole. A line that cannot be written out fails the stream (badbit). A
// derived class writes the lines out and calls sync() from its own destructor.
class LineBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

    // Writes out what it can of `pending` (UTF-8) and removes that from it; false when the
    // writing failed.
    virtual bool writeOut(std::string& pending) = 0;

private:
    std::string pending_;
};

}  // namespace quorl
