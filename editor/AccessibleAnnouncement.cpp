#include "AccessibleAnnouncement.h"

#include "StatusAnnouncer.h"

AccessibleAnnouncement::AccessibleAnnouncement(StatusAnnouncer* announcer) : announcer_(announcer)
{
}

bool AccessibleAnnouncement::isValid() const
{
    return announcer_ != nullptr;
}

QObject* AccessibleAnnouncement::object() const
{
    return nullptr;
}

QWindow* AccessibleAnnouncement::window() const
{
    return parent()->window();
}

QAccessibleInterface* AccessibleAnnouncement::parent() const
{
    return QAccessible::queryAccessibleInterface(announcer_);
}

QAccessibleInterface* AccessibleAnnouncement::child(int) const
{
    return nullptr;
}

int AccessibleAnnouncement::childCount() const
{
    return 0;
}

int AccessibleAnnouncement::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AccessibleAnnouncement::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? announcer_->text() : QString();
}

void AccessibleAnnouncement::setText(QAccessible::Text, const QString&)
{
}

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
