#include "SystemAnnouncer.h"

// AT-SPI hears the status's own news from Qt.
std::unique_ptr<SystemAnnouncer> systemAnnouncer()
{
    return nullptr;
}
