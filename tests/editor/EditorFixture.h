#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>
#include <stdexcept>
#include <string>

#include "Form1.h"
#include "ImageBox.h"
#include "ScriptedDialogs.h"

namespace quorl::test_support {

// The control of `window` named `name`. A control that is missing (renamed, or of another
// kind) ends the test that asked for it as a failure that names it, rather than crashing
// the whole suite on a null pointer.
template <class Widget = QWidget>
Widget* findControl(const QWidget& window, const QString& name)
{
    Widget* widget = window.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error("the window has no " + std::string(Widget::staticMetaObject.className()) + " named " + name.toStdString());
    return widget;
}

// The editor's window, shown and active, with helpers that act as a user does: keys go to
// the window (and so through its key preview), clicks go to the controls.
class EditorWindow : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>(dialogs, pictureFolder(), words());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        row(0)->setFocus();
    }

    void TearDown() override
    {
        form->close();
        form.reset();
    }

    virtual QString pictureFolder() const { return QCoreApplication::applicationDirPath() + "/pic"; }
    virtual messages::Words words() const { return messages::Words::english(messages::Register::Window); }

    template <class Widget = QWidget>
    Widget* control(const QString& name) const
    {
        return findControl<Widget>(*form, name);
    }

    ImageBox* row(int index) const { return control<ImageBox>(QStringLiteral("picF%1").arg(index)); }
    ImageBox* marker(int index) const { return control<ImageBox>(QStringLiteral("picKN%1").arg(index)); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QLineEdit* textBox(const char* name) const { return control<QLineEdit>(name); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(form->windowHandle(), key, modifiers); }
    void type(char key) { QTest::keyClick(form->windowHandle(), key); }
    void pressTimes(Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            press(key);
    }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clickTimes(const char* name, int times)
    {
        for (int i = 0; i < times; ++i)
            click(button(name));
    }

    // Puts the chart in a state that the keys and buttons cannot reach quickly (a chart
    // file can bring any of these), with the labels and the page to match.
    void setState(int nowMeasure, int maxMeasure, int cursorRow)
    {
        form->chart().NowMeasure = static_cast<std::int16_t>(nowMeasure);
        form->chart().MaxMeasure = static_cast<std::int16_t>(maxMeasure);
        form->chart().CursorRow = static_cast<std::int16_t>(cursorRow);
        form->showChanges({.nowMeasure = true, .maxMeasure = true, .page = true});
    }

    const Chart& chart() const { return form->chart(); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form;
};

}  // namespace quorl::test_support
