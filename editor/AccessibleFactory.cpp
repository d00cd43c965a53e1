/*
 * Picks an accessible interface by class name and gives that choice to Qt as a factory. The cast
 * in each branch rests on the match: the name comes from the object's own chain of meta-objects.
 */
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QWidget>

#include "AccessibleClientArea.h"
#include "AccessiblePage.h"
#include "AccessiblePageStop.h"
#include "AccessibleStatus.h"
#include "PageAccessibility.h"
#include "StatusAnnouncer.h"

namespace {

// Qt asks with each class name of the object, the most derived first.
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClientArea"))
        return new AccessibleClientArea(static_cast<QWidget*>(object));
    if (className == QLatin1String("ImageBox"))
        return new AccessiblePageStop(static_cast<QWidget*>(object));
    if (className == QLatin1String("PageAccessibility"))
        return new AccessiblePage(static_cast<PageAccessibility*>(object));
    if (className == QLatin1String("StatusAnnouncer"))
        return new AccessibleStatus(static_cast<StatusAnnouncer*>(object));
    // Null leaves this name unanswered, and Qt goes on to the object's next base class.
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    // A local static is initialised by the first call alone, even when threads race for it.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterfaceFor);
        return true;
    }();
    (void)installed;
}
