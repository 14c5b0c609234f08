/*
 * Scans a model file from its beginning and keeps the start of a group only once all seven of its
 * integers have been read, so a position's index is its group's number from 0.
 */
#include "GroupStarts.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr int kValuesPerGroup = 7;

} // namespace

std::vector<ModelFileScanner::Position> FindGroupStarts(const std::string& fileName, int count)
{
    std::vector<ModelFileScanner::Position> starts;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "r"));
    if (!file)
        return starts;
    ModelFileScanner scanner(file.get());
    while (static_cast<int>(starts.size()) < count) {
        ModelFileScanner::Position start;
        for (int k = 0; k < kValuesPerGroup; ++k) {
            std::int32_t value = 0;
            // End of file or a bad number drops the unfinished group: 17 integers give two starts.
            if (scanner.ReadInteger(value) != ModelFileScanner::Outcome::Value)
                return starts;
            if (k == 0)
                start = scanner.TokenStart();
        }
        starts.push_back(start);
    }
    return starts;
}
