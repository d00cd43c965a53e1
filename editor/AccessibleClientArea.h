#pragma once

#include <QAccessibleWidget>

// The window's client area for assistive technology: the page (its list of rows) where the
// image boxes stand, then the captions, text boxes, counters and buttons, then the status.
class AccessibleClientArea : public QAccessibleWidget {
public:
    explicit AccessibleClientArea(QWidget* clientArea);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QObjectList listed() const;  // in the order above
};
