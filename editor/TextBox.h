#pragma once

#include <QLineEdit>

// A one-line text box that tells assistive technology of the focus before it changes its
// selection. A line edit selects its text as Tab brings the focus to it and drops the
// selection as the focus leaves; Qt tells of both before it tells of the focus, and a screen
// reader that hears of the text first follows it silently and never says the box's name. While
// assistive technology is active, the box therefore selects and drops its text once the focus
// has moved. It behaves as a line edit otherwise.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
