/*
 * Gives assistive technology the client area's children in a chosen order. Count, lookup by index,
 * search and hit test go through listed(), which gathers the current widgets afresh at each call,
 * so their indexes agree as long as the children stay the same.
 */
#include "AccessibleClientArea.h"

#include "ImageBox.h"
#include "PageAccessibility.h"
#include "StatusAnnouncer.h"

AccessibleClientArea::AccessibleClientArea(QWidget* clientArea) : QAccessibleWidget(clientArea, QAccessible::Client)
{
}

QObjectList AccessibleClientArea::listed() const
{
    QObjectList children;
    auto* page = widget()->findChild<PageAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    if (page)
        children.append(page);
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Image boxes are left out because the page stands for them, and child widgets that are
        // windows of their own do not belong to this area.
        if (control && !control->isWindow() && !qobject_cast<ImageBox*>(control))
            children.append(control);
    }
    if (page)
        children.append(page->announcer());
    return children;
}

int AccessibleClientArea::childCount() const
{
    return static_cast<int>(listed().size());
}

QAccessibleInterface* AccessibleClientArea::child(int index) const
{
    const QObjectList list = listed();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
}

// Compares the underlying objects, not the interfaces; null or an unlisted child gives -1.
int AccessibleClientArea::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? static_cast<int>(listed().indexOf(child->object())) : -1;
}

// The first hit in listed order wins, so the page comes before a control it overlaps.
QAccessibleInterface* AccessibleClientArea::childAt(int x, int y) const
{
    for (QObject* object : listed()) {
        QAccessibleInterface* child = QAccessible::queryAccessibleInterface(object);
        if (child && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}
