#include "PageAccessibility.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <algorithm>
#include <string>

#include "ImageBox.h"
#include "StatusAnnouncer.h"
#include "chart/PageRowPlace.h"
#include "messages/AccessibleText.h"

namespace {

std::string toUtf8(const QString& text)
{
    return text.toStdString();
}

quorl::messages::ShownCounter shownCounter(const QLabel* caption, const QLabel* counter)
{
    return {toUtf8(caption->text()), toUtf8(counter->text())};
}

}  // namespace

PageAccessibility::PageAccessibility(const Window& window, quorl::messages::Words words, QWidget* clientArea)
    : QObject(clientArea), window_(window), words_(std::move(words)), clientArea_(clientArea), announcer_(new StatusAnnouncer(clientArea))
{
    setObjectName(QStringLiteral("page"));
    announcer_->setObjectName(QStringLiteral("status"));
    QAccessible::installActivationObserver(this);
    connect(qApp, &QApplication::focusChanged, this, &PageAccessibility::focusChanged);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

PageAccessibility::~PageAccessibility()
{
    QAccessible::removeActivationObserver(this);
}

QString PageAccessibility::name() const
{
    return QString::fromStdString(quorl::messages::pageName(words_));
}

QString PageAccessibility::rowName(int row) const
{
    const quorl::Chart& chart = *window_.chart;
    return QString::fromStdString(quorl::messages::rowName(quorl::pageRowPlace(chart, row), chart.pageRowStep(row), words_));
}

QRect PageAccessibility::rowRect(int row) const
{
    const ImageBox* box = window_.rows[static_cast<std::size_t>(row)];
    return {box->mapToGlobal(QPoint(0, 0)), box->size()};
}

bool PageAccessibility::rowHasFocus(int row) const
{
    return row == window_.chart->CursorRow && isPageStop(QApplication::focusWidget());
}

QWindow* PageAccessibility::window() const
{
    return clientArea_->window()->windowHandle();
}

// The keys edit the chart while any image box of the window holds the keyboard focus.
bool PageAccessibility::isPageStop(const QWidget* widget) const
{
    return widget && widget->parentWidget() == clientArea_ && qobject_cast<const ImageBox*>(widget);
}

void PageAccessibility::accessibilityActiveChanged(bool active)
{
    if (!active)
        return;
    nameCounters();
    rememberShown();
}

void PageAccessibility::chartShown()
{
    scheduleUpdate();
}

void PageAccessibility::focusChanged(QWidget* old, QWidget* now)
{
    if (!isPageStop(old) && !isPageStop(now))
        return;
    // A click on a button takes the focus from the page and gives it back in one event.
    if (isPageStop(old) && !isPageStop(now))
        focusLeftThePage_ = true;
    scheduleUpdate();
}

// Qt tells of a widget's focus after the widget's own events; the cursor row's news must come
// after it, or a screen reader takes Qt's news as the later one and drops the cursor's.
void PageAccessibility::scheduleUpdate()
{
    if (updatePending_ || !QAccessible::isActive())
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, &PageAccessibility::tellWhatChanged, Qt::QueuedConnection);
}

// In the order a listener needs them: the rows that changed are renamed; one announcement says
// what the command did; then the cursor row takes the accessible focus, and a screen reader
// says the row as the focus comes to it. The announcement names the cursor row only where the
// focus stays on its row, which no screen reader says again.
void PageAccessibility::tellWhatChanged()
{
    updatePending_ = false;
    if (!QAccessible::isActive())
        return;
    const quorl::Chart& chart = *window_.chart;
    const quorl::PageChanges changes = quorl::pageChanges(shown_, chart);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(this);
    const auto tell = [page](int row, QAccessible::Event what) {
        QAccessibleEvent event(page->child(row), what);
        QAccessible::updateAccessibility(&event);
    };
    if (changes.pageTurned)
        for (int row = 0; row < quorl::kPageRows; ++row)
            tell(row, QAccessible::NameChanged);
    for (const int row : changes.rewrittenRows)
        tell(row, QAccessible::NameChanged);
    nameCounters();

    QWidget* focus = QApplication::focusWidget();
    const bool onPage = isPageStop(focus);
    const bool wasOnPage = !shownFocusStop_.isNull() && !focusLeftThePage_;
    const quorl::messages::PageFocus pageFocus = quorl::messages::pageFocus(wasOnPage, onPage, changes);
    std::string said = quorl::messages::changeAnnouncement(changes, chart, shownCounter(window_.nowCaption, window_.now),
                                                           shownCounter(window_.maxCaption, window_.max), pageFocus, words_);
    // From one of the page's boxes to another (Tab, a click that changes nothing) the accessible
    // focus stays on the cursor row, and a screen reader would say nothing: it hears which stop
    // the keyboard focus came to.
    if (said.empty() && pageFocus == quorl::messages::PageFocus::Stays && shownFocusStop_ != focus)
        said = stopName(focus);
    if (!said.empty())
        announcer_->announce(QString::fromStdString(said));
    if (onPage && (changes.cursorMoved || !wasOnPage))
        tell(chart.CursorRow, QAccessible::Focus);
    rememberShown();
}

std::string PageAccessibility::stopName(const QWidget* stop) const
{
    const auto& stops = window_.stops;
    const auto found = std::find(stops.begin(), stops.end(), stop);
    if (found == stops.end())
        return {};
    return quorl::messages::pageStopName(static_cast<int>(found - stops.begin()) + 1, static_cast<int>(stops.size()),
                                         stop == window_.stopBeforeTheControls, words_);
}

void PageAccessibility::nameCounters()
{
    const auto name = [](QLabel* counter, const QLabel* caption) {
        const quorl::messages::ShownCounter shown = shownCounter(caption, counter);
        const QString said = QString::fromStdString(quorl::messages::counterText(shown.caption, shown.value));
        if (counter->accessibleName() != said)
            counter->setAccessibleName(said);
    };
    name(window_.now, window_.nowCaption);
    name(window_.max, window_.maxCaption);
}

void PageAccessibility::rememberShown()
{
    shown_ = quorl::pageShown(*window_.chart);
    QWidget* focus = QApplication::focusWidget();
    shownFocusStop_ = isPageStop(focus) ? focus : nullptr;
    focusLeftThePage_ = false;
}
