#pragma once

#include <QString>

#include <memory>

class QWindow;

// The system's own way to tell a screen reader something, besides Qt's accessibility: on
// Windows a UI Automation notification, which NVDA, JAWS and Narrator speak as it comes (Qt
// 6.4 passes on nothing for a status whose text changes); on Linux none, where Qt's news of
// the status is heard (SystemAnnouncerPosix.cpp, SystemAnnouncerWindows.cpp).
class SystemAnnouncer {
public:
    virtual ~SystemAnnouncer() = default;

    // Says `text`, what a command changed, from `window`.
    virtual void announce(QWindow* window, const QString& text) = 0;
};

// This system's way, or none where Qt's accessibility says it all.
std::unique_ptr<SystemAnnouncer> systemAnnouncer();
