/*
 * Presents the page as a list whose rows are registered once, in the constructor, and kept as ids.
 * Qt's registry owns the row interfaces: lookups turn an id back into its pointer, and the
 * destructor deletes them by id. Name, places and focus are not stored here but asked of
 * PageAccessibility at each call.
 */
#include "AccessiblePage.h"

#include "AccessibleRow.h"
#include "PageAccessibility.h"

AccessiblePage::AccessiblePage(PageAccessibility* page) : QAccessibleObject(page)
{
    for (int row = 0; row < quorl::kPageRows; ++row)
        rows_[static_cast<std::size_t>(row)] = QAccessible::registerAccessibleInterface(new AccessibleRow(*page, row));
}

AccessiblePage::~AccessiblePage()
{
    for (const QAccessible::Id row : rows_)
        QAccessible::deleteAccessibleInterface(row);
}

PageAccessibility* AccessiblePage::page() const
{
    return static_cast<PageAccessibility*>(object());
}

QAccessibleInterface* AccessiblePage::parent() const
{
    return QAccessible::queryAccessibleInterface(object()->parent());
}

int AccessiblePage::childCount() const
{
    return quorl::kPageRows;
}

QAccessibleInterface* AccessiblePage::child(int index) const
{
    if (index < 0 || index >= quorl::kPageRows)
        return nullptr;
    return QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(index)]);
}

int AccessiblePage::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares pointers, so an interface that is not one of these rows gives -1.
    for (int row = 0; row < quorl::kPageRows; ++row)
        if (QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(row)]) == child)
            return row;
    return -1;
}

QAccessibleInterface* AccessiblePage::childAt(int x, int y) const
{
    // Qt passes screen coordinates, so rowRect has to answer in them too; a point outside the rows
    // gives null.
    for (int row = 0; row < quorl::kPageRows; ++row)
        if (page()->rowRect(row).contains(x, y))
            return child(row);
    return nullptr;
}

QAccessibleInterface* AccessiblePage::focusChild() const
{
    for (int row = 0; row < quorl::kPageRows; ++row)
        if (page()->rowHasFocus(row))
            return child(row);
    return nullptr;
}

QWindow* AccessiblePage::window() const
{
    return page()->window();
}

QString AccessiblePage::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? page()->name() : QString();
}

QRect AccessiblePage::rect() const
{
    // The smallest rectangle around the first and last rows also holds those between, as they
    // stand in one column.
    return page()->rowRect(0).united(page()->rowRect(quorl::kPageRows - 1));
}

QAccessible::Role AccessiblePage::role() const
{
    return QAccessible::List;
}

QAccessible::State AccessiblePage::state() const
{
    return {};
}
