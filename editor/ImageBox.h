#pragma once

#include <QPixmap>
#include <QWidget>

// A box that shows a picture unscaled from its top left corner, cut off at its edges, and
// can hold the keyboard focus. The row boxes, bars and cursor markers are image boxes.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Shows `picture`; repaints (with what the parent draws beneath) only when it differs from
    // the picture shown.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    // A mouse button went down at `position`, in the box's own pixels.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
