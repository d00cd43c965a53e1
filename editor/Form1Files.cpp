// The file commands: Open and Save of the chart text file, and the HTML export. Each asks
// for a file in the one dialog; a command that gives up leaves the dialog's name as it was.
#include "Form1.h"

#include <QDir>
#include <QLineEdit>

#include "FileFilter.h"
#include "chart/ChartFile.h"
#include "html/HtmlPage.h"

using quorl::messages::FileCommand;

namespace {

// The path of a file name the dialog gave.
std::filesystem::path toPath(const QString& fileName)
{
    return quorl::pathFromUtf8(fileName.toStdString());
}

}  // namespace

void Form1::cmdOpen_Click()
{
    const QString kept = CMD.fileName;
    focusFirstRow();
    CMD.fileName.clear();
    CMD.filter = qtFilterList(quorl::messages::kTextFileFilter);
    if (!CMD.showOpen() || CMD.fileName.isEmpty() || !quorl::isOrdinaryFile(toPath(CMD.fileName))) {
        CMD.fileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Result<quorl::TextsRead, quorl::ChartFileError> read = quorl::ReadChartFile(toPath(CMD.fileName), chart_);
    if (!read) {
        reportFailure(FileCommand::Open, CMD.fileName, read.error());
        CMD.fileName = kept;
        return;
    }
    showChanges({.nowMeasure = true, .maxMeasure = true, .page = true});
    showTexts(read.value().texts);
    // Said over the texts as they read, so that the user sees what the warning speaks of.
    if (read.value().textsLookLikeUtf8)
        reportWarning(FileCommand::Open, CMD.fileName, quorl::errors::TextsLookLikeUtf8{});
    backToTheChart();
}

void Form1::cmdSave_Click()
{
    writeThroughTheDialog({FileCommand::Save, qtFilterList(quorl::messages::kTextFileFilter), false,
                           [this](const std::filesystem::path& path) { return quorl::WriteChartFile(path, chart_, texts()); }});
}

void Form1::cmdHTML_Click()
{
    writeThroughTheDialog({FileCommand::Export, qtFilterList(quorl::messages::kHtmlFileFilter), true,
                           [this](const std::filesystem::path& path) { return quorl::WriteHtmlPage(path, chart_, texts()); }});
}

// Save and HTML: the dialog (Save opens with the name it has, HTML with an empty one), then
// the write; a finished write keeps the file's name, a failed one the name from before.
void Form1::writeThroughTheDialog(const FileWrite& command)
{
    focusFirstRow();
    const QString kept = CMD.fileName;
    if (command.startsEmpty)
        CMD.fileName.clear();
    CMD.filter = command.filter;
    if (!CMD.showSave() || CMD.fileName.isEmpty()) {
        CMD.fileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Result<quorl::Written, quorl::Error> written = command.write(toPath(CMD.fileName));
    if (!written) {
        reportFailure(command.command, CMD.fileName, written.error());
        CMD.fileName = kept;
        return;
    }
    if (const std::optional<quorl::Error>& warning = written.value().warning)
        reportWarning(command.command, CMD.fileName, *warning);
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

void Form1::reportWarning(FileCommand command, const QString& file, const quorl::Error& warning)
{
    const std::string shownPath = QDir::toNativeSeparators(file).toStdString();
    dialogs_.showWarning(this, QString::fromStdString(quorl::messages::warningMessage(command, shownPath, warning, words_)));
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
