// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Copies.h"

#include "FileResult.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// A segment either way round.
using Segment = std::tuple<int, int, int, int, int, int>;

// Puts the smaller end point first, compared by x, then y, then z, so that a line drawn from
// either end gives the same key: (5, 0, 0) to (0, 0, 0) becomes (0, 0, 0, 5, 0, 0), and so does
// its reverse.
Segment Undirected(const ModelLine& line)
{
    const auto n = std::make_tuple(line.Xn, line.Yn, line.Zn);
    const auto k = std::make_tuple(line.Xk, line.Yk, line.Zk);
    const auto& [a, b] = std::minmax(n, k);
    return std::tuple_cat(a, b);
}

// The student's lines that the reference lacks; empty without a comparison.
std::vector<Segment> WrongLines(const FileResult& result)
{
    // The set sorts the lines and drops repeats, so students with the same wrong lines in another
    // order get equal vectors, which Grouped needs for its key.
    std::set<Segment> wrong;
    if (result.comparison)
        for (const int index : result.comparison->ExtraLines())
            wrong.insert(Undirected(result.lines[std::size_t(index)]));
    return {wrong.begin(), wrong.end()};
}

bool IsModel(const FileResult& result)
{
    return !result.notHandedIn && !result.unreadable;
}

// Groups the rows by a key, keeping groups of more than one student.
template <typename Key, typename KeyOf>
std::vector<std::vector<const FileResult*>> Grouped(const std::vector<FileResult>& results, KeyOf keyOf)
{
    // The map finds the group of a key, while order remembers when each key first appeared, so the
    // groups come out in the order of the rows and not of the keys.
    std::map<Key, std::vector<const FileResult*>> byKey;
    std::vector<Key> order;
    for (const FileResult& result : results) {
        if (!IsModel(result))
            continue;
        const std::optional<Key> key = keyOf(result);
        if (!key)
            continue;
        auto& list = byKey[*key];
        if (list.empty())
            order.push_back(*key);
        // A student counts once per key, by the first row that has it. Two files of one student
        // with the same text make no group by themselves.
        if (std::none_of(list.begin(), list.end(),
                         [&](const FileResult* other) { return other->student.id == result.student.id; }))
            list.push_back(&result);
    }
    std::vector<std::vector<const FileResult*>> groups;
    for (const Key& key : order)
        if (byKey[key].size() > 1)
            groups.push_back(byKey[key]);
    return groups;
}

} // namespace

QString Copies::NormalisedText(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = text.split(space, Qt::SkipEmptyParts);
    QStringList kept;
    // A group is seven words, so those at 0, 7, 14 and so on are dropped: "1 0 0 0 5 0 0" becomes
    // "0 0 0 5 0 0".
    for (qsizetype i = 0; i < words.size(); ++i)
        if (i % 7 != 0)
            kept << words[i];
    return kept.join(u' ');
}

// Searches four times, from the strongest sign to the weakest: same file, same text, same wrong
// lines, same reader problem. The order matters, because add drops a group whose students already
// stand together in an earlier one.
std::vector<Copies::Group> Copies::Find(const std::vector<FileResult>& results)
{
    std::vector<Group> found;
    // Students already listed together for a stronger reason.
    std::set<std::set<int>> listed;
    const auto add = [&](const std::vector<const FileResult*>& files, const QString& what) {
        std::set<int> ids;
        for (const FileResult* file : files)
            ids.insert(file->student.id);
        // std::includes needs sorted ranges, which the sets give. Once {1, 2, 3} is listed, {1, 2}
        // is dropped, but {1, 4} is still added, as no single earlier group holds both.
        if (std::any_of(listed.begin(), listed.end(), [&](const std::set<int>& earlier) {
                return std::includes(earlier.begin(), earlier.end(), ids.begin(), ids.end());
            }))
            return;
        listed.insert(ids);
        Group group;
        for (const FileResult* file : files)
            group.students << file->student.name;
        group.what = what;
        found.push_back(group);
    };
    const auto errorOf = [](const FileResult& result) {
        return result.report.problem != ModelFileReport::Problem::None;
    };

    using Identity = std::pair<quint64, quint64>;
    for (const auto& files : Grouped<Identity>(results, [](const FileResult& r) -> std::optional<Identity> {
             if (r.inode == 0)
                 return std::nullopt;
             // An inode number is unique only within its device, so the key needs both. Rows with
             // inode 0 have no known identity and must not match each other.
             return Identity{r.device, r.inode};
         }))
        add(files, tr("the same file"));

    // Empty texts get no key, or students with blank files would be listed as copies.
    for (const auto& files : Grouped<QString>(results, [](const FileResult& r) -> std::optional<QString> {
             if (r.normalisedText.isEmpty())
                 return std::nullopt;
             return r.normalisedText;
         })) {
        const FileResult& first = *files.front();
        const int lines = first.report.groupsRead;
        add(files, errorOf(first)
                       ? tr("all %n lines and the error in line %1 match", nullptr, lines).arg(first.ProblemLine())
                       : tr("all %n lines match", nullptr, lines));
    }

    // Without wrong lines there is no key; otherwise the correct models would all share the empty
    // list and form one group.
    for (const auto& files : Grouped<std::vector<Segment>>(results, [](const FileResult& r) {
             std::vector<Segment> wrong = WrongLines(r);
             return wrong.empty() ? std::nullopt : std::optional(wrong);
         })) {
        // The English "line" and "lines"; a translation picks its own form
        // for the number in either.
        const int count = int(WrongLines(*files.front()).size());
        add(files,
            count == 1 ? tr("the same %n wrong line", nullptr, count) : tr("the same %n wrong lines", nullptr, count));
    }

    using Mistake = std::pair<int, QString>;
    for (const auto& files : Grouped<Mistake>(results, [&](const FileResult& r) -> std::optional<Mistake> {
             if (!errorOf(r) || !r.place || r.place->excerpt.trimmed().isEmpty())
                 return std::nullopt;
             return Mistake{r.ProblemLine(), r.place->excerpt};
         }))
        add(files, tr("the same error in line %1").arg(files.front()->ProblemLine()));
    return found;
}

QString Copies::Text(const Group& group)
{
    return tr("same models: %1 (%2)").arg(group.students.join(QStringLiteral(", ")), group.what);
}
