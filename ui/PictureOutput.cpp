// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureOutput.h"

#include "CommandError.h"
#include "ComparisonPicture.h"
#include "DrawingArea.h"
#include "DrawingAreaLook.h"
#include "ErrorTexts.h"
#include "LocalFileName.h"
#include "OutputPluginLoader.h"
#include "PictureFile.h"
#include "Projection.h"
#include "ReportError.h"
#include "SvgSurface.h"
#include "SystemReason.h"
#include "UserDialogs.h"
#include "ViewKind.h"
#include "WireframeModel.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

// Turns the picture in the drawing area into a file or a printed page, through two actions whose
// triggers both pass through run_. Saving first settles on a path, then write() picks the format
// by its suffix. Printing hands the output plugin one callback for the dialog and one for
// painting, and comes back to writePdf() when the job's outcome is a file. Both ways to a PDF take
// their content from page(), which reads the area and the model when it is called.
const QStringList kPictureFilters = {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)"),
                                     QStringLiteral("Документ PDF (*.pdf)")};
// Kept in lower case because the lookup lowers the typed suffix first, so "cube.PNG" passes. A
// suffix added here needs a branch in write() too, which treats whatever is not svg or pdf as PNG.
const QStringList kPictureSuffixes = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};

QString ViewName(int viewKind)
{
    // A number that ToViewKind() does not recognise gives an empty name rather than an error.
    const auto kind = ToViewKind(viewKind);
    return kind ? QString::fromUtf8(ViewCaption(*kind)) : QString();
}

QString ViewTitle(const WireframeModel& model)
{
    // Without a projection for the model the title stays empty, and the page is still made.
    const auto projection = MakeProjection(model);
    return projection ? QString::fromStdString(projection->Title()) : QString();
}

void ThrowIfNotWritten(const PictureFile::Written& written, const QString& path)
{
    // An error of 0 marks a failure that has no system code, and the message then says that the
    // picture was not made.
    if (!written)
        throw CommandError(ErrorTexts::FailedToWriteFile(
            path, written.error != 0 ? SystemReason::OfWriteError(written.error) : ErrorTexts::PictureNotMade()));
}

} // namespace

PictureOutput::PictureOutput(UserDialogs& dialogs, DrawingArea& area, const WireframeModel& model,
                             std::function<QString()> fileName, CommandRunner run, QObject* parent)
    : QObject(parent),
      dialogs_(dialogs),
      area_(area),
      model_(model),
      fileName_(std::move(fileName)),
      run_(std::move(run))
{
    saveAction_ = addAction("SavePicture", QStringLiteral("Сохранить рисунок..."), &PictureOutput::savePicture);
    printAction_ = addAction("PrintPicture", QStringLiteral("Печать..."), &PictureOutput::print);
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

QAction* PictureOutput::addAction(const char* name, const QString& text, void (PictureOutput::*command)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    // The command runs inside run_, so a CommandError it throws reaches the runner that reports
    // it. A direct call of savePicture() or print() goes past that.
    connect(action, &QAction::triggered, this, [this, command] { run_([this, command] { (this->*command)(); }); });
    return action;
}

QWidget* PictureOutput::window() const
{
    return area_.window();
}

QString PictureOutput::besideTheModel(const QString& suffix) const
{
    // By its full path: Qt's print dialog takes a relative one, "noname.txt"
    // of the working folder say, as relative to the home folder.
    const QFileInfo modelFile(fileName_());
    // completeBaseName() cuts only the last suffix: "cube.v2.txt" becomes "cube.v2.png".
    return modelFile.absoluteDir().filePath(modelFile.completeBaseName() + u'.' + suffix);
}

void PictureOutput::savePicture()
{
    if (const std::optional<QString> chosen = choosePictureFile())
        write(*chosen);
}

// The dialog gives a name typed without a suffix the chosen filter's. A name
// with another of the three suffixes is taken as typed, so the bytes always
// match the name; any other suffix, such as the model's own .txt, is refused.
std::optional<QString> PictureOutput::choosePictureFile()
{
    // The picture is offered beside the model file, under its name.
    FileDialogOptions options{kPictureFilters, QStringLiteral("png"), besideTheModel(QStringLiteral("png")),
                              QStringLiteral("Сохранить рисунок")};
    // Only the answer No brings another round; giving up, a refused suffix and an accepted name
    // each leave the loop.
    for (;;) {
        const std::optional<QString> chosen = dialogs_.ChooseFileToSave(window(), options);
        if (!chosen)
            return std::nullopt;
        // suffix() is what follows the last dot, so "cube.png.txt" counts as txt and ends the
        // command with an error.
        const QFileInfo file(*chosen);
        if (!kPictureSuffixes.contains(file.suffix().toLower()))
            throw CommandError(ErrorTexts::NotAPictureFileName(*chosen));
        // A folder of that name is not replaced: writing reports it.
        if (!file.exists() || file.isDir()
            || dialogs_.AskYesNo(window(), kApplicationTitle,
                                 QStringLiteral("Файл %1 уже существует. Заменить его?")
                                     .arg(LocalFileName::ForDisplay(file.fileName()))))
            return chosen;
        // Нет: another name, in the same folder.
        options.initialName = *chosen;
    }
}

void PictureOutput::write(const QString& path) const
{
    // Lowered as in choosePictureFile(), which lets through only the three known suffixes, so the
    // last branch means png.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"svg")
        ThrowIfNotWritten(PictureFile::WriteFile(path, svg()), path);
    else if (suffix == u"pdf")
        writePdf(path, PrintedPage::Layout());
    else
        ThrowIfNotWritten(PictureFile::WritePng(area_.image(), path), path);
}

QByteArray PictureOutput::svg() const
{
    const QSize size = area_.size();
    // The callback borrows the local size by reference, so it may run only while this call lasts.
    // The fill has to come first, or it would cover the drawing.
    return OutputPluginLoader::Get().Svg(size, QFileInfo(fileName_()).fileName(), [&](QPainter& painter) {
        // The background the screen shows before anything is drawn.
        painter.fillRect(QRect(QPoint(0, 0), size), DrawingAreaLook::Background());
        SvgSurface surface(painter, size.width(), size.height(), DrawingAreaLook::Font(), DrawingAreaLook::Background(),
                           DrawingAreaLook::Text());
        area_.drawAgain(surface);
    });
}

void PictureOutput::writePdf(const QString& path, const QPageLayout& layout) const
{
    ThrowIfNotWritten(PictureFile::WritePdf(path, QFileInfo(fileName_()).fileName(), {page()}, layout), path);
}

PrintedPage::Content PictureOutput::page() const
{
    // The content's drawing functions capture this, so it must not outlive this object or the
    // area. The legend is left out of the main drawing and handed over separately below.
    PrintedPage::Content content{[this](DrawingSurface& surface) { area_.drawWithoutLegend(surface); }, area_.size(),
                                 QPoint(model_.originX, model_.originY),
                                 PrintedPage::Caption(fileName_(), ViewName(model_.viewKind), QDate::currentDate()),
                                 ViewTitle(model_)};
    if (area_.hasLegend()) {
        content.legend = [this](DrawingSurface& surface) { area_.drawLegend(surface); };
        content.legendSize = QSize(kComparisonLegendWidth, kComparisonLegendHeight);
    }
    return content;
}

void PictureOutput::print()
{
    const QString pdfFile = besideTheModel(QStringLiteral("pdf"));
    // The page is composed inside the paint callback, so nothing is laid out here if the plugin
    // never paints.
    const OutputPlugin::PrintJob job = OutputPluginLoader::Get().Print(
        PrintedPage::Layout(), QFileInfo(fileName_()).fileName(),
        [&](QPrinter& printer) { return dialogs_.SetUpPrinter(window(), printer, pdfFile); },
        [this](QPainter& painter, const QPageLayout& layout) { PrintedPage::PaintOn(painter, layout, page()); });
    using Outcome = OutputPlugin::PrintJob::Outcome;
    // For ToFile the PDF is written here, with the layout the job returned, so a failure reads the
    // same as when saving. Cancelled ends as quietly as Printed.
    switch (job.outcome) {
    case Outcome::ToFile:
        writePdf(job.where, job.layout);
        break;
    case Outcome::NotStarted:
        throw CommandError(ErrorTexts::FailedToPrint(job.where, ErrorTexts::PrinterNotOpened()));
    case Outcome::NotFinished:
        throw CommandError(ErrorTexts::FailedToPrint(job.where, ErrorTexts::PrinterRefusedThePage()));
    case Outcome::Cancelled:
    case Outcome::Printed:
        break;
    }
}
