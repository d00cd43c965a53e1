#pragma once

#include "AccessibleLeaf.h"

class StatusAnnouncer;

// The status's notification for assistive technology: its name is the last thing a command
// changed.
class AccessibleAnnouncement : public AccessibleLeaf {
public:
    // Made and deleted by the status's own interface (AccessibleStatus), so never past it.
    explicit AccessibleAnnouncement(StatusAnnouncer& announcer);

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    StatusAnnouncer& announcer_;
};
