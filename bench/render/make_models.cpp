// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes COUNT model files of fifty lines each, coordinates 0 to 100, laid
// out like the demonstration file, into FOLDER.
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-models FOLDER COUNT\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    if (!QDir().mkpath(folder))
        return 1;
    // A fixed sequence, so that every run draws the same pictures.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return int((state >> 16) % 101);
    };
    for (int m = 0; m < count; ++m) {
        QByteArray text;
        for (int line = 0; line < 50; ++line) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%2d %3d %3d %3d %3d %3d %3d\r\n", line, next(), next(), next(),
                          next(), next(), next());
            text += buffer;
        }
        QFile file(QDir(folder).filePath(QStringLiteral("model%1.txt").arg(m, 4, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
    }
    return 0;
}
