/*
 * Presents the announcer's current text to assistive technology as a notification. Nothing is
 * copied: the name is read from the announcer at each query, and the window is found through the
 * parent, the announcer's own interface.
 */
#include "AccessibleAnnouncement.h"

#include "StatusAnnouncer.h"

AccessibleAnnouncement::AccessibleAnnouncement(StatusAnnouncer& announcer) : announcer_(announcer)
{
}

bool AccessibleAnnouncement::isValid() const
{
    return true;
}

QWindow* AccessibleAnnouncement::window() const
{
    return parent()->window();
}

QAccessibleInterface* AccessibleAnnouncement::parent() const
{
    return QAccessible::queryAccessibleInterface(&announcer_);
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? announcer_.text() : QString();
}

// Empty, as the notification claims no place on the screen.
QRect AccessibleAnnouncement::rect() const
{
    return {};
}

QAccessible::Role AccessibleAnnouncement::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AccessibleAnnouncement::state() const
{
    return {};
}
