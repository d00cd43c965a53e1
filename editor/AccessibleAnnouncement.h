#pragma once

#include <QAccessibleInterface>

class StatusAnnouncer;

// The status's notification for assistive technology: its name is the last thing a command
// changed.
class AccessibleAnnouncement : public QAccessibleInterface {
public:
    explicit AccessibleAnnouncement(StatusAnnouncer* announcer);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    StatusAnnouncer* announcer_;
};
