#include "StatusAnnouncer.h"

#include <QAccessible>

StatusAnnouncer::StatusAnnouncer(QObject* parent) : QObject(parent)
{
}

void StatusAnnouncer::announce(const QString& text)
{
    if (!QAccessible::isActive())
        return;
    text_ = text;
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(this);
    if (!status || status->childCount() == 0)
        return;
    QAccessibleEvent shown(status->child(0), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
