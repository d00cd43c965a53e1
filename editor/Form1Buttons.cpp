// The page and length buttons. Each hands the focus back to the first row box, whether or
// not it changed anything, so that the keys edit the chart again.
#include "Form1.h"

void Form1::cmdBack_Click()
{
    showChanges(quorl::PageBack(chart_));
    focusFirstRow();
}

void Form1::cmdNext_Click()
{
    showChanges(quorl::nextPageInsideTheChart(chart_));
    focusFirstRow();
}

void Form1::cmdBackM_Click()
{
    showChanges(quorl::shortenChart(chart_));
    focusFirstRow();
}

void Form1::cmdNextM_Click()
{
    showChanges(quorl::lengthenChart(chart_));
    focusFirstRow();
}
