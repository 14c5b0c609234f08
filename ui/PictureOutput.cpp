// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureOutput.h"

#include "CommandError.h"
#include "DrawingArea.h"
#include "DrawingAreaLook.h"
#include "ErrorTexts.h"
#include "OutputPlugin.h"
#include "PictureFile.h"
#include "SvgSurface.h"
#include "UserDialogs.h"
#include "ViewKind.h"
#include "WireframeModel.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

const QStringList kPictureFilters = {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)"),
                                     QStringLiteral("Документ PDF (*.pdf)")};

QString ViewName(int viewKind)
{
    const auto kind = ToViewKind(viewKind);
    return kind ? QString::fromUtf8(ViewCaption(*kind)) : QString();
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
    connect(action, &QAction::triggered, this, [this, command] { run_([this, command] { (this->*command)(); }); });
    return action;
}

QWidget* PictureOutput::window() const
{
    return area_.window();
}

void PictureOutput::savePicture()
{
    // The picture is offered beside the model file, under its name.
    const QFileInfo modelFile(fileName_());
    const FileDialogOptions options{kPictureFilters, QStringLiteral("png"),
                                    modelFile.dir().filePath(modelFile.completeBaseName() + QStringLiteral(".png")), {}};
    const std::optional<QString> chosen = dialogs_.ChooseFileToSave(window(), options);
    if (chosen && !write(*chosen))
        throw CommandError(ErrorTexts::CannotCreateFile(*chosen));
}

bool PictureOutput::write(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString title = QFileInfo(fileName_()).fileName();
    if (suffix == u"svg") {
        const QSize size = area_.size();
        return PictureFile::WriteFile(path, OutputPlugin::Get().Svg(size, title, [&](QPainter& painter) {
            // The background the screen shows before anything is drawn.
            painter.fillRect(QRect(QPoint(0, 0), size), DrawingAreaLook::Background());
            SvgSurface surface(painter, size.width(), size.height(), DrawingAreaLook::Font(),
                               DrawingAreaLook::Background(), DrawingAreaLook::Text());
            area_.DrawAgain(surface);
        }));
    }
    if (suffix == u"pdf")
        return PictureFile::WritePdf(path, title, {page()});
    return PictureFile::WritePng(area_.Picture(), path);
}

PrintedPage::Content PictureOutput::page() const
{
    return {[this](DrawingSurface& surface) { area_.DrawAgain(surface); }, area_.size(),
            QPoint(model_.originX, model_.originY),
            PrintedPage::Caption(fileName_(), ViewName(model_.viewKind), QDate::currentDate())};
}

void PictureOutput::print()
{
    const OutputPlugin::PrintJob job = OutputPlugin::Get().Print(
        PrintedPage::Layout(), QFileInfo(fileName_()).fileName(),
        [this](QPrinter& printer) { return dialogs_.SetUpPrinter(window(), printer); },
        [this](QPainter& painter, const QPageLayout& layout) { PrintedPage::PaintOn(painter, layout, page()); });
    if (job.chosen && !job.printed)
        throw CommandError(ErrorTexts::CannotCreateFile(job.where));
}
