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
#include "messages/ErrorText.h"

namespace {

std::filesystem::path toPath(const QString& fileName)
{
#ifdef _WIN32
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
#endif
}

// The name of the ordinary file at `path`, or an empty name when there is none (a folder,
// or nothing at all).
QString ordinaryFileName(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.fileName() : QString();
}

// An error as the window words it: the line in words, where the error names one.
QString reason(const quorl::Error& error)
{
    const QString text = ErrorText::describe(error);
    return error.line > 0 ? Form1::tr("Line %1: %2").arg(error.line).arg(text) : text;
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
        reportFailure(tr("Cannot open the chart %1").arg(QDir::toNativeSeparators(CMD.FileName)), read.error());
        CMD.FileName = kept;
        return;
    }
    showChanges({.nowMeasure = true, .maxMeasure = true, .page = true});
    showTexts(read.value());
    backToTheChart();
}

void Form1::cmdSave_Click()
{
    writeThroughTheDialog({kTextFileFilter, false, [this](const std::filesystem::path& path) {
                               return quorl::WriteChartFile(path, chart_, texts());
                           }, tr("Cannot save the chart to %1"), tr("The chart was saved to %1.")});
}

void Form1::cmdHTML_Click()
{
    writeThroughTheDialog({kHtmlFileFilter, true, [this](const std::filesystem::path& path) {
                               return quorl::WriteHtmlPage(path, chart_, texts());
                           }, tr("Cannot export the page to %1"), tr("The page was exported to %1.")});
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

    const QString shownPath = QDir::toNativeSeparators(CMD.FileName);
    const quorl::Result<quorl::Written> written = command.write(toPath(CMD.FileName));
    if (!written) {
        reportFailure(command.failed.arg(shownPath), written.error());
        CMD.FileName = kept;
        return;
    }
    if (written.value().warning) {
        dialogs_.showWarning(this, QStringLiteral("%1\n\n%2").arg(command.doneWithAWarning.arg(shownPath), reason(*written.value().warning)));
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

void Form1::reportFailure(const QString& what, const quorl::Error& error)
{
    dialogs_.showError(this, QStringLiteral("%1\n\n%2").arg(what, reason(error)));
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
