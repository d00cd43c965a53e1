#pragma once

#include <QObject>
#include <QString>

// The window's status as assistive technology reads it: the last thing a command changed,
// said once when it changes. A screen reader speaks a status bar's notification as it shows
// (Orca without naming it a notification); the window shows no status bar of its own.
class StatusAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit StatusAnnouncer(QObject* parent = nullptr);

    // Says `text` now, while assistive technology is active.
    void announce(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};
