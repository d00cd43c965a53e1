/*
 * Wraps the announcer as a status bar without text of its own and with a single child. That child
 * is registered in the constructor, looked up by its id when asked for, and deleted by the same id
 * in the destructor.
 */
#include "AccessibleStatus.h"

#include <QWidget>

#include "AccessibleAnnouncement.h"
#include "StatusAnnouncer.h"

AccessibleStatus::AccessibleStatus(StatusAnnouncer* announcer)
    : QAccessibleObject(announcer), announcement_(QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(*announcer)))
{
}

AccessibleStatus::~AccessibleStatus()
{
    QAccessible::deleteAccessibleInterface(announcement_);
}

QAccessibleInterface* AccessibleStatus::parent() const
{
    return QAccessible::queryAccessibleInterface(object()->parent());
}

int AccessibleStatus::childCount() const
{
    return 1;
}

QAccessibleInterface* AccessibleStatus::child(int index) const
{
    return index == 0 ? QAccessible::accessibleInterface(announcement_) : nullptr;
}

int AccessibleStatus::indexOfChild(const QAccessibleInterface* child) const
{
    // Null is ruled out first: it would equal a lookup that found nothing and give 0.
    return child && child == QAccessible::accessibleInterface(announcement_) ? 0 : -1;
}

QWindow* AccessibleStatus::window() const
{
    const auto* owner = qobject_cast<QWidget*>(object()->parent());
    // windowHandle() is null until the top-level widget has its native window.
    return owner ? owner->window()->windowHandle() : nullptr;
}

QString AccessibleStatus::text(QAccessible::Text) const
{
    return {};
}

QAccessible::Role AccessibleStatus::role() const
{
    return QAccessible::StatusBar;
}

QAccessible::State AccessibleStatus::state() const
{
    return {};
}
