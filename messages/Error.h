#pragma once

#include <string>

#include "base/Error.h"
#include "base/FileErrors.h"
#include "chart/ChartFileErrors.h"
#include "html/PageErrors.h"

// Every kind of error the program has, in the one type that messages/ puts into words: the
// kinds of each layer, and those that only the programs give (the window, the commands, the
// web page). Every layer's error widens into it by itself; a kind it holds without words in
// ErrorText.cpp does not build.
namespace quorl {

namespace errors {

// The programs' own.
struct OutputIsInput {  // the output names the input file, given as `input`
    std::string input;
    bool operator==(const OutputIsInput&) const = default;
};
struct OutputIsAChart {  // a page would go over a chart file
    bool operator==(const OutputIsAChart&) const = default;
};
struct OutputIsAPage {  // a chart would go over a chart page
    bool operator==(const OutputIsAPage&) const = default;
};
struct TextsLookLikeUtf8 {  // a warning: the texts read as CP932 but are valid UTF-8 beyond ASCII
    bool operator==(const TextsLookLikeUtf8&) const = default;
};

}  // namespace errors

// What only the programs give: a warning about a chart's texts, and the commands' refusals of
// an output.
using ProgramError = ErrorOf<errors::OutputIsInput, errors::OutputIsAChart, errors::OutputIsAPage, errors::TextsLookLikeUtf8>;

// Any error of the program.
using Error = JoinedError<FileError, ChartTextError, PageError, ProgramError>;

}  // namespace quorl
