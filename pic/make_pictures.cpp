// Writes the step tiles 0.bmp to 4.bmp and bar.bmp into PICTURE_FOLDER, the icon to ICON.svg,
// and the same icon to ICON.ico when it is named.
#include <fstream>
#include <iostream>
#include <string>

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make_pictures PICTURE_FOLDER ICON.svg [ICON.ico]\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (int value = 0; value <= 4; ++value)
        ok &= writeFile(folder + "/" + std::to_string(value) + ".bmp", quorl::pic::encodeBmp(quorl::pic::stepTile(value)));
    ok &= writeFile(folder + "/bar.bmp", quorl::pic::encodeBmp(quorl::pic::measureBar()));
    ok &= writeFile(argv[2], quorl::pic::iconSvg());
    if (argc == 4)
        ok &= writeFile(argv[3], quorl::pic::iconIco());
    return ok ? 0 : 1;
}
