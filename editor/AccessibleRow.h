#pragma once

#include <QAccessibleInterface>

class PageAccessibility;

// One row of the page for assistive technology: named by its place and what it holds
// ("step 5 of measure 3: lane 2"), focused while it is the cursor row and the page holds the
// keyboard focus. A row of the page's list, not a widget: the row boxes are the page's focus
// stops, which assistive technology does not see.
class AccessibleRow : public QAccessibleInterface {
public:
    AccessibleRow(PageAccessibility* page, int row);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    PageAccessibility* page_;
    int row_;
};
