#pragma once

#include <QAccessibleObject>

class StatusAnnouncer;

// The window's status for assistive technology: a status bar that holds one notification
// (AccessibleAnnouncement), the last thing a command changed.
class AccessibleStatus : public QAccessibleObject {
public:
    explicit AccessibleStatus(StatusAnnouncer* announcer);
    ~AccessibleStatus() override;

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QWindow* window() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QAccessible::Id announcement_;
};
