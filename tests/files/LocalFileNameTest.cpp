// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFileName.h"
#include "EditorFile.h"
#include "FileBytes.h"
#include "QStringPrinter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One file name as raw bytes, with what LocalFileName must make of it. The bytes come from string
// literals, so a name in this table cannot hold a NUL.
struct NameCase {
    const char* name;
    QByteArray bytes;
    // True when the bytes are well-formed UTF-8. Overlong forms, encoded surrogates, values beyond
    // U+10FFFF and sequences cut short all make it false.
    bool text;
    // What a person sees. A path part that is not UTF-8 is read as Windows-1251, so byte 0xFF
    // shows as "я", while valid parts of the same path keep their UTF-8 reading.
    QString display;
};

TEST(LocalFileName, KeepsEveryByteOfAName)
{
    const NameCase cases[] = {
        {"ASCII", "model.txt", true, u"model.txt"_s},
        {"empty", "", true, u""_s},
        {"UTF-8 Cyrillic", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb7\xd0\xbc\xd0\xb0.txt", true, u"Призма.txt"_s},
        {"four bytes", "\xf0\x9f\x98\x80.txt", true, u"\U0001F600.txt"_s},
        {"byte 0xFF", "model-\xff.txt", false, u"model-я.txt"_s},
        {"Windows-1251 Cyrillic", "\xcf\xe5\xf2\xf0\xee\xe2.txt", false, u"Петров.txt"_s},
        {"after four bytes", "\xf0\x9f\x98\x80\xff", false, u"рџ\u0098Ђя"_s},
        {"overlong slash", "\xc0\xaf", false, u"АЇ"_s},
        {"surrogate in UTF-8 form", "\xed\xa0\x80", false, u"н\u00a0Ђ"_s},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false, u"фђЂЂ"_s},
        {"cut off at the end", "a\xe2\x82", false, u"aв\u201a"_s},
        // A folder copied from Windows into a folder named on Linux: each
        // part of the path read as it was written.
        {"Windows-1251 folder in a UTF-8 one", "\xd0\x98\xd0\x92\xd0\xa2/\xcf\xe5\xf2\xf0\xee\xe2/cube.txt", false,
         u"ИВТ/Петров/cube.txt"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = LocalFileName::Decode(c.bytes);
        // The round trip has to hold for malformed names too, otherwise the file could not be
        // opened again under its own name.
        EXPECT_EQ(LocalFileName::Encode(name), c.bytes);
        EXPECT_EQ(LocalFileName::IsText(name), c.text);
        EXPECT_EQ(LocalFileName::ForDisplay(name), c.display);
        // For well-formed names the result must match Qt's own conversion in both directions, so
        // such names can be passed to Qt's file classes unchanged.
        if (c.text) {
            EXPECT_EQ(name, QFile::decodeName(c.bytes));
            EXPECT_EQ(QFile::encodeName(name), c.bytes);
        }
    }
}

// Qt's own decoding, which the program's arguments get from
// QCoreApplication::arguments(), cannot give the byte back.
TEST(LocalFileName, ArgumentsKeepTheBytesThatQtLoses)
{
    const char* argv[] = {"wireframe-render", "--svg", "model-\xff.txt"};
    // Shows first that Qt's conversion really loses byte 0xFF; without that, the check on
    // Arguments below would prove little.
    EXPECT_NE(QFile::encodeName(QFile::decodeName(argv[2])), QByteArray(argv[2]));

    const QStringList arguments = LocalFileName::Arguments(3, argv);

    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0], u"wireframe-render"_s);
    EXPECT_EQ(arguments[1], u"--svg"_s);
    EXPECT_EQ(LocalFileName::Encode(arguments[2]), QByteArray(argv[2]));
}

TEST(LocalFileName, TheEditorOpensAFileWhoseNameIsNotUtf8)
{
    QTemporaryDir dir;
    // The folder part is encoded by Qt and the file part is written as Windows-1251 bytes, so the
    // path mixes two encodings.
    const QByteArray path = QFile::encodeName(dir.path()) + "/\xcf\xe5\xf2\xf0\xee\xe2 \xff.txt";
    {
        // Serves as a scope guard: the deleter calls unlink on the path's raw bytes when the block
        // ends. It does not own the memory, so path must outlive it. The removal also sets up the
        // second half of the test, which needs the file gone.
        const std::unique_ptr<const char, int (*)(const char*)> removal(path.constData(), unlink);
        WriteBytesToLocalName(path, "0 1 2 3 4 5 6");
        EXPECT_EQ(EditorFile::Load(LocalFileName::Decode(path)).text, u"0 1 2 3 4 5 6"_s);
    }
    const QString name = LocalFileName::Decode(path);
    try {
        EditorFile::Load(name);
        // ADD_FAILURE records the failure without throwing, so the handler below runs only for an
        // exception from Load.
        ADD_FAILURE() << "a file that is gone opened";
    } catch (const std::exception& error) {
        // The message carries the display form of the name, "Петров я.txt", and not the
        // undecodable bytes.
        EXPECT_EQ(QString::fromStdString(error.what()), u"Cannot open file "_s + dir.path() + u"/Петров я.txt"_s);
    }
}

} // namespace
