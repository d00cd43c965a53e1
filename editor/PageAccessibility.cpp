#include "PageAccessibility.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

#include <string>
#include <vector>

#include "AccessibleFactory.h"
#include "ImageBox.h"
#include "StatusAnnouncer.h"
#include "chart/PageRowPlace.h"
#include "messages/AccessibleText.h"

namespace {

std::string toUtf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

PageAccessibility::PageAccessibility(const Window& window, quorl::messages::Words words, QWidget* clientArea)
    : QObject(clientArea), window_(window), words_(std::move(words)), clientArea_(clientArea), announcer_(new StatusAnnouncer(clientArea))
{
    setObjectName(QStringLiteral("page"));
    announcer_->setObjectName(QStringLiteral("status"));
    installAccessibleFactory();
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

// In the order a listener needs them: the rows that changed are renamed, the cursor row takes
// the accessible focus, then one announcement says what changed and where the cursor is. A
// screen reader cuts what it is saying short for what comes next, so the announcement, last,
// says it all.
void PageAccessibility::tellWhatChanged()
{
    updatePending_ = false;
    if (!QAccessible::isActive())
        return;
    const quorl::Chart& chart = *window_.chart;
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(this);
    QWidget* focus = QApplication::focusWidget();
    const bool onPage = isPageStop(focus);
    const bool wasOnPage = !shown_.focusStop.isNull() && !focusLeftThePage_;
    const bool pageTurned = chart.NowMeasure != shown_.nowMeasure;
    const auto stepChanged = [&](int row) { return chart.pageRowStep(row) != shown_.steps[static_cast<std::size_t>(row)]; };
    std::vector<std::string> said;

    int changedRows = 0;
    int changedRow = -1;
    for (int row = 0; row < quorl::kPageRows; ++row) {
        if (!pageTurned && !stepChanged(row))
            continue;
        if (!pageTurned) {
            ++changedRows;
            changedRow = row;
        }
        QAccessibleEvent renamed(page->child(row), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // A key or a click changes one row: say it. Opening a chart changes them all: the rows say
    // themselves as the cursor comes to them.
    if (changedRows == 1)
        said.push_back(toUtf8(rowName(changedRow)));
    nameCounters();
    if (pageTurned)
        said.push_back(toUtf8(window_.now->accessibleName()));
    if (chart.MaxMeasure != shown_.maxMeasure)
        said.push_back(toUtf8(window_.max->accessibleName()));

    if (onPage) {
        const bool cursorMoved = pageTurned || chart.CursorRow != shown_.cursorRow || stepChanged(chart.CursorRow);
        if (cursorMoved || !wasOnPage) {
            QAccessibleEvent focused(page->child(chart.CursorRow), QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
        // From one of the page's boxes to another (Tab, a click) the accessible focus stays on
        // the cursor row, and a screen reader would say nothing: it hears the cursor row.
        const bool movedAlongThePage = wasOnPage && shown_.focusStop != focus;
        const std::string cursorRow = toUtf8(rowName(chart.CursorRow));
        if ((!said.empty() || movedAlongThePage) && (said.empty() || said.back() != cursorRow))
            said.push_back(cursorRow);
    }
    if (!said.empty())
        announcer_->announce(QString::fromStdString(quorl::messages::changeAnnouncement(said, words_)));
    rememberShown();
}

void PageAccessibility::nameCounters()
{
    const auto name = [](QLabel* counter, const QLabel* caption) {
        const QString said = QString::fromStdString(quorl::messages::counterText(toUtf8(caption->text()), toUtf8(counter->text())));
        if (counter->accessibleName() != said)
            counter->setAccessibleName(said);
    };
    name(window_.now, window_.nowCaption);
    name(window_.max, window_.maxCaption);
}

void PageAccessibility::rememberShown()
{
    const quorl::Chart& chart = *window_.chart;
    shown_.nowMeasure = chart.NowMeasure;
    shown_.maxMeasure = chart.MaxMeasure;
    shown_.cursorRow = chart.CursorRow;
    for (int row = 0; row < quorl::kPageRows; ++row)
        shown_.steps[static_cast<std::size_t>(row)] = chart.pageRowStep(row);
    QWidget* focus = QApplication::focusWidget();
    shown_.focusStop = isPageStop(focus) ? focus : nullptr;
    focusLeftThePage_ = false;
}
