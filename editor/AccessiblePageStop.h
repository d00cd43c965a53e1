#pragma once

#include <QAccessibleWidget>

// An image box of the page (a row box, a bar or a cursor marker) for assistive technology:
// hidden. Each is a stop of the keyboard focus where the keys edit the chart, and while one
// holds the focus the page's cursor row holds the accessible focus instead, so that a screen
// reader follows the cursor rather than the box.
class AccessiblePageStop : public QAccessibleWidget {
public:
    explicit AccessiblePageStop(QWidget* box);

    QAccessible::State state() const override;
};
