// The window for screen readers: the text boxes named by their captions, the small buttons by
// what they do (their captions stay "<" and ">"), and the page, its counters, its stops of the
// keyboard focus and what each command changed through PageAccessibility.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ClientArea.h"
#include "Form1.h"
#include "ImageBox.h"
#include "PageAccessibility.h"
#include "messages/AccessibleText.h"

void Form1::makeAccessible()
{
    Label1[2]->setBuddy(txtSong);
    Label1[3]->setBuddy(txtChara);
    Label1[4]->setBuddy(txtPart);

    using quorl::messages::PageButton;
    const auto name = [this](QPushButton* button, PageButton does) {
        button->setAccessibleName(QString::fromStdString(quorl::messages::pageButtonName(does, words_)));
    };
    name(cmdBack, PageButton::PreviousPage);
    name(cmdNext, PageButton::NextPage);
    name(cmdBackM, PageButton::ShortenChart);
    name(cmdNextM, PageButton::LengthenChart);

    const PageAccessibility::Window window{.chart = &chart_,
                                           .rows = picF,
                                           .stops = pageStops(),
                                           .stopBeforeTheControls = picBar[2],
                                           .nowCaption = Label1[0],
                                           .now = lblNow,
                                           .maxCaption = Label1[1],
                                           .max = lblMax};
    accessibility_ = new PageAccessibility(window, words_, client_);
}
