// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the native build gives, for the page's core under node to match:
//   web-core-expected reader OUT.json
//     the reader's table of cases with a file, and generated files, each as
//     {"name", "bytes" (hex), "reading" (ModelReading::Json), "loaded"
//     (PageText::Loaded), "remarks" (PageText::Remarks on the text loaded),
//     "encoded": that text in each encoding by its index, [bytes (hex), the
//     encoding written], for the named files and a tenth of the generated,
//     "status": what the window tells on loading the file, and "saved": on
//     loading its text once saved in each encoding by its index, each as
//     {"text": its message boxes' texts, each on a line, then the place the
//     reader stumbled on, "problem": null or {"start", "length"} of the text
//     the editor selects}, for the named files and a tenth of the
//     generated};
//   web-core-expected pictures FOLDER MODEL...
//     the main window's picture of each model in each view, 632 x 416 RGBA
//     bytes as FOLDER/NAME-VIEW.rgba (VIEW 0, 1, 2) and as the window draws
//     it on a screen of twice the resolution, 1264 x 832, in
//     FOLDER/NAME-VIEWx2.rgba; drawn by the window's
//     surface in the window's colours with the text left out: the lines
//     and axes alone, which the page takes from the core; and in
//     FOLDER/NAME-VIEW.text the box round the window's texts, with the
//     picture as it is with them in FOLDER/NAME-VIEW-texts.rgba; and the
//     model's reading in FOLDER/NAME.json (ModelReading::Json).

#include "DrawingAreaLook.h"
#include "EditorBytes.h"
#include "EditorFile.h"
#include "JsonText.h"
#include "ModelFileLoad.h"
#include "ModelReading.h"
#include "PageText.h"
#include "PictureRoutines.h"
#include "QImageSurface.h"
#include "ReaderCases.h"
#include "Utf16.h"
#include "WithoutText.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// A model file as students and their editors make them, right and wrong:
// lines of seven numbers with now and then one too few or too many, odd
// separators, letters, signs, numbers past 32 bits, byte order marks, and
// the file in UTF-16.
std::string GeneratedFile(std::mt19937& random)
{
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const auto pick = [&](const std::vector<std::string>& choices) { return choices[random() % choices.size()]; };
    const std::vector<std::string> separators{" ", " ", " ", "  ", "\t", " \xC2\xA0", ","};
    const std::vector<std::string> breaks{"\r\n", "\r\n", "\n", "\r", "\n\n", " \r\n"};
    const std::vector<std::string> junk{"x",
                                        "1.5",
                                        "-",
                                        "+",
                                        "--3",
                                        "\xD0\x90",
                                        "\x1A",
                                        std::string(1, '\0'),
                                        "\xEF\xBB\xBF",
                                        "99999999999",
                                        "-2147483648",
                                        "2147483648",
                                        "+7",
                                        "0x10"};
    std::string text;
    const int lines = int(random() % 60);
    for (int line = 0; line < lines; ++line) {
        int numbers = 7;
        if (chance(8))
            numbers = int(random() % 10);
        for (int k = 0; k < numbers; ++k) {
            if (k > 0 || chance(20))
                text += pick(separators);
            text += chance(4) ? pick(junk) : std::to_string(int(random() % 130) - 10);
        }
        if (line + 1 < lines || chance(50))
            text += pick(breaks);
    }
    if (chance(10))
        return "\xEF\xBB\xBF" + text;
    if (chance(10)) {
        // As UTF-16 with its mark: each byte a unit (Latin-1), in either order,
        // now and then a byte short.
        const bool little = chance(50);
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char c : text)
            bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
        if (chance(10) && !bytes.empty())
            bytes.pop_back();
        return bytes;
    }
    return text;
}

// Bytes the editor's files are made of at their edges: every encoding with
// and without its mark, line breaks of each kind, halves of no surrogate
// pair, UTF-8 that is not quite (cut off, overlong, a surrogate, past
// U+10FFFF), and texts that Windows-1251 cannot hold or would write as bytes
// that read back as UTF-16.
const std::vector<std::pair<std::string, std::string>> kEncodingCases = {
    {"empty", ""},
    {"utf-8 mark alone", "\xEF\xBB\xBF"},
    {"utf-8 with mark", "\xEF\xBB\xBF"
                        "1 2 3\r\n\xD0\x90"},
    {"line breaks", "1\r\n2\n3\r4\r\r\n5\n\r"},
    {"cyrillic utf-8", "\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xB8\xD1\x8F 1"},
    {"cyrillic cp1251", "\xEB\xE8\xED\xE8\xFF 1\r\n\x98"},
    {"utf-8 cut off", "1 2 \xD0"},
    {"utf-8 overlong", "\xC0\xAF"},
    {"utf-8 surrogate", "\xED\xA0\x80"},
    {"utf-8 past U+10FFFF", "\xF4\x90\x80\x80"},
    {"utf-8 astral", "\xF0\x9F\x98\x80 1.5"},
    {"utf-16 le", std::string("\xFF\xFE"
                              "1\0 \0\x10\x04\r\0\n\0",
                              12)},
    {"utf-16 be", std::string("\xFE\xFF\0"
                              "1\0\r\x04\x10",
                              8)},
    {"utf-16 le lone halves", std::string("\xFF\xFE\x00\xD8"
                                          "1\0\x00\xDC",
                                          8)},
    {"utf-16 le pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE"
                                   "x\0",
                                   8)},
    {"utf-16 mark, odd length", "\xFF\xFE"
                                "1"},
    {"cp1251 that reads as utf-16", "\xFF\xFE"
                                    "12"},
    {"latin-1 only in utf-16", std::string("\xFF\xFE\xE9\0\xA0\0", 6)},
    {"no-break space and tab", "0\xC2\xA0"
                               "10\t1 2 3 4 5\r\n\xE2\x80\x8B"
                               "7"},
    {"controls", std::string("1\0 2\x1A 3\x7F \xC2\x85", 11)},
};

std::string Encodings(const std::u16string& text)
{
    std::string json = "[";
    for (int index = 0; index <= int(TextEncoding::Utf16BigEndian); ++index) {
        TextEncoding written = TextEncoding::Utf8;
        const std::string bytes = PageText::Encoded(text, TextEncoding(index), written);
        json += std::string(index ? "," : "") + "[\"" + Hex(bytes) + "\",\"" + PageText::EncodingName(written) + "\"]";
    }
    return json + ']';
}

// What the main window tells on loading a file of these bytes, through its
// own load step: a message box for each of the reader's messages, with
// where it stumbled below, and that text selected in the editor.
std::string WindowStatus(const QByteArray& bytes)
{
    WireframeModel model;
    const ModelFileLoad load = ModelFileLoad::OfBytes(bytes, model);
    QStringList lines;
    for (const ReaderMessage& message : ReaderMessages(load.report))
        lines << QString::fromUtf8(message.text);
    if (load.problem)
        lines << load.problem->Description();
    std::string json = "{\"text\":" + JsonText::Quoted(Utf16::Of(lines.join(u'\n'))) + ",\"problem\":";
    if (!load.problem)
        return json + "null}";
    return json + "{\"start\":" + std::to_string(load.problem->start)
           + ",\"length\":" + std::to_string(load.problem->length) + "}}";
}

// WindowStatus of the text saved by the window's "Сохранить" in each
// encoding by its index.
std::string SavedStatus(const std::string& bytes)
{
    const EditorText text = EditorFile::Decode(QByteArray::fromStdString(bytes));
    std::string json = "[";
    for (int index = 0; index <= int(TextEncoding::Utf16BigEndian); ++index)
        json += (index ? "," : "") + WindowStatus(EditorFile::Encode(text.text, TextEncoding(index)).bytes);
    return json + ']';
}

int WriteReaderResults(const char* out)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const ReaderCases::ReaderCase& c : ReaderCases::kCases)
        if (c.onDisk == ReaderCases::OnDisk::File)
            files.emplace_back(c.name, c.content);
    files.insert(files.end(), kEncodingCases.begin(), kEncodingCases.end());
    const std::size_t named = files.size();
    std::mt19937 random(21);
    for (int i = 0; i < 10000; ++i)
        files.emplace_back("generated " + std::to_string(i), GeneratedFile(random));

    std::ofstream json(out, std::ios::binary);
    json << "[\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [name, bytes] = files[i];
        json << (i ? ",\n" : "") << "{\"name\":\"" << name << "\",\"bytes\":\"" << Hex(bytes)
             << "\",\"reading\":" << ModelReading::Of(bytes).Json() << ",\"loaded\":" << PageText::Loaded(bytes);
        const std::u16string text = EditorBytes::Decode(bytes).text;
        json << ",\"remarks\":" << PageText::Remarks(text);
        // Encoding is one rule over the units of the text: a tenth of the
        // generated files is enough and keeps the file small.
        if (i < named || (i - named) % 10 == 0)
            json << ",\"encoded\":" << Encodings(text)
                 << ",\"status\":" << WindowStatus(QByteArray::fromStdString(bytes))
                 << ",\"saved\":" << SavedStatus(bytes);
        json << '}';
    }
    json << "\n]\n";
    return json.good() ? 0 : 1;
}

// "left top right bottom" round the pixels where the texts change the
// picture, or "none".
std::string TextBox(const QImage& without, const QImage& with)
{
    int left = without.width(), top = without.height(), right = -1, bottom = -1;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            if (without.pixel(x, y) != with.pixel(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right < 0)
        return "none";
    return std::to_string(left) + ' ' + std::to_string(top) + ' ' + std::to_string(right) + ' '
           + std::to_string(bottom);
}

int WritePictures(const fs::path& folder, int count, char** models)
{
    for (int m = 0; m < count; ++m) {
        std::ifstream in(models[m], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", models[m]);
            return 1;
        }
        const std::string stem = (folder / fs::path(models[m]).stem()).string();
        std::ofstream reading(stem + ".json");
        reading << ModelReading::Of(bytes).Json() << '\n';
        if (!reading.good()) {
            std::fprintf(stderr, "cannot write %s.json\n", stem.c_str());
            return 1;
        }
        for (int view = 0; view < 3; ++view) {
            WireframeModel model = ModelReading::Of(bytes).model;
            model.viewKind = view;
            // The picture without its texts, and with them for where they are.
            QImage image(DrawingAreaLook::kStartSize, QImage::Format_RGB32);
            QImageSurface window = DrawingAreaLook::SurfaceOver(image);
            WithoutText surface(window);
            ClearPicture(surface);
            DrawModel(surface, model, kLineColor);
            QImage withText(DrawingAreaLook::kStartSize, QImage::Format_RGB32);
            QImageSurface textSurface = DrawingAreaLook::SurfaceOver(withText);
            ClearPicture(textSurface);
            DrawModel(textSurface, model, kLineColor);

            const std::string name = stem + '-' + std::to_string(view);
            QImage sharp(DrawingAreaLook::kStartSize * 2, QImage::Format_RGB32);
            sharp.setDevicePixelRatio(2);
            sharp.fill(DrawingAreaLook::Background());
            QImageSurface sharpWindow = DrawingAreaLook::SurfaceOver(sharp);
            WithoutText sharpSurface(sharpWindow);
            ClearPicture(sharpSurface);
            DrawModel(sharpSurface, model, kLineColor);
            for (const auto& [picture, suffix] :
                 {std::pair(&image, ""), std::pair(&sharp, "x2"), std::pair(&withText, "-texts")}) {
                const QImage rgba = picture->convertToFormat(QImage::Format_RGBA8888);
                std::ofstream out(name + suffix + ".rgba", std::ios::binary);
                out.write(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
                if (!out.good()) {
                    std::fprintf(stderr, "cannot write %s%s.rgba\n", name.c_str(), suffix);
                    return 1;
                }
            }
            std::ofstream box(name + ".text");
            box << TextBox(image, withText) << '\n';
            if (!box.good()) {
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "reader")
        return WriteReaderResults(argv[2]);
    if (argc >= 4 && std::string(argv[1]) == "pictures") {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The window's palette and font are those of a widgets application.
        QApplication application(argc, argv);
        return WritePictures(argv[2], argc - 3, argv + 3);
    }
    std::fprintf(stderr, "usage: %s reader OUT.json | pictures FOLDER MODEL...\n", argv[0]);
    return 2;
}
