// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceComparison.h"

#include "ComparisonPicture.h"
#include "DrawingArea.h"
#include "EditorFile.h"
#include "LocalFileName.h"
#include "ModelFileDialog.h"
#include "ModelFileReader.h"
#include "PictureRoutines.h"
#include "ProblemInText.h"
#include "ReaderMessages.h"
#include "ReportError.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <QDir>
#include <QFile>

namespace {

const ComparisonLegend kLegend{"совпадают", "не хватает", "лишние"};

} // namespace

ReferenceComparison::ReferenceComparison(UserDialogs& dialogs, QWidget& window, DrawingArea& area)
    : dialogs_(dialogs),
      window_(window),
      area_(area)
{
}

void ReferenceComparison::compare(const WireframeModel& model)
{
    const std::optional<QString> chosen =
        dialogs_.ChooseFileToOpen(&window_, ModelFileDialog(QStringLiteral("Выберите эталон")));
    if (!chosen)
        return;

    // Read as a load reads it: a file the editor could not hold is refused.
    const EditorText text = EditorFile::Load(*chosen);
    WireframeModel reference;
    const ModelFileReport report = ReadModelFile(reference, LocalFileName::Encode(*chosen).toStdString());
    QString details = QDir::toNativeSeparators(*chosen);
    if (const auto mistake = FindProblemInText(text.text, text.encoding, report))
        details += u'\n' + mistake->Description();
    ShowReaderMessages(dialogs_, &window_, report, details);
    if (report.problem == ModelFileReport::Problem::CannotOpen)
        return;

    const SegmentComparison comparison(model.Lines(model.lineCount), reference.Lines(report.groupsRead));
    area_.Show(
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
