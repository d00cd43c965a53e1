#pragma once

#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace quorl::bench {

// Switches Qt's accessibility on or off as a screen reader's coming and going does: on a desktop
// with AT-SPI its news then go out on the accessibility bus; on the offscreen platform they go
// nowhere, and what is measured is the program's own work for them.
inline void setScreenReaderActive(bool active)
{
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(active);
}

}  // namespace quorl::bench
