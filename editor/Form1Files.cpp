// The file commands: Open and Save of the chart text file, and the HTML export. Each asks
// for a file in the one dialog; a command that gives up leaves the dialog's name as it was.
#include "Form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "FileFilter.h"
#include "chart/ChartFile.h"
#include "html/HtmlPage.h"

using quorl::messages::FileCommand;

namespace {

// The path of a file name the dialog gave (Qt's file names are UTF-8 on every system but
// Windows, where the path is wide).
std::filesystem::path toPath(const QString& fileName)
{
    return quorl::pathFromUtf8(fileName.toStdString());
}

// The name of the ordinary file at `path`, or an empty name when there is none (a folder,
// or nothing at all).
QString ordinaryFileName(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.fileName() : QString();
}

}  // namespace

void Form1::cmdOpen_Click()
{
    const QString kept = CMD.FileName;
    focusFirstRow();
    CMD.FileName.clear();
    CMD.Filter = kTextFileFilter;
    if (!CMD.ShowOpen() || CMD.FileName.isEmpty() || ordinaryFileName(CMD.FileName).isEmpty()) {
        CMD.FileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Result<quorl::ChartTexts> read = quorl::ReadChartFile(toPath(CMD.FileName), chart_);
    if (!read) {
        reportFailure(FileCommand::Open, CMD.FileName, read.error());
        CMD.FileName = kept;
        return;
    }
    showChanges({.nowMeasure = true, .maxMeasure = true, .page = true});
    showTexts(read.value());
    backToTheChart();
}

void Form1::cmdSave_Click()
{
    writeThroughTheDialog({FileCommand::Save, kTextFileFilter, false, [this](const std::filesystem::path& path) {
                               return quorl::WriteChartFile(path, chart_, texts());
                           }});
}

void Form1::cmdHTML_Click()
{
    writeThroughTheDialog({FileCommand::Export, kHtmlFileFilter, true, [this](const std::filesystem::path& path) {
                               return quorl::WriteHtmlPage(path, chart_, texts());
                           }});
}

// Save and HTML: the dialog (Save opens with the name it has, HTML with an empty one), then
// the write; a finished write keeps the file's name, a failed one the name from before.
void Form1::writeThroughTheDialog(const FileWrite& command)
{
    focusFirstRow();
    const QString kept = CMD.FileName;
    if (command.startsEmpty)
        CMD.FileName.clear();
    CMD.Filter = command.filter;
    if (!CMD.ShowSave() || CMD.FileName.isEmpty()) {
        CMD.FileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Result<quorl::Written> written = command.write(toPath(CMD.FileName));
    if (!written) {
        reportFailure(command.command, CMD.FileName, written.error());
        CMD.FileName = kept;
        return;
    }
    if (const std::optional<quorl::Error>& warning = written.value().warning) {
        const std::string shownPath = QDir::toNativeSeparators(CMD.FileName).toStdString();
        dialogs_.showWarning(this, QString::fromStdString(quorl::messages::warningMessage(command.command, shownPath, *warning, words_)));
    }
    backToTheChart();
}

// After a dialog the window takes the keyboard back, and the keys edit the chart again.
void Form1::backToTheChart()
{
    activateWindow();
    focusFirstRow();
    KeyPreview = true;
}

void Form1::reportFailure(FileCommand command, const QString& file, const quorl::Error& error)
{
    const std::string shownPath = QDir::toNativeSeparators(file).toStdString();
    dialogs_.showError(this, QString::fromStdString(quorl::messages::failureMessage(command, shownPath, error, words_)));
    backToTheChart();
}

quorl::ChartTexts Form1::texts() const
{
    return {txtSong->text().toStdString(), txtChara->text().toStdString(), txtPart->text().toStdString()};
}

void Form1::showTexts(const quorl::ChartTexts& texts)
{
    txtSong->setText(QString::fromStdString(texts.song));
    txtChara->setText(QString::fromStdString(texts.character));
    txtPart->setText(QString::fromStdString(texts.part));
}
