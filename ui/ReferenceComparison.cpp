// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceComparison.h"

#include "CommandError.h"
#include "ComparisonPicture.h"
#include "DrawingArea.h"
#include "EditorFile.h"
#include "ErrorTexts.h"
#include "FileReadError.h"
#include "ModelFileDialog.h"
#include "ModelFileReader.h"
#include "PictureRoutines.h"
#include "ProblemInText.h"
#include "ReaderMessages.h"
#include "ReportError.h"
#include "Segment.h"
#include "SegmentComparison.h"
#include "SystemReason.h"
#include "WireframeModel.h"

#include <QDir>

#include <algorithm>
#include <string_view>

namespace {

const ComparisonLegend kLegend{"совпадают", "не хватает", "лишние"};

// The bytes of the reference, read once for the editor's decoding and the
// reader alike, as a load reads a model: a file the editor could not hold is
// refused.
struct ReferenceFile {
    QByteArray bytes;
    EditorText text;
};

ReferenceFile ReadReference(const QString& path)
{
    ReferenceFile file;
    try {
        file.bytes = EditorFile::Read(path);
        file.text = EditorFile::Decode(file.bytes);
    } catch (const FileReadError& error) {
        throw CommandError(ErrorTexts::CouldNotOpenFile(path, SystemReason::OfReadError(error)));
    } catch (const CommandError&) {
        throw CommandError(
            ErrorTexts::CouldNotOpenFile(path, QStringLiteral("файл больше, чем вмещает редактор (1 МиБ)")));
    }
    return file;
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

void ReferenceComparison::compare(const WireframeModel& model)
{
    const std::optional<QString> chosen =
        dialogs_.ChooseFileToOpen(&window_, ModelFileDialog(QStringLiteral("Выберите эталон")));
    if (!chosen)
        return;

    const ReferenceFile file = ReadReference(*chosen);
    WireframeModel reference;
    const ModelFileReport report =
        ReadModelText(reference, std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    const QString shownName = QDir::toNativeSeparators(*chosen);
    // Against a reference read only in part, right lines of the student's
    // would be marked as extra: the teacher's file is mended first.
    if (report.problem != ModelFileReport::Problem::None || report.moreThanCapacity) {
        QString details = shownName;
        if (const auto mistake = FindProblemInText(file.text.text, file.text.encoding, report))
            details += u'\n' + mistake->Description();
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
