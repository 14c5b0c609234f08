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
#include "ReferenceCheck.h"
#include "ReportError.h"
#include "SegmentComparison.h"
#include "SystemReason.h"
#include "WireframeModel.h"

#include <QDir>

namespace {

// The reference read as a load reads a model; a file that cannot be read
// says why in the words of the program's own commands.
ModelFileLoad ReadReference(const QString& path, WireframeModel& reference)
{
    // Either failure leaves as a CommandError that names the path; one thrown by the load itself
    // is replaced, so its own text is not shown.
    try {
        return ModelFileLoad::Read(path, reference);
    } catch (const FileReadError& error) {
        throw CommandError(ErrorTexts::CouldNotOpenFile(path, SystemReason::OfReadError(error)));
    } catch (const CommandError&) {
        throw CommandError(ErrorTexts::FileExceedsEditor(path));
    }
}

} // namespace

ReferenceComparison::ReferenceComparison(UserDialogs& dialogs, QWidget& window, DrawingArea& area)
    : dialogs_(dialogs),
      window_(window),
      area_(area)
{
}

// The area's picture changes only after the reference has passed the check; giving up, a partial
// read or a reference without lines returns before that.
void ReferenceComparison::Compare(const WireframeModel& model)
{
    const std::optional<QString> chosen =
        dialogs_.ChooseFileToOpen(&window_, ModelFileDialog(QStringLiteral("Выберите эталон")));
    if (!chosen)
        return;

    // Read into a model of its own, so the open one is not touched.
    WireframeModel reference;
    const ModelFileLoad loaded = ReadReference(*chosen, reference);
    const ModelFileReport& report = loaded.report;
    const QString shownName = QDir::toNativeSeparators(*chosen);
    // Counts the groups actually read, which may fall short of a whole file; the check below needs
    // these lines together with the report.
    const std::vector<ModelLine> referenceLines = reference.Lines(report.groupsRead);
    const ReferenceCheck::Outcome outcome = ReferenceCheck::Of(report, referenceLines);
    if (outcome == ReferenceCheck::Outcome::NotReadWhole) {
        QString details = shownName;
        // When the load recorded a problem, its description goes on a second line under the file's
        // name.
        if (loaded.problem)
            details += u'\n' + loaded.problem->Description();
        ShowReaderMessages(dialogs_, &window_, report, details);
        return;
    }
    if (outcome == ReferenceCheck::Outcome::WithoutLines) {
        dialogs_.ShowMessage(&window_, kApplicationTitle, QString::fromUtf8(ReferenceCheck::kWithoutLines),
                             MessageIcon::Warning, shownName);
        return;
    }

    const SegmentComparison comparison(model.Lines(model.lineCount), referenceLines);
    // Both functions hold copies of what they draw, so they stay usable after this method returns,
    // and later changes to the model do not alter the comparison shown. The legend is a function
    // of its own, which lets the area draw the picture without it.
    area_.showPicture(
        [model, comparison](DrawingSurface& surface) {
            ClearPicture(surface);
            DrawComparisonLines(surface, model, comparison);
        },
        [comparison](DrawingSurface& surface) { DrawComparisonLegend(surface, comparison, kRussianComparisonLegend); });
    dialogs_.ShowMessage(&window_, kApplicationTitle, QString::fromStdString(ReferenceCheck::Counts(comparison)),
                         MessageIcon::Information, {});
}
