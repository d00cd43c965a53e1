#pragma once

#include <QWidget>

// The window's client area, the 444 × 529 pixels its controls are placed on. It draws the
// pictures of its image boxes under them once more, each edge rounded to the device pixel where
// it lies: at a fractional scale each box's own edges are rounded with its size, and a device
// pixel row could fall between two boxes and show the window's background.
class ClientArea : public QWidget {
    // Its class name gives it its accessible interface (AccessibleClientArea).
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
