#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "SystemAnnouncer.h"

// The window's status as assistive technology reads it: the last thing a command changed,
// said once when it changes. A screen reader speaks a status bar's notification as it shows
// (Orca without naming it a notification); the window shows no status bar of its own. Where
// the system has a way of its own to say it (Windows), that says it too.
class StatusAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit StatusAnnouncer(QWidget* parent, std::unique_ptr<SystemAnnouncer> system = systemAnnouncer());
    ~StatusAnnouncer() override;

    // Says `text` now, while assistive technology is active.
    void announce(const QString& text);
    const QString& text() const { return text_; }

    // Tests listen in the system's place.
    void setSystemAnnouncer(std::unique_ptr<SystemAnnouncer> system) { system_ = std::move(system); }

private:
    QString text_;
    std::unique_ptr<SystemAnnouncer> system_;
};
