// The yardstick of the render benchmark: decodes every PNG in FROM, then
// encodes the pictures again into TO with QImage::save, as wireframe-render
// saves its pictures, and prints the best time of RUNS runs of the encoding
// alone, in seconds.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: encode-only FROM TO RUNS\n");
        return 2;
    }
    const QDir from(QString::fromLocal8Bit(argv[1]));
    const QDir to(QString::fromLocal8Bit(argv[2]));
    const int runs = std::max(1, std::atoi(argv[3]));
    if (!QDir().mkpath(to.path()))
        return 1;

    std::vector<std::pair<QString, QImage>> pictures;
    for (const QString& name : from.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        pictures.emplace_back(to.filePath(name), QImage(from.filePath(name)));

    double best = 0.0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const auto& [path, picture] : pictures)
            if (!picture.save(path, "PNG"))
                return 1;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        best = run == 0 ? seconds : std::min(best, seconds);
    }
    std::printf("%zu %.3f\n", pictures.size(), best);
    return 0;
}
