// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileReader.h"

#include "ModelFileScanner.h"
#include "RegularFile.h"
#include "WireframeModel.h"

#include <array>

namespace {

constexpr int kValuesPerGroup = 7;

// The scan "%d %d %d %d %d %d %d" of group i: the line number into a scratch
// value, then the six coordinates of line i, each stored as soon as it is
// converted. Returns what the scan returns: the number of values converted,
// or -1 when the input ends before the first one. groupStart gets where the
// group's first value begins, where the start of the offending text when the
// group is short.
int ScanGroup(ModelFileScanner& scanner, WireframeModel& model, int i, ModelFileScanner::Position& groupStart,
              ModelFileScanner::Position& where)
{
    std::int32_t lineNumber = 0;
    const std::array<std::int32_t*, kValuesPerGroup> targets{&lineNumber,     &model.Xn.at(i), &model.Yn.at(i),
                                                             &model.Zn.at(i), &model.Xk.at(i), &model.Yk.at(i),
                                                             &model.Zk.at(i)};

    for (int k = 0; k < kValuesPerGroup; ++k) {
        std::int32_t value = 0;
        const auto outcome = scanner.ReadInteger(value);
        if (k == 0)
            groupStart = scanner.TokenStart();
        switch (outcome) {
        case ModelFileScanner::Outcome::Value:
            *targets[k] = value;
            break;
        case ModelFileScanner::Outcome::EndOfInput:
            where = groupStart;
            return k == 0 ? -1 : k;
        case ModelFileScanner::Outcome::NotAnInteger:
            where = scanner.TokenStart();
            return k;
        }
    }
    return kValuesPerGroup;
}

void SetProblemPosition(ModelFileReport& report, ModelFileScanner::Position where)
{
    report.problemLine = where.line;
    report.problemColumn = where.column;
}

} // namespace

ModelFileReport ReadModelText(WireframeModel& model, std::string_view bytes)
{
    ModelFileReport report;
    ModelFileScanner scanner(bytes);
    for (int i = 0;; ++i) {
        if (i == WireframeModel::kCapacity) {
            // A scan for line 50 is never made. Only white space left means
            // that scan would have met the end of the file and returned -1.
            if (scanner.SkipWhiteSpace()) {
                report.moreThanCapacity = true;
                SetProblemPosition(report, scanner.Next());
            } else {
                report.lastScanResult = -1;
            }
            break;
        }

        ModelFileScanner::Position groupStart;
        ModelFileScanner::Position where;
        const int result = ScanGroup(scanner, model, i, groupStart, where);
        report.lastScanResult = result;
        if (result != kValuesPerGroup && result != -1) {
            report.problem = ModelFileReport::Problem::BadNumbers;
            SetProblemPosition(report, where);
            break;
        }
        if (result == kValuesPerGroup) {
            ++report.groupsRead;
            report.groupStarts.push_back(groupStart);
        }
        if (scanner.AtEnd())
            break;
    }
    return report;
}

ModelFileReport ReadModelFile(WireframeModel& model, const std::string& fileName)
{
    const RegularFile::Content content = RegularFile::Read(fileName);
    if (content.outcome == RegularFile::Outcome::Read)
        return ReadModelText(model, content.bytes);
    ModelFileReport report;
    report.problem = ModelFileReport::Problem::CannotOpen;
    // A name that opens but gives no text, such as a folder, is read as the
    // C runtime's scan reads it: the first scan fails and returns -1.
    if (content.outcome == RegularFile::Outcome::Unreadable)
        report.lastScanResult = -1;
    return report;
}

std::vector<ReaderMessage> ReaderMessages(const ModelFileReport& report)
{
    std::vector<ReaderMessage> messages;
    if (report.problem == ModelFileReport::Problem::BadNumbers)
        messages.push_back({kBadNumbersMessage, ReaderMessage::Kind::Error});
    if (report.problem == ModelFileReport::Problem::CannotOpen)
        messages.push_back({kCannotOpenMessage, ReaderMessage::Kind::Plain});
    if (report.moreThanCapacity)
        messages.push_back({kMoreThanCapacityMessage, ReaderMessage::Kind::Warning});
    return messages;
}
