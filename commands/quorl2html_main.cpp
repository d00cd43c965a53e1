#include <iostream>
#include <string>
#include <vector>

#include "commands/Quorl2Html.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quorl::runQuorl2Html(arguments, std::cout, std::cerr);
}
