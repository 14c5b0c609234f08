// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceComparison.h"

#include "CommandError.h"
#include "ComparisonPicture.h"
#include "DrawingArea.h"
#include "ErrorTexts.h"
#include "FileReadError.h"
#include "ModelFileDialog.h"
#include "ModelFileLoad.h"
#include "PictureRoutines.h"
#include "ReaderMessages.h"
#include "ReportError.h"
#include "Segment.h"
#include "SegmentComparison.h"
#include "SystemReason.h"
#include "WireframeModel.h"

#include <QDir>

#include <algorithm>

namespace {

const ComparisonLegend kLegend{"совпадают", "не хватает", "лишние"};

// The reference read as a load reads a model; a file that cannot be read
// says why in the words of the program's own commands.
ModelFileLoad ReadReference(const QString& path, WireframeModel& reference)
{
    try {
        return ModelFileLoad::Read(path, reference);
    } catch (const FileReadError& error) {
        throw CommandError(ErrorTexts::CouldNotOpenFile(path, SystemReason::OfReadError(error)));
    } catch (const CommandError&) {
        throw CommandError(ErrorTexts::FileExceedsEditor(path));
    }
}

bool HasSegments(const std::vector<ModelLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const ModelLine& line) { return !Segment(line).IsPoint(); });
}

} // namespace

ReferenceComparison::ReferenceComparison(UserDialogs& dialogs, QWidget& window, DrawingArea& area)
    : dialogs_(dialogs),
      window_(window),
      area_(area)
{
}

void ReferenceComparison::Compare(const WireframeModel& model)
{
    const std::optional<QString> chosen =
        dialogs_.ChooseFileToOpen(&window_, ModelFileDialog(QStringLiteral("Выберите эталон")));
    if (!chosen)
        return;

    WireframeModel reference;
    const ModelFileLoad loaded = ReadReference(*chosen, reference);
    const ModelFileReport& report = loaded.report;
    const QString shownName = QDir::toNativeSeparators(*chosen);
    // Against a reference read only in part, right lines of the student's
    // would be marked as extra: the teacher's file is mended first.
    if (report.problem != ModelFileReport::Problem::None || report.moreThanCapacity) {
        QString details = shownName;
        if (loaded.problem)
            details += u'\n' + loaded.problem->Description();
        ShowReaderMessages(dialogs_, &window_, report, details);
        return;
    }
    const std::vector<ModelLine> referenceLines = reference.Lines(report.groupsRead);
    if (!HasSegments(referenceLines)) {
        dialogs_.ShowMessage(&window_, kApplicationTitle, QStringLiteral("Эталон не содержит линий."),
                             MessageIcon::Warning, shownName);
        return;
    }

    const SegmentComparison comparison(model.Lines(model.lineCount), referenceLines);
    area_.showPicture(
        [model, comparison](DrawingSurface& surface) {
            ClearPicture(surface);
            DrawComparisonLines(surface, model, comparison);
        },
        [comparison](DrawingSurface& surface) { DrawComparisonLegend(surface, comparison, kLegend); });
    dialogs_.ShowMessage(&window_, kApplicationTitle,
                         QStringLiteral("Совпадает линий: %1. Не хватает: %2. Лишних: %3.")
                             .arg(comparison.Matched())
                             .arg(comparison.Missing())
                             .arg(comparison.Extra()),
                         MessageIcon::Information, {});
}
