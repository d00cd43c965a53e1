#pragma once

#include <QAccessible>
#include <QGuiApplication>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <vector>

namespace quorl::test_support {

// Assistive technology as Qt sees it, for the length of a test: accessibility active on the
// platform (the offscreen platform has no screen reader to make it so), and every event Qt
// would hand one recorded as it was then.
class RecordedAccessibility {
public:
    struct Event {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        int index;     // in the parent's children, -1 where the parent does not list it
        bool focused;  // the state at the time
        QObject* object;
    };

    RecordedAccessibility()
    {
        recording_ = this;
        previous_ = QAccessible::installUpdateHandler(record);
        platform()->setActive(true);
    }
    ~RecordedAccessibility()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recording_ = nullptr;
    }
    RecordedAccessibility(const RecordedAccessibility&) = delete;
    RecordedAccessibility& operator=(const RecordedAccessibility&) = delete;

    // The events since the last call.
    std::vector<Event> take() { return std::exchange(events_, {}); }

    // Qt's accessibility for the offscreen platform, which a screen reader would switch on.
    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

private:
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!recording_ || !iface)
            return;
        const QAccessibleInterface* parent = iface->parent();
        recording_->events_.push_back({event->type(), iface->role(), iface->text(QAccessible::Name),
                                       parent ? parent->indexOfChild(iface) : -1, static_cast<bool>(iface->state().focused),
                                       event->object()});
    }

    static inline RecordedAccessibility* recording_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Event> events_;
};

}  // namespace quorl::test_support
