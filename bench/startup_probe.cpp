// Starts a window and ends as soon as it has been painted once: the editor's own window, or
// (built with QUORL_BARE_WINDOW) a bare Qt window of the same size, started the same way,
// with one line of text on it when QUORL_BARE_WINDOW_TEXT is set too. With QUORL_SCREEN_READER
// in the environment, as if a screen reader were listening from the start.
#include <QApplication>
#include <QTimer>

#include "ScreenReader.h"

#ifdef QUORL_BARE_WINDOW
#include <QLabel>
#include <QWidget>
#else
#include "Form1.h"
#include "PictureFolder.h"
#include "QtPlatformDialogs.h"
#endif

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("QUORL_SCREEN_READER"))
        quorl::bench::setScreenReaderActive(true);
#ifdef QUORL_BARE_WINDOW
    QWidget window;
    window.setFixedSize(444, 529);
#ifdef QUORL_BARE_WINDOW_TEXT
    QLabel text(QStringLiteral("Song:"), &window);
#endif
#else
    QtPlatformDialogs dialogs;
    Form1 window(dialogs, pictureFolder(QCoreApplication::applicationDirPath()));
#endif
    // The first paint of any of its widgets: the editor's window paints nothing of its own (its
    // client area, in a scroll area, covers it), and the quit comes after the whole frame.
    QuitAfterFirstPaint quitter;
    app.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
