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

namespace {

std::filesystem::path toPath(const QString& fileName)
{
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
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
        reportFailure(tr("Cannot open the chart"), CMD.FileName, read.error().message);
        CMD.FileName = kept;
        return;
    }
    showCounters();
    showTexts(read.value());
    PutQuorl();
    backToTheChart();
}

void Form1::cmdSave_Click()
{
    const QString kept = CMD.FileName;
    focusFirstRow();
    CMD.Filter = kTextFileFilter;
    if (!CMD.ShowSave() || CMD.FileName.isEmpty()) {
        CMD.FileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Status saved = quorl::WriteChartFile(toPath(CMD.FileName), chart_, texts());
    if (!saved) {
        reportFailure(tr("Cannot save the chart to"), CMD.FileName, saved.error().message);
        CMD.FileName = kept;
        return;
    }
    backToTheChart();
}

void Form1::cmdHTML_Click()
{
    focusFirstRow();
    const QString kept = CMD.FileName;
    CMD.FileName.clear();
    CMD.Filter = kHtmlFileFilter;
    if (!CMD.ShowSave() || CMD.FileName.isEmpty()) {
        CMD.FileName = kept;
        backToTheChart();
        return;
    }

    const quorl::Status written = quorl::WriteHtmlPage(toPath(CMD.FileName), chart_, texts());
    if (!written) {
        reportFailure(tr("Cannot export the page to"), CMD.FileName, written.error().message);
        CMD.FileName = kept;
        return;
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

void Form1::reportFailure(const QString& what, const QString& path, const std::string& reason)
{
    dialogs_.showError(this, QStringLiteral("%1 %2\n\n%3").arg(what, QDir::toNativeSeparators(path), QString::fromStdString(reason)));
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
