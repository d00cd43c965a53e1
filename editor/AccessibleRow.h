#pragma once

#include "AccessibleLeaf.h"

class PageAccessibility;

// One row of the page for assistive technology: named by its place and what it holds
// ("step 5 of measure 3: lane 2"), focused while it is the cursor row and the page holds the
// keyboard focus. A row of the page's list, not a widget: the row boxes are the page's focus
// stops, which assistive technology does not see.
class AccessibleRow : public AccessibleLeaf {
public:
    // Made and deleted by the page's own interface (AccessiblePage), so never past its page.
    AccessibleRow(PageAccessibility& page, int row);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    PageAccessibility& page_;
    int row_;
};
