#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "chart/PageChanges.h"
#include "messages/Words.h"

class ImageBox;
class QLabel;
class QWindow;
class StatusAnnouncer;

// The page as assistive technology reads it (a screen reader, through AT-SPI on Linux and UI
// Automation on Windows): a list of 32 rows, each named by its place and what it holds; the
// cursor row holds the accessible focus while the page holds the keyboard focus (any of its
// image boxes does: the keys edit the chart from each of them); the counters are named with
// their captions; what a command changed is said once through the window's status, before the
// focus moves to where the cursor went; and Tab from one of the page's boxes to another says
// which stop it came to.
//
// It reads the chart and the window, and changes neither. While no assistive technology is
// active it does no work at all.
class PageAccessibility : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // What it reads: the chart, the row boxes (for their places on the screen), the page's
    // stops of the keyboard focus (its image boxes) in Tab order, the one of them from which
    // Tab goes on to the buttons and text boxes, the counters with their caption labels.
    // Everything must outlive it; the client area, the stops' parent, is its parent.
    struct Window {
        const quorl::Chart* chart = nullptr;
        std::array<ImageBox*, quorl::kPageRows> rows{};
        std::vector<QWidget*> stops;
        const QWidget* stopBeforeTheControls = nullptr;
        QLabel* nowCaption = nullptr;
        QLabel* now = nullptr;
        QLabel* maxCaption = nullptr;
        QLabel* max = nullptr;
    };
    PageAccessibility(const Window& window, quorl::messages::Words words, QWidget* clientArea);
    ~PageAccessibility() override;

    // The window showed a change (the page, a counter): assistive technology hears of it once
    // the event at hand is handled, so that it comes after Qt's own news of the same event.
    void chartShown();

    // What the page's accessible interfaces read.
    QString name() const;
    QString rowName(int row) const;
    QRect rowRect(int row) const;  // on the screen
    bool rowHasFocus(int row) const;
    QWindow* window() const;
    StatusAnnouncer* announcer() const { return announcer_; }

private:
    void accessibilityActiveChanged(bool active) override;
    void focusChanged(QWidget* old, QWidget* now);
    bool isPageStop(const QWidget* widget) const;
    void scheduleUpdate();
    void tellWhatChanged();
    std::string stopName(const QWidget* stop) const;
    void nameCounters();
    void rememberShown();

    // What assistive technology was last told: the page, and the page's image box that held the
    // keyboard focus (none when another control or window did).
    quorl::PageShown shown_;
    QPointer<QWidget> shownFocusStop_;

    Window window_;
    quorl::messages::Words words_;
    QWidget* clientArea_;
    StatusAnnouncer* announcer_;
    bool updatePending_ = false;
    bool focusLeftThePage_ = false;  // since assistive technology was last told
};
