/*
 * Looks up the program's texts in catalogues embedded in it as Qt Linguist XML. The first request
 * for a name and language parses the matching catalogue into nested maps; later ones share that
 * result through a cache for the whole process. Each Words keeps a shared pointer to its
 * catalogue, and a lookup that fails at any level falls back to the source text.
 */
#include "Words.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "EmbeddedCatalogues.h"
#include "base/CharacterReferences.h"

namespace quorl::messages {
namespace {

// The text of `element` in `xml` from `from` on: what stands between <element ...> and
// </element>, and the place after it. Nothing when it does not occur.
struct Element {
    // The raw text between the element's name and its '>', with the closing slash of an empty
    // element included. Like the content, it is a view into the searched text and must not outlive
    // it.
    std::string_view attributes;
    std::string_view content;
    // An offset into the text that was searched, to be passed as `from` to find the next element.
    std::size_t end;
};

// Searches for the tags as plain text instead of parsing the XML. The content ends at the first
// matching closing tag, so an element nested in another of the same name would end the outer one
// early.
std::optional<Element> findElement(std::string_view xml, std::string_view element, std::size_t from = 0)
{
    std::string open(1, '<');
    open += element;
    for (std::size_t at = xml.find(open, from); at != std::string_view::npos; at = xml.find(open, at + 1)) {
        const std::size_t nameEnd = at + open.size();
        if (nameEnd >= xml.size() || (xml[nameEnd] != '>' && xml[nameEnd] != ' ' && xml[nameEnd] != '/'))
            continue;  // a longer name beginning alike
        const std::size_t tagEnd = xml.find('>', nameEnd);
        if (tagEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view attributes = xml.substr(nameEnd, tagEnd - nameEnd);
        // An element such as <translation/> has no closing tag to look for; its content is empty.
        if (attributes.ends_with('/'))
            return Element{attributes, {}, tagEnd + 1};
        std::string close = "</";
        close += element;
        close += '>';
        const std::size_t closeAt = xml.find(close, tagEnd + 1);
        if (closeAt == std::string_view::npos)
            return std::nullopt;
        return Element{attributes, xml.substr(tagEnd + 1, closeAt - tagEnd - 1), closeAt + close.size()};
    }
    return std::nullopt;
}

// The named references of XML.
constexpr NamedReference kXmlReferences[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

// XML's character data with its references decoded.
std::string characterData(std::string_view text)
{
    return decodeReferences(text, kXmlReferences);
}

}  // namespace

// Walks the contexts and the messages within each, resuming after the end of the element before. A
// missing closing tag makes the search return nothing, which ends that loop and keeps what was
// read so far.
Catalogue readTsCatalogue(std::string_view text)
{
    Catalogue catalogue;
    for (std::optional<Element> context = findElement(text, "context"); context; context = findElement(text, "context", context->end)) {
        const std::optional<Element> name = findElement(context->content, "name");
        if (!name)
            continue;
        // Contexts of the same name share one map, so their messages are merged.
        auto& messages = catalogue.contexts[characterData(name->content)];
        for (std::optional<Element> message = findElement(context->content, "message"); message;
             message = findElement(context->content, "message", message->end)) {
            const std::optional<Element> source = findElement(message->content, "source");
            const std::optional<Element> translation = findElement(message->content, "translation");
            if (!source || !translation || translation->attributes.find("type=") != std::string_view::npos || translation->content.empty())
                continue;  // unfinished, vanished or obsolete
            // Both sides are decoded, because translate looks up the source as the code spells it,
            // with '&' and not "&amp;". When a source repeats within a context, the later
            // translation wins.
            messages[characterData(source->content)] = characterData(translation->content);
        }
    }
    return catalogue;
}

namespace {

// The catalogue embedded as `name` in `language`, read the first time any Words asks for it
// and kept for the rest of the process; none when the program has no such catalogue.
std::shared_ptr<const Catalogue> embeddedCatalogue(std::string_view name, std::string_view language)
{
    // Guards the map below and is held during the parsing too, so two threads asking at once do
    // not read the same catalogue twice.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Catalogue>, std::less<>> read;
    const std::lock_guard lock(mutex);
    std::pair<std::string, std::string> key{name, language};
    if (const auto found = read.find(key); found != read.end())
        return found->second;
    std::shared_ptr<const Catalogue> catalogue;
    for (const EmbeddedCatalogue& embedded : embeddedCatalogues()) {
        if (embedded.name == name && embedded.language == language)
            catalogue = std::make_shared<const Catalogue>(readTsCatalogue(embedded.text));
    }
    // A null result is stored as well, so a language without a catalogue is not searched for
    // again.
    read.emplace(std::move(key), catalogue);
    return catalogue;
}

}  // namespace

// The catalogue is looked up with the member language_, since the parameter has been moved from by
// then. This relies on language_ being declared before catalogue_ in the class.
Words::Words(Register speaking, std::string language)
    : language_(std::move(language)),
      catalogue_(embeddedCatalogue(speaking == Register::Window ? "quorltohtml" : "quorltohtml-commands", language_))
{
}

std::string Words::translate(std::string_view context, std::string_view source) const
{
    if (catalogue_) {
        // The maps compare with std::less<>, so the views are looked up without making strings of
        // them.
        if (const auto messages = catalogue_->contexts.find(context); messages != catalogue_->contexts.end()) {
            if (const auto found = messages->second.find(source); found != messages->second.end())
                return found->second;
        }
    }
    return std::string(source);
}

}  // namespace quorl::messages
