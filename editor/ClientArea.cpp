#include "ClientArea.h"

#include <QPaintEvent>
#include <QPainter>

#include "AccessibleFactory.h"
#include "ImageBox.h"

// Qt keeps the first accessible interface it gives out for an object: the window's factory must
// be in place before the client area, or any of its boxes, is asked for one.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const qreal scale = devicePixelRatioF();
    painter.scale(1 / scale, 1 / scale);  // from here on, device pixels
    const auto edge = [scale](int logical) { return qRound(logical * scale); };
    for (const ImageBox* box : findChildren<ImageBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = box->geometry();
        if (!place.intersects(event->rect()) || !box->isVisible())
            continue;
        const QRect device(QPoint(edge(place.left()), edge(place.top())),
                           QPoint(edge(place.right() + 1) - 1, edge(place.bottom() + 1) - 1));
        painter.drawPixmap(device, box->picture());
    }
}
