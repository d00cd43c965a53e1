#include "AccessibleRow.h"

#include "PageAccessibility.h"

AccessibleRow::AccessibleRow(PageAccessibility* page, int row) : page_(page), row_(row)
{
}

bool AccessibleRow::isValid() const
{
    return page_ != nullptr;
}

QObject* AccessibleRow::object() const
{
    return nullptr;
}

QWindow* AccessibleRow::window() const
{
    return page_->window();
}

QAccessibleInterface* AccessibleRow::parent() const
{
    return QAccessible::queryAccessibleInterface(page_);
}

QAccessibleInterface* AccessibleRow::child(int) const
{
    return nullptr;
}

int AccessibleRow::childCount() const
{
    return 0;
}

int AccessibleRow::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AccessibleRow::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleRow::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? page_->rowName(row_) : QString();
}

void AccessibleRow::setText(QAccessible::Text, const QString&)
{
}

QRect AccessibleRow::rect() const
{
    return page_->rowRect(row_);
}

QAccessible::Role AccessibleRow::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State AccessibleRow::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = page_->rowHasFocus(row_);
    return state;
}
