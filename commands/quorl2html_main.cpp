/*
 * Starts the chart-to-HTML command; its exit status becomes the program's.
 */
#include "commands/ProgramMain.h"
#include "commands/Quorl2Html.h"

int main(int argc, char** argv)
{
    return quorl::runCommandLine(argc, argv, quorl::runQuorl2Html);
}
