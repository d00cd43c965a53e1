# Writes the catalogues into a C++ source as byte arrays, for the program to read at run time:
#   cmake -DOUTPUT=file.cpp -DCATALOGUES="name|language|path.ts;..." -P EmbedCatalogues.cmake
# Bytes rather than string literals, so that no character of a catalogue needs escaping.
set(arrays "")
set(entries "")
set(index 0)
foreach(catalogue ${CATALOGUES})
  string(REPLACE "|" ";" parts "${catalogue}")
  list(GET parts 0 name)
  list(GET parts 1 language)
  list(GET parts 2 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "const char kCatalogue${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${name}\", \"${language}\", {kCatalogue${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by EmbedCatalogues.cmake from translations/*.ts; not to be edited.
#include \"messages/EmbeddedCatalogues.h\"

namespace quorl::messages {
namespace {

${arrays}
constexpr EmbeddedCatalogue kCatalogues[] = {
${entries}};

}  // namespace

std::span<const EmbeddedCatalogue> embeddedCatalogues()
{
    return kCatalogues;
}

}  // namespace quorl::messages
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
