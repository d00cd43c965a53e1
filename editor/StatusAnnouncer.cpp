/*
 * Keeps the last text announced and passes it on two ways: as a show event for the status's first
 * accessible child, then through the system announcer if one is set.
 */
#include "StatusAnnouncer.h"

#include <QAccessible>
#include <QWidget>

StatusAnnouncer::StatusAnnouncer(QWidget* parent, std::unique_ptr<SystemAnnouncer> system) : QObject(parent), system_(std::move(system))
{
}

StatusAnnouncer::~StatusAnnouncer() = default;

void StatusAnnouncer::announce(const QString& text)
{
    if (!QAccessible::isActive())
        return;
    // Stored before the event goes out, since a listener may read the text back while handling it.
    text_ = text;
    if (QAccessibleInterface* status = QAccessible::queryAccessibleInterface(this); status && status->childCount() > 0) {
        QAccessibleEvent shown(status->child(0), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    if (system_)
        system_->announce(static_cast<QWidget*>(parent())->window()->windowHandle(), text);
}
