// The command line and the standard streams on POSIX systems. Messages are written in the
// character set of the user's locale: UTF-8 as they are, any other converted, and in English
// where that character set cannot hold the user's language (ja_JP.ISO-8859-1, say).
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <iostream>

#include "LineBuffer.h"
#include "ProgramPlatform.h"
#include "base/Iconv.h"
#include "base/Utf8.h"
#include "messages/EmbeddedCatalogues.h"
#include "messages/Words.h"

namespace quorl {
namespace {

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG), as the C library names
// it, without changing the program's own. Where the locale is not installed, the part of its
// name that names one (ja_JP.eucJP); with no locale at all, UTF-8, as terminals are now.
std::string localeCodeset()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            name = value;
            break;
        }
    }
    if (name.empty() || name == "C" || name == "POSIX")
        return "UTF-8";
    if (const locale_t user = ::newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        user != static_cast<locale_t>(nullptr)) {
        std::string codeset = ::nl_langinfo_l(CODESET, user);
        ::freelocale(user);
        return codeset;
    }
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? std::string("UTF-8") : name.substr(dot + 1, name.find('@', dot) - dot - 1);
}

bool isUtf8(const std::string& codeset)
{
    return codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8" || codeset == "utf-8";
}

// Messages in UTF-8 written in another character set, line by line. Bytes that are no UTF-8
// (a file name in the locale's own encoding, which came in as it stands) pass as they are; a
// character the character set lacks shows as "?".
class LocaleTextBuffer : public LineBuffer {
public:
    LocaleTextBuffer(std::ostream& target, const std::string& codeset) : target_(target), convert_(codeset.c_str(), "UTF-8") {}
    ~LocaleTextBuffer() override { sync(); }
    LocaleTextBuffer(const LocaleTextBuffer&) = delete;
    LocaleTextBuffer& operator=(const LocaleTextBuffer&) = delete;

protected:
    bool writeOut(std::string& pending) override
    {
        std::string out;
        std::string_view rest = pending;
        while (!rest.empty()) {
            const utf8::Decoded character = utf8::decodeFirst(rest);
            const std::string_view bytes = rest.substr(0, character.length);
            const bool valid = character.codePoint != 0xFFFD || bytes == "\xEF\xBF\xBD";
            if (!valid) {
                out += bytes;
            } else if (const std::optional<std::string> converted = convert_.convert(bytes)) {
                out += *converted;
            } else {
                out += '?';
            }
            rest.remove_prefix(character.length);
        }
        pending.clear();
        target_ << out << std::flush;
        return static_cast<bool>(target_);
    }

private:
    std::ostream& target_;
    Iconv convert_;
};

}  // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string shownLanguage(const std::string& language)
{
    const std::string codeset = localeCodeset();
    if (isUtf8(codeset) || language == "en")
        return language;
    Iconv convert(codeset.c_str(), "UTF-8");
    if (!convert.ok())
        return "en";
    for (const messages::EmbeddedCatalogue& catalogue : messages::embeddedCatalogues()) {
        if (catalogue.name != "quorltohtml-commands" || catalogue.language != language)
            continue;
        for (const auto& [context, translations] : messages::readTsCatalogue(catalogue.text).contexts) {
            for (const auto& [source, translation] : translations) {
                if (!convert.convert(translation))
                    return "en";
            }
        }
    }
    return language;
}

namespace {

class LocaleConsoleStreams final : public ConsoleStreams {
public:
    const StandardStreams& streams() const override { return streams_; }

private:
    std::string codeset_ = localeCodeset();
    bool utf8_ = isUtf8(codeset_);
    LocaleTextBuffer textBuffer_{std::cout, codeset_};
    LocaleTextBuffer errorBuffer_{std::cerr, codeset_};
    std::ostream text_{utf8_ ? std::cout.rdbuf() : &textBuffer_};
    std::ostream err_{utf8_ ? std::cerr.rdbuf() : &errorBuffer_};
    StandardStreams streams_{std::cin, std::cout, text_, err_};
};

}  // namespace

std::unique_ptr<ConsoleStreams> openConsoleStreams()
{
    return std::make_unique<LocaleConsoleStreams>();
}

}  // namespace quorl
