/*
 * Starts the HTML-to-chart command; its exit status becomes the program's.
 */
#include "commands/Html2Quorl.h"
#include "commands/ProgramMain.h"

int main(int argc, char** argv)
{
    return quorl::runCommandLine(argc, argv, quorl::runHtml2Quorl);
}
