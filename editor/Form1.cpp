/*
 * Builds the editor's window and keeps it in line with the chart. Input arrives three ways: key
 * presses through the event filter on the native window, mouse presses through the row boxes'
 * signal, and clicks through the buttons. What changed in the chart then goes to showChanges,
 * which refreshes the counters and the page and afterwards tells assistive technology. The
 * constructor's order matters: the controls must exist before they are chained for Tab, filled by
 * Form_Load or compared in the focus rule.
 */
#include "Form1.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

#include "ClientArea.h"
#include "ImageBox.h"
#include "KeyCodes.h"
#include "PageAccessibility.h"
#include "TextBox.h"
#include "chart/PageLayout.h"

namespace {

using namespace quorl::layout;

// Returns the widget with its own type, so that a control can be created, named, placed and stored
// in one expression. The geometry is relative to the widget's parent, here the client area.
template <class Widget>
Widget* place(Widget* widget, const QString& name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// Tahoma where the system has it; otherwise a face of much the same width, so that the
// captions fit the places laid out for Tahoma. Choosing the family here, rather than listing
// both, spares the font system a search for Tahoma's substitutes at every start.
QFont tahoma(int pointSize)
{
    // Looked up at the first call and kept for the later ones.
    static const QString family =
        QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans Condensed");
    QFont font(family, pointSize, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A text box holds one line: a line end pasted into it is taken out again, so that no
// text can carry one into a file.
void keepOnOneLine(QLineEdit* box)
{
    // setText below emits textChanged again from inside this handler. That nested call finds no
    // line end and returns at once, so the recursion stops there. With the box as context, the
    // connection ends when the box does.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
            return;
        QString oneLine = text;
        oneLine.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        // Taken before setText, which moves the cursor to the end. With "a\r\nb" and the cursor at
        // 4, two characters go and the cursor lands at 2, still behind the b.
        const int cursor = box->cursorPosition() - static_cast<int>(text.size() - oneLine.size());
        box->setText(oneLine);
        // The difference can fall below zero: a cursor at 0 before a lone line end gives -1.
        box->setCursorPosition(std::max(0, cursor));
    });
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so those listed here are what remains,
// and there is no maximize button.
Form1::Form1(PlatformDialogs& dialogs, const QString& pictureFolder, quorl::messages::Words words, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs), words_(std::move(words)), CMD(dialogs, this)
{
    setWindowTitle(QStringLiteral("QuorltoHTML 譜面入力簡易エディタ"));
    setFixedSize(kClientWidth, kClientHeight);
    createClientArea();
    createControls();
    arrangeTabOrder();
    // accessibility_ is still null here, so the first page is shown without being announced.
    Form_Load(pictureFolder);
    makeAccessible();

    connect(qApp, &QApplication::focusChanged, this, &Form1::onFocusChanged);
    // Makes the native window now, before the first show. Without it windowHandle() would be null
    // and there would be nothing to filter key presses on or to follow from screen to screen.
    create();
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, &Form1::fitTheScreen);
    picF[0]->setFocus();
}

Form1::~Form1()
{
    disconnect(qApp, &QApplication::focusChanged, this, &Form1::onFocusChanged);
}

// The controls stand on a client area of their own inside a scroll area, which shows no frame
// and no scroll bar while the window fits its screen.
void Form1::createClientArea()
{
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("clientScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    client_ = new ClientArea;
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    // The client area was created without a parent; setWidget makes the scroll area its owner. The
    // scroll area does not resize its widget by default, so the client area keeps its fixed size
    // when the window shrinks.
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

// Fits again at each show, when the frame's size can be known; before that the frame may still
// measure as nothing.
void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitTheScreen();
}

// A window of fixed size where the screen has room for it, as the window has always been. On a
// screen too small for it (a laptop at 200 %, say) it shrinks to what the screen has room for
// and the client area scrolls, so that every row and control can still be reached.
void Form1::fitTheScreen()
{
    const QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen)
        return;
    // What the title bar and borders add around the client area. The screen has to hold both, so
    // this is taken off the available size first.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    const QSize client(kClientWidth, kClientHeight);
    // Both directions must fit. With 683 × 354 left on the screen, the width is enough for 444 but
    // the height is not for 529, so the window shrinks and may scroll.
    const bool fits = room.width() >= client.width() && room.height() >= client.height();
    const Qt::ScrollBarPolicy bars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scrollArea_->setHorizontalScrollBarPolicy(bars);
    scrollArea_->setVerticalScrollBarPolicy(bars);
    if (fits) {
        setFixedSize(client);
        return;
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Loosens the limits before resizing, since an earlier setFixedSize would otherwise hold the
    // window at its full size.
    setMinimumSize(4 * bar, 4 * bar);
    setMaximumSize(client + QSize(bar, bar));
    // One bar's extent is added each way, so that a scroll bar need not cover the controls. With
    // bars of 16 and room for 683 × 354, the limit of 460 × 545 becomes 460 × 354: the full 444
    // across plus the vertical bar.
    resize(room.boundedTo(client + QSize(bar, bar)));
    // Brings the title bar back into reach if the window's corner lies outside the available area.
    if (!screen->availableGeometry().contains(frameGeometry().topLeft()))
        move(screen->availableGeometry().topLeft());
}

void Form1::createControls()
{
    for (std::size_t i = 0; i < picBar.size(); ++i)
        picBar[i] = place(new ImageBox(client_), QStringLiteral("picBar%1").arg(i), QRect(0, kBarTops[i], kColumnWidth, kBarHeight));
    for (int row = 0; row < quorl::kPageRows; ++row) {
        ImageBox* box =
            place(new ImageBox(client_), QStringLiteral("picF%1").arg(row), QRect(kRowLeft, rowTop(row), kRowWidth, kRowHeight));
        // The row is captured by value, because the handler runs long after the loop has ended.
        connect(box, &ImageBox::mousePressed, this, [this, row](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at) {
            // Left, right and middle become the chart's own button codes; another button passes on
            // with Qt's number.
            const int Button = button == Qt::LeftButton     ? quorl::kLeftButton
                               : button == Qt::RightButton  ? quorl::kRightButton
                               : button == Qt::MiddleButton ? quorl::kMiddleButton
                                                            : static_cast<int>(button);
            picF_MouseDown(row, Button, quorl::keys::shiftMask(modifiers), static_cast<float>(at.x()), static_cast<float>(at.y()));
        });
        picF[static_cast<std::size_t>(row)] = box;
    }
    // One picture serves both markers. They start beside the first row, and PutQuorl moves them to
    // the cursor row from then on.
    QPixmap marker(kMarkerWidth, kRowHeight);
    marker.fill(QColor(QRgb(kMarkerColour)));
    for (std::size_t i = 0; i < picKN.size(); ++i) {
        picKN[i] =
            place(new ImageBox(client_), QStringLiteral("picKN%1").arg(i), QRect(kMarkerLefts[i], kFirstRowTop, kMarkerWidth, kRowHeight));
        picKN[i]->setPicture(marker);
    }

    // The index decides the slot in Label1 and the object name, not the order of creation: index 2
    // is made first.
    const auto label = [this](int index, const QString& caption, QRect geometry) {
        QLabel* l = place(new QLabel(caption, client_), QStringLiteral("Label1_%1").arg(index), geometry);
        l->setFont(tahoma(12));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label1[static_cast<std::size_t>(index)] = l;
    };
    const auto textBox = [this](const QString& name, QRect geometry) {
        QLineEdit* box = place(new TextBox(client_), name, geometry);
        box->setTextMargins(0, 0, 0, 0);
        keepOnOneLine(box);
        return box;
    };
    const auto button = [this](const QString& name, const QString& caption, QRect geometry) {
        QPushButton* b = place(new QPushButton(caption, client_), name, geometry);
        b->setAutoDefault(true);  // Enter presses the focused button, as Space does
        return b;
    };
    // Counters are aligned to the right, so the last digit keeps its place as the number grows.
    const auto counter = [this](const QString& name, QRect geometry) {
        QLabel* l = place(new QLabel(client_), name, geometry);
        l->setFont(tahoma(12));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return l;
    };

    // The three captions differ in width but end at the same x: 236 + 49, 196 + 89 and 240 + 45
    // all give 285, three pixels before the text boxes at 288.
    label(2, QStringLiteral("Song:"), QRect(236, 20, 49, 21));
    txtSong = textBox(QStringLiteral("txtSong"), QRect(288, 24, 141, 18));
    // "Charactor" is the caption users know; spelled so on purpose.
    label(3, QStringLiteral("Charactor:"), QRect(196, 44, 89, 21));
    txtChara = textBox(QStringLiteral("txtChara"), QRect(288, 48, 141, 18));
    label(4, QStringLiteral("Part:"), QRect(240, 68, 45, 21));
    txtPart = textBox(QStringLiteral("txtPart"), QRect(288, 72, 141, 18));

    label(0, QStringLiteral("Now:"), QRect(196, 116, 41, 21));
    cmdBack = button(QStringLiteral("cmdBack"), QStringLiteral("<"), QRect(240, 116, 21, 21));
    lblNow = counter(QStringLiteral("lblNow"), QRect(264, 116, 37, 17));
    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral(">"), QRect(304, 116, 21, 21));
    label(1, QStringLiteral("Max:"), QRect(196, 152, 41, 21));
    cmdBackM = button(QStringLiteral("cmdBackM"), QStringLiteral("<"), QRect(240, 152, 21, 21));
    lblMax = counter(QStringLiteral("lblMax"), QRect(264, 152, 37, 17));
    cmdNextM = button(QStringLiteral("cmdNextM"), QStringLiteral(">"), QRect(304, 152, 21, 21));

    // The ampersand makes the next letter a shortcut with Alt: O, S and H.
    cmdOpen = button(QStringLiteral("cmdOpen"), QStringLiteral("&Open"), QRect(188, 192, 73, 21));
    cmdSave = button(QStringLiteral("cmdSave"), QStringLiteral("&Save"), QRect(268, 192, 73, 21));
    cmdHTML = button(QStringLiteral("cmdHTML"), QStringLiteral("&HTML"), QRect(348, 192, 73, 21));
    for (QPushButton* b : {cmdOpen, cmdSave, cmdHTML})
        b->setFont(tahoma(9));

    connect(cmdBack, &QPushButton::clicked, this, &Form1::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &Form1::cmdNext_Click);
    connect(cmdBackM, &QPushButton::clicked, this, &Form1::cmdBackM_Click);
    connect(cmdNextM, &QPushButton::clicked, this, &Form1::cmdNextM_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &Form1::cmdOpen_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Form1::cmdSave_Click);
    connect(cmdHTML, &QPushButton::clicked, this, &Form1::cmdHTML_Click);
}

// Gives 37 stops: 32 rows, three bars and two markers. Each bar comes where it is listed among the
// rows, the middle one between rows 15 and 16. The markers must stay last, because arrangeTabOrder
// cuts them off the end by their number.
std::vector<QWidget*> Form1::pageStops() const
{
    std::vector<QWidget*> stops{picF[0], picBar[0]};
    for (int row = 1; row <= 15; ++row)
        stops.push_back(picF[static_cast<std::size_t>(row)]);
    stops.push_back(picBar[1]);
    for (int row = 16; row <= 31; ++row)
        stops.push_back(picF[static_cast<std::size_t>(row)]);
    stops.insert(stops.end(), {picBar[2], picKN[0], picKN[1]});
    return stops;
}

void Form1::arrangeTabOrder()
{
    const std::vector<QWidget*> stops = pageStops();
    // Splits the stops in front of the two markers: the 35 before it open the order, and the
    // markers follow after cmdSave.
    const auto markers = stops.end() - static_cast<std::ptrdiff_t>(picKN.size());
    std::vector<QWidget*> order(stops.begin(), markers);
    order.insert(order.end(), {cmdBack, cmdNext, cmdNextM, cmdBackM, txtSong, txtChara, txtPart, cmdOpen, cmdSave});
    order.insert(order.end(), markers, stops.end());
    order.push_back(cmdHTML);
    // Chains neighbours from front to back, each pair starting with the widget the last one ended
    // with. Linking them in another order could break up links already made.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::Form_Load(const QString& pictureFolder)
{
    // A picture that could not be used does not stop the start-up: each problem becomes a warning
    // on stderr, and the window goes on with the pictures returned.
    LoadedPictures loaded = loadPagePictures(pictureFolder);
    pictures_ = std::move(loaded.pictures);
    QTextStream warnings(stderr);
    for (const PictureProblem& problem : loaded.problems) {
        // An empty readError means that the file was read but its size was not the expected one,
        // so the reason is put together from the two sizes.
        const std::string reason = problem.readError.isEmpty()
                                       ? quorl::messages::pictureOfTheWrongSize(problem.size.width(), problem.size.height(),
                                                                                problem.expected.width(), problem.expected.height(), words_)
                                       : problem.readError.toLower().toStdString();
        warnings << "quorltohtml: "
                 << QString::fromStdString(
                        quorl::messages::pictureWarning(QDir::toNativeSeparators(problem.path).toStdString(), reason, words_))
                 << Qt::endl;
    }
    for (ImageBox* bar : picBar)
        bar->setPicture(pictures_.bar);

    // The reset comes before the first showChanges, which draws whatever the chart holds at that
    // moment. All three flags are set there because no label or row box has been filled yet.
    chart_.startupReset();
    showChanges({.nowMeasure = true, .maxMeasure = true, .page = true});
}

void Form1::PutQuorl()
{
    for (int row = 0; row < quorl::kPageRows; ++row)
        picF[static_cast<std::size_t>(row)]->setPicture(pictures_.tileOf(chart_.pageRowStep(row)));
    const int top = rowTop(chart_.CursorRow);
    // The markers move before the scrolling below, which follows the first marker to the cursor
    // row. Its vertical margin of one row height keeps the neighbouring row in view too.
    for (std::size_t i = 0; i < picKN.size(); ++i)
        picKN[i]->move(kMarkerLefts[i], top);
    // Where the client area scrolls, the cursor row stays in sight as it moves.
    if (scrollArea_->verticalScrollBar()->isVisible())
        scrollArea_->ensureWidgetVisible(picKN[0], 0, kRowHeight);
}

// Labels and page are refreshed before the announcement, so that a screen reader asking back at
// once gets the new state. With no flag set, nothing is redrawn and nothing is announced.
void Form1::showChanges(quorl::Changed changed)
{
    if (changed.nowMeasure)
        updateLblNow();
    if (changed.maxMeasure)
        updateLblMax();
    if (changed.page)
        PutQuorl();
    // The one place assistive technology hears that the window shows something new.
    if (accessibility_ && (changed.nowMeasure || changed.maxMeasure || changed.page))
        accessibility_->chartShown();
}

void Form1::updateLblNow()
{
    // The chart counts measures from 0, the label from 1: a NowMeasure of 0 reads 1.
    lblNow->setText(QString::number(chart_.NowMeasure + 1));
}

void Form1::updateLblMax()
{
    // Shifted by one like lblNow, so that the two counters can be compared: a MaxMeasure of 7
    // reads 8.
    lblMax->setText(QString::number(chart_.MaxMeasure + 1));
}

// Taking the focus from a text box or button this way also turns key preview back on, through
// onFocusChanged.
void Form1::focusFirstRow()
{
    picF[0]->setFocus(Qt::OtherFocusReason);
}

// Qt passes null when no widget had or takes the focus. Null matches none of the ten, as their
// pointers are set before the focus signal is connected.
bool Form1::switchesKeyPreview(const QWidget* widget) const
{
    for (const QWidget* control :
         {static_cast<const QWidget*>(txtSong), static_cast<const QWidget*>(txtChara), static_cast<const QWidget*>(txtPart)})
        if (widget == control)
            return true;
    for (const QPushButton* button : {cmdBack, cmdNext, cmdBackM, cmdNextM, cmdOpen, cmdSave, cmdHTML})
        if (widget == button)
            return true;
    return false;
}

// txtSong_GotFocus, cmdBack_LostFocus and the rest: the ten text boxes and buttons share one
// rule, the control that loses the focus first.
void Form1::onFocusChanged(QWidget* old, QWidget* now)
{
    // Must come before the check of the new control. From txtSong to txtChara, preview goes on and
    // then off again; the other way round it would stay on while the user types a title.
    if (switchesKeyPreview(old))
        KeyPreview = true;
    // An image box matches neither check, so moving between rows leaves the preview unchanged.
    if (switchesKeyPreview(now))
        KeyPreview = false;
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Watching the window rather than the widgets sees every key press once, before the
    // focused control; returning false hands it on to that control unchanged.
    if (KeyPreview && watched == windowHandle() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key goes on as a virtual key code and a shift mask, the form Form_KeyDown takes.
        // Repeats from a held key arrive here as well, since they are key presses too.
        Form_KeyDown(quorl::keys::virtualKeyCode(*key), quorl::keys::shiftMask(key->modifiers()));
    }
    return QWidget::eventFilter(watched, event);
}
