// Writes the step tiles 0.bmp to 4.bmp and bar.bmp into PICTURE_FOLDER, and each further file
// named, in the form its name says: the icon as NAME.svg, NAME.ico or NAME-SIZE.png, the tile
// of a step value without a picture of its own as unknown.bmp, or the page as the editor first
// shows it as first-page.png.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "Png.h"
#include "TileArt.h"

namespace {

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        std::cerr << "make_pictures: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

// The picture `path` names, or nothing for a name of no such form.
std::optional<std::string> picture(const std::string& path)
{
    if (path.ends_with("unknown.bmp"))
        return quorl::pic::encodeBmp(quorl::pic::unknownStepTile());
    if (path.ends_with("first-page.png"))
        return quorl::pic::encodePng(quorl::layout::kColumnWidth, quorl::layout::kClientHeight, quorl::pic::firstPagePixels());
    if (path.ends_with(".svg"))
        return quorl::pic::iconSvg();
    if (path.ends_with(".ico"))
        return quorl::pic::iconIco();
    const std::size_t dash = path.rfind('-');
    if (path.ends_with(".png") && dash != std::string::npos) {
        const int size = std::atoi(path.c_str() + dash + 1);
        if (size > 0 && size <= 1024)
            return quorl::pic::encodePng(size, size, quorl::pic::iconPixels(size));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: make_pictures PICTURE_FOLDER [ICON.svg|ICON.ico|ICON-SIZE.png|unknown.bmp|first-page.png]...\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (int value = 0; value <= 4; ++value)
        ok &= writeFile(folder + "/" + std::to_string(value) + ".bmp", quorl::pic::encodeBmp(quorl::pic::stepTile(value)));
    ok &= writeFile(folder + "/bar.bmp", quorl::pic::encodeBmp(quorl::pic::measureBar()));
    for (int i = 2; i < argc; ++i) {
        const std::optional<std::string> bytes = picture(argv[i]);
        if (!bytes) {
            std::cerr << "make_pictures: no picture of the form of " << argv[i] << '\n';
            return 2;
        }
        ok &= writeFile(argv[i], *bytes);
    }
    return ok ? 0 : 1;
}
