#pragma once

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "CommonDialog.h"
#include "PagePictures.h"
#include "base/FileIo.h"
#include "chart/Chart.h"
#include "chart/Editing.h"
#include "messages/WindowText.h"
#include "messages/Words.h"

class ClientArea;
class ImageBox;
class PageAccessibility;
class QLabel;
class QScrollArea;
class QLineEdit;
class QPushButton;

// The editor's one window: the page of two measures on the left (32 row boxes between three
// bars, with a cursor marker on either side), the chart's texts, counters and buttons on the
// right. It owns the chart and its editing state.
//
// Key preview: while it is on, every key press reaches Form_KeyDown before the focused
// control sees it. The text boxes and buttons switch it off while they hold the focus, so
// that typing a title edits only the title; the image boxes leave it as it is.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs the start-up: the pictures from `pictureFolder`, the
    // start-up reset, the first page and the counter labels. File dialogs and messages go
    // through `dialogs`, which must outlive the window; the messages are said in `words`.
    Form1(PlatformDialogs& dialogs, const QString& pictureFolder,
          quorl::messages::Words words = quorl::messages::Words::english(quorl::messages::Register::Window), QWidget* parent = nullptr);
    // Stops following the application's focus before the controls go: QWidget's destructor
    // moves the focus away from a text box while this part of the window is already gone.
    ~Form1() override;

    // The document and its editing state. Whoever changes it from outside calls
    // showChanges() with what it changed to bring the window in line.
    const quorl::Chart& chart() const { return chart_; }
    quorl::Chart& chart() { return chart_; }

    bool keyPreview() const { return KeyPreview; }
    const PagePictures& pictures() const { return pictures_; }

    // Handlers, each run to its end on the window's thread.
    void Form_KeyDown(int KeyCode, int Shift);
    void picF_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdBackM_Click();
    void cmdNextM_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    void cmdHTML_Click();

    // The name the file dialog opens with next.
    const QString& fileDialogName() const { return CMD.fileName; }

    // Brings the window in line with what a rule changed: the counter labels whose counter
    // changed, then one redraw of the page; and tells assistive technology of it.
    void showChanges(quorl::Changed changed);

    // Shows the page: the tile of every page row in its row box, the markers beside the
    // cursor row. The one redraw of the page.
    void PutQuorl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load(const QString& pictureFolder);
    void createClientArea();
    void createControls();
    void fitTheScreen();
    // The page's image boxes in the order Tab visits them: the rows with the bars among them,
    // then, after the buttons, the text boxes, Open and Save, the two markers.
    std::vector<QWidget*> pageStops() const;
    void arrangeTabOrder();
    void makeAccessible();

    void updateLblNow();
    void updateLblMax();
    void focusFirstRow();
    void backToTheChart();
    quorl::ChartTexts texts() const;
    void showTexts(const quorl::ChartTexts& texts);
    // Save and HTML: what they write and how they say how it went.
    struct FileWrite {
        quorl::messages::FileCommand command;
        QString filter;
        bool startsEmpty;  // the dialog opens with an empty name, not the last one
        std::function<quorl::Result<quorl::Written, quorl::Error>(const std::filesystem::path&)> write;
    };
    void writeThroughTheDialog(const FileWrite& command);
    void reportFailure(quorl::messages::FileCommand command, const QString& file, const quorl::Error& error);
    void reportWarning(quorl::messages::FileCommand command, const QString& file, const quorl::Error& warning);
    void onFocusChanged(QWidget* old, QWidget* now);
    bool switchesKeyPreview(const QWidget* widget) const;

    quorl::Chart chart_;
    PagePictures pictures_;
    PlatformDialogs& dialogs_;
    quorl::messages::Words words_;
    CommonDialog CMD;
    bool KeyPreview = true;

    QScrollArea* scrollArea_ = nullptr;
    ClientArea* client_ = nullptr;
    std::array<ImageBox*, quorl::kPageRows> picF{};
    std::array<ImageBox*, 3> picBar{};
    std::array<ImageBox*, 2> picKN{};
    std::array<QLabel*, 5> Label1{};
    QLabel* lblNow = nullptr;
    QLabel* lblMax = nullptr;
    QLineEdit* txtSong = nullptr;
    QLineEdit* txtChara = nullptr;
    QLineEdit* txtPart = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdBackM = nullptr;
    QPushButton* cmdNextM = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdHTML = nullptr;
    PageAccessibility* accessibility_ = nullptr;
};
