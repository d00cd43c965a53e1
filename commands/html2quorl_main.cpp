#include <iostream>
#include <string>
#include <vector>

#include "commands/Html2Quorl.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quorl::runHtml2Quorl(arguments, std::cout, std::cerr);
}
