/*
 * Answers for one row by passing its number to PageAccessibility at each call, so nothing has to
 * be updated here when the chart or the cursor changes.
 */
#include "AccessibleRow.h"

#include "PageAccessibility.h"

AccessibleRow::AccessibleRow(PageAccessibility& page, int row) : page_(page), row_(row)
{
}

bool AccessibleRow::isValid() const
{
    // No QObject stands behind a row, so there is none whose life could be checked.
    return true;
}

QWindow* AccessibleRow::window() const
{
    return page_.window();
}

QAccessibleInterface* AccessibleRow::parent() const
{
    return QAccessible::queryAccessibleInterface(&page_);
}

QString AccessibleRow::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? page_.rowName(row_) : QString();
}

QRect AccessibleRow::rect() const
{
    return page_.rowRect(row_);
}

QAccessible::Role AccessibleRow::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State AccessibleRow::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = page_.rowHasFocus(row_);
    return state;
}
