/*
 * Splits a raw command line into arguments and tests file names against wildcard patterns.
 * splitCommandLine walks the line once, drops the quoting and marks whether each argument's
 * wildcards may be expanded. patternFolder gives the prefix of a pattern that is no part of the
 * file name, and matchesWildcard strips that same prefix before comparing. The functions share no
 * state.
 */
#include "WindowsCommandLine.h"

namespace quorl::windows {
namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool isWildcard(wchar_t c)
{
    return c == L'*' || c == L'?';
}

wchar_t foldedAscii(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// * and ? as they stand, nothing else special.
bool matchesExactly(std::wstring_view name, std::wstring_view pattern)
{
    // The last * seen and the place in the name it has taken up to: on a mismatch it takes one
    // more character.
    std::size_t star = std::wstring_view::npos;
    std::size_t starName = 0;
    std::size_t n = 0;
    std::size_t p = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == L'?' || foldedAscii(pattern[p]) == foldedAscii(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::wstring_view::npos) {
            // Goes back to just after the last * and lets it take one more character. For "abcb"
            // against "a*b", the * first takes nothing and b matches, but c is left over; the *
            // then grows to "b" and to "bc", and the final b matches.
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be *, which can stand for
    // nothing.
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<CommandLineArgument> splitCommandLine(std::wstring_view line)
{
    std::vector<CommandLineArgument> arguments;
    std::size_t at = 0;
    // The program's name: up to the first blank outside quotes, quotes dropped, no escapes.
    {
        CommandLineArgument program;
        bool quoted = false;
        for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) {
            if (line[at] == L'"')
                quoted = !quoted;
            else
                program.text += line[at];
        }
        arguments.push_back(std::move(program));
    }
    for (;;) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        // Blanks at the end of the line add no argument, while a pair of quotes with nothing
        // between them does add an empty one.
        if (at >= line.size())
            return arguments;
        CommandLineArgument argument;
        bool quoted = false;
        bool quotedWildcard = false;
        bool openWildcard = false;
        while (at < line.size() && (quoted || !isBlank(line[at]))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == L'\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == L'"') {
                // Before a quote each pair of backslashes gives one, and an odd one left over
                // makes the quote literal: three and a quote give one backslash and a quote
                // character.
                argument.text.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    argument.text += L'"';  // \" is a quote
                    ++at;
                } else if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
                    argument.text += L'"';  // "" inside quotes is a quote
                    at += 2;
                } else {
                    quoted = !quoted;
                    ++at;
                }
                continue;
            }
            argument.text.append(backslashes, L'\\');
            if (at >= line.size() || (!quoted && isBlank(line[at])))
                break;
            if (isWildcard(line[at]))
                (quoted ? quotedWildcard : openWildcard) = true;
            argument.text += line[at++];
        }
        // One quoted wildcard keeps the whole argument literal, even if another stands outside the
        // quotes.
        argument.expandable = openWildcard && !quotedWildcard;
        arguments.push_back(std::move(argument));
    }
}

// The result is a view into the pattern, so it lasts no longer than the caller's text.
std::wstring_view patternFolder(std::wstring_view pattern)
{
    const std::size_t slash = pattern.find_last_of(L"\\/");
    if (slash != std::wstring_view::npos)
        return pattern.substr(0, slash + 1);
    if (pattern.size() >= 2 && pattern[1] == L':')
        return pattern.substr(0, 2);
    return {};
}

bool matchesWildcard(std::wstring_view name, std::wstring_view pattern)
{
    pattern = pattern.substr(patternFolder(pattern).size());
    if (matchesExactly(name, pattern))
        return true;
    const bool noExtension = name.find(L'.') == std::wstring_view::npos;
    // "README" fails against "*.*" for want of a dot, then matches the "*" left once ".*" is cut
    // off.
    if (noExtension && pattern.ends_with(L".*"))
        return matchesExactly(name, pattern.substr(0, pattern.size() - 2));
    if (noExtension && pattern.ends_with(L"."))
        return matchesExactly(name, pattern.substr(0, pattern.size() - 1));
    return false;
}

}  // namespace quorl::windows
