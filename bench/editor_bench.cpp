// A key press handled end to end (the key through the window's key preview, Form_KeyDown,
// PutQuorl and the repaint it causes) against a bare repaint of the same window, without and
// then with a screen reader listening. Runs on Qt's offscreen platform, which paints into memory
// as a display's backing store would; run on a desktop (QT_QPA_PLATFORM=xcb with an accessibility
// bus), the screen reader's news go out on the bus as well.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "Form1.h"
#include "PictureFolder.h"
#include "QtPlatformDialogs.h"
#include "ScreenReader.h"
#include "SideBySide.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, pictureFolder(QCoreApplication::applicationDirPath()));
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    QWindow* window = form.windowHandle();
    // What the window shows: its client area, which covers the window and holds every control.
    QWidget* contents = form.findChild<QWidget*>(QStringLiteral("clientArea"));
    if (!contents)
        return 1;
    const int rounds = 2000;
    // Different steps on the first two pages, so that paging redraws every row.
    for (int measure = 0; measure < 4; ++measure)
        for (int step = 0; step < quorl::kStepsPerMeasure; ++step)
            form.chart().NoteGrid.set(measure, step, static_cast<quorl::StepValue>((measure + step) % 5));
    form.PutQuorl();

    // A step key and Up in turn: each writes or moves and redraws, and the cursor stays put.
    bool up = false;
    const auto keyPress = [&] {
        QTest::keyClick(window, up ? Qt::Key_Up : Qt::Key_Z);
        up = !up;
        QApplication::processEvents();
    };
    const auto bareRepaint = [&] {
        contents->update();
        QApplication::processEvents();
    };
    // A page change redraws all 32 rows.
    bool back = false;
    const auto pageKey = [&] {
        QTest::keyClick(window, back ? Qt::Key_Left : Qt::Key_Right);
        back = !back;
        QApplication::processEvents();
    };
    // The worst case: the key, then the whole window painted again.
    const auto keyThenFullRepaint = [&] {
        QTest::keyClick(window, up ? Qt::Key_Up : Qt::Key_Z);
        up = !up;
        contents->update();
        QApplication::processEvents();
    };
    for (const bool screenReader : {false, true}) {
        quorl::bench::setScreenReaderActive(screenReader);
        QApplication::processEvents();
        std::printf("%s\n", screenReader ? "With a screen reader listening:" : "Without a screen reader:");
        quorl::bench::sideBySide("key press (Z / Up), end to end", keyPress, "repaint of the window", bareRepaint, rounds, 1.5);
        quorl::bench::sideBySide("key press (Right / Left), end to end", pageKey, "repaint of the window", bareRepaint, rounds, 1.5);
        quorl::bench::sideBySide("key press + whole-window repaint", keyThenFullRepaint, "repaint of the window", bareRepaint, rounds, 1.5);
    }
    return 0;
}
