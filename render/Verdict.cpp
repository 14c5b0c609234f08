// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Verdict.h"

#include "FileResult.h"
#include "ModelChecks.h"
#include "ReadFailure.h"

#include <QFileInfo>

#include <map>

namespace {

QString FileNameOf(const FileResult& result)
{
    return QFileInfo(result.file).fileName();
}

} // namespace

// An empty list is what Judge and Text take for a pass, so whatever is added here also fails the
// model.
QStringList Verdict::Reasons(const FileResult& result)
{
    QStringList reasons;
    // Stands alone: the report and the comparison are not looked at for a file that was not read.
    if (result.unreadable) {
        reasons << (result.searchedFolder ? tr("the folder cannot be read") : tr("the file cannot be read"));
        return reasons;
    }
    if (result.report.problem == ModelFileReport::Problem::BadNumbers)
        reasons << tr("error in line %1").arg(result.ProblemLine());
    else if (result.report.problem == ModelFileReport::Problem::CannotOpen)
        reasons << tr("the file cannot be read");
    if (result.report.moreThanCapacity)
        reasons << tr("more than 50 lines");
    if (ModelChecks::IsEmptyModel(result.report))
        reasons << tr("empty model");
    // The comparison is dereferenced below without a check, so this may be true only where there
    // is one.
    if (result.DiffersFromReference()) {
        // The English "line" and "lines"; a translation picks its own form
        // for the number in either.
        const int missing = result.comparison->Missing();
        const int extra = result.comparison->Extra();
        QStringList counts;
        if (missing > 0)
            counts << (missing == 1 ? tr("missing %n line", nullptr, missing)
                                    : tr("missing %n lines", nullptr, missing));
        if (extra > 0)
            counts << tr("%n extra", nullptr, extra);
        // Both counts make one reason, joined by a comma; Text puts semicolons between reasons.
        reasons << counts.join(QStringLiteral(", "));
    }
    return reasons;
}

QString Verdict::Text(const FileResult& result)
{
    // The order decides: a row not handed in says so whatever else it holds, and one not judged
    // never gets as far as the reasons.
    if (result.notHandedIn)
        return tr("not handed in (%1)").arg(*result.notHandedIn);
    // A folder is no file that cannot be read: nothing in it was handed in.
    if (result.searchedFolder && result.unreadable == ReadFailure::NoModelFiles())
        return tr("not handed in (%1)").arg(tr("no model files"));
    if (!result.student.notJudged.isEmpty())
        return tr("not judged: %1").arg(result.student.notJudged);
    const QStringList reasons = Reasons(result);
    if (reasons.isEmpty())
        return tr("passed");
    return tr("not passed: %1").arg(reasons.join(QStringLiteral("; ")));
}

// Extra lines do not count here: 10 matched, 2 missing and 3 extra give "10 of 12", though the
// model does not pass.
QString Verdict::MatchedOf(const FileResult& result)
{
    if (!result.comparison)
        return {};
    return tr("%1 of %2")
        .arg(result.comparison->Matched())
        .arg(result.comparison->Matched() + result.comparison->Missing());
}

void Verdict::Judge(std::vector<FileResult>& results)
{
    for (FileResult& result : results) {
        // The same conditions under which Text says "passed"; change them together, or the flag
        // and the words disagree.
        result.passed = !result.notHandedIn && result.student.notJudged.isEmpty() && Reasons(result).isEmpty();
        result.verdict = Text(result);
    }
}

// Reads passed and verdict of the rows, so Judge must have run on them before.
QStringList Verdict::Students(const std::vector<FileResult>& results)
{
    // By the student: their rows in order.
    std::map<int, std::vector<const FileResult*>> rows;
    // The map sorts by id; this keeps the order in which the students first appear.
    std::vector<int> order;
    for (const FileResult& result : results) {
        // The first row of an id creates its list empty, which is how the next test knows a new
        // student. No list stays empty, so front() below is valid.
        auto& list = rows[result.student.id];
        if (list.empty())
            order.push_back(result.student.id);
        // Pointers into results, which does not change during the call.
        list.push_back(&result);
    }
    QStringList lines;
    for (const int id : order) {
        const std::vector<const FileResult*>& files = rows[id];
        const Student& student = files.front()->student;
        QString who = student.name;
        if (!student.variant.isEmpty())
            who = tr("%1, variant %2").arg(who, student.variant);
        const FileResult* passed = nullptr;
        for (const FileResult* file : files)
            if (file->passed && !passed)
                passed = file;
        QString verdict;
        // With a.txt failed and b.txt passed this gives "passed with b.txt"; a single file gives
        // its own verdict; several that all failed are listed, each with its verdict.
        if (passed && files.size() > 1)
            verdict = tr("passed with %1").arg(FileNameOf(*passed));
        else if (passed || files.size() == 1)
            verdict = files.front()->verdict;
        else {
            QStringList each;
            for (const FileResult* file : files)
                each << QStringLiteral("%1: %2").arg(FileNameOf(*file), file->verdict);
            verdict = each.join(QStringLiteral("; "));
        }
        lines << QStringLiteral("%1: %2").arg(who, verdict);
    }
    return lines;
}
