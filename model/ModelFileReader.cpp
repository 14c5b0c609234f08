#include "ModelFileReader.h"

#include "ModelFileScanner.h"
#include "WireframeModel.h"

#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr int kValuesPerGroup = 7;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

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

ModelFileReport ReadModelFile(WireframeModel& model, const std::string& fileName)
{
    ModelFileReport report;

    // fopen would silently open the name cut at the first NUL.
    if (fileName.find('\0') != std::string::npos) {
        report.problem = ModelFileReport::Problem::CannotOpen;
        return report;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "r"));
    if (!file) {
        report.problem = ModelFileReport::Problem::CannotOpen;
        return report;
    }

    ModelFileScanner scanner(file.get());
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
        if (scanner.ReadFailed())
            break;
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

    // A name that opens but cannot be read, such as a folder, is no model
    // file either; stopping on the error also keeps the loop from spinning
    // on a stream that never reports its end.
    if (scanner.ReadFailed()) {
        report.problem = ModelFileReport::Problem::CannotOpen;
        report.moreThanCapacity = false;
        report.problemLine = 0;
        report.problemColumn = 0;
    }
    return report;
}
