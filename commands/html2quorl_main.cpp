#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

#include "commands/Html2Quorl.h"
#include "messages/Translations.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);  // as given, before Qt sees them
    QCoreApplication app(argc, argv);
    quorl::translations::install(app, quorl::translations::Catalogue::Commands);
    return quorl::runHtml2Quorl(arguments, std::cin, std::cout, std::cerr);
}
