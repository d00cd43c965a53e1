#include "TextBox.h"

#include <QAccessible>
#include <QFocusEvent>

namespace {

// The reasons for which a line edit selects its whole text as it takes the focus.
bool selectsAll(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// The reasons for which a line edit drops its selection as it loses the focus.
bool dropsSelection(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    if (!QAccessible::isActive() || !selectsAll(event->reason()) || !inputMask().isEmpty() || hasSelectedText()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    if (!QAccessible::isActive() || !dropsSelection(event->reason())) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Another reason that keeps the selection, and the same news of editing finished.
    QFocusEvent keepingTheSelection(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepingTheSelection);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus())
                deselect();
        },
        Qt::QueuedConnection);
}
