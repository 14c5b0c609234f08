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
//     FOLDER/NAME-VIEWx2.rgba, both also with line 1 selected as
//     FOLDER/NAME-VIEW-line.rgba and -linex2.rgba; drawn by the window's
//     surface in the window's colours with the text left out: the lines
//     and axes alone, which the page takes from the core; and in
//     FOLDER/NAME-VIEW.text the box round the window's texts, with the
//     picture as it is with them in FOLDER/NAME-VIEW-texts.rgba; and the
//     model's reading in FOLDER/NAME.json (ModelReading::Json);
//   web-core-expected files FOLDER REFERENCE MODEL...
//     for each model compared with the reference, in each view, the
//     window's picture of the comparison with its legend, drawn as above,
//     in FOLDER/NAME-VIEW-compared.rgba and .text, and the counts' message in
//     FOLDER/NAME-compared.txt; and the window's SVG of the model's picture
//     and of the comparison's (Qt's SVG generator over SvgSurface) in
//     FOLDER/NAME-VIEW.svg and FOLDER/NAME-VIEW-compared.svg.
//   web-core-expected space FOLDER MODEL WIDTH HEIGHT STEP...
//     the model in space of "Модель в пространстве" in a picture of WIDTH x
//     HEIGHT, after the student's gestures, one STEP each, handed to
//     SpaceGestures as the window's view hands them: "drag BUTTON DX DY"
//     (0 left, 1 middle, 2 right), "wheel ANGLE X Y", "show FILE LINE" (the
//     model in the file, its line LINE selected), "key K" (0..5 as
//     SpaceGestures::Key), "choose D" (SpaceGestures::Direction), "fit",
//     "stereo 0|1", and "shot NAME", which writes the window's picture then
//     as FOLDER/NAME.rgba with its letters left out ("sharp NAME": as the
//     window draws it on a screen of twice the resolution), and where it drew them
//     in FOLDER/NAME.letters, a line "X Y LETTER" each, and its lines of a
//     wide pen in FOLDER/NAME.wide, a line "X0 Y0 X1 Y1 WIDTH" each.

#include "ComparisonPicture.h"
#include "DrawingAreaLook.h"
#include "EditorBytes.h"
#include "EditorFile.h"
#include "JsonText.h"
#include "ModelFileLoad.h"
#include "ModelReading.h"
#include "PageText.h"
#include "PictureRoutines.h"
#include "QImageSurface.h"
#include "QtPainting.h"
#include "ReaderCases.h"
#include "SegmentComparison.h"
#include "SpaceGestures.h"
#include "SpacePicture.h"
#include "SvgFile.h"
#include "SvgSurface.h"
#include "Utf16.h"
#include "WithoutText.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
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
            // And with its line 1 selected, as "Показать линию" shows it.
            QImage line = image.copy();
            QImageSurface lineWindow = DrawingAreaLook::SurfaceOver(line);
            DrawSelectedLine(lineWindow, model, 1, kSelectedLineColor);
            QImage sharpLine = sharp.copy();
            QImageSurface sharpLineWindow = DrawingAreaLook::SurfaceOver(sharpLine);
            DrawSelectedLine(sharpLineWindow, model, 1, kSelectedLineColor);
            for (const auto& [picture, suffix] :
                 {std::pair(&image, ""), std::pair(&sharp, "x2"), std::pair(&withText, "-texts"),
                  std::pair(&line, "-line"), std::pair(&sharpLine, "-linex2")}) {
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

std::string FileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

bool WriteBytes(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(data, std::streamsize(size));
    if (!out.good())
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return out.good();
}

using Drawing = std::function<void(DrawingSurface&)>;

// The drawing as the window's drawing area shows it at 632 x 416 without
// its texts, as NAME.rgba, with the box round the texts in NAME.text; and
// as the window's "Сохранить рисунок..." writes it in SVG, as NAME.svg.
bool WriteDrawing(const std::string& name, const Drawing& drawing)
{
    QImage image(DrawingAreaLook::kStartSize, QImage::Format_RGB32);
    QImageSurface window = DrawingAreaLook::SurfaceOver(image);
    WithoutText surface(window);
    drawing(surface);
    QImage withText(DrawingAreaLook::kStartSize, QImage::Format_RGB32);
    QImageSurface textSurface = DrawingAreaLook::SurfaceOver(withText);
    drawing(textSurface);
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const std::string box = TextBox(image, withText) + '\n';
    const QSize size = DrawingAreaLook::kStartSize;
    const QByteArray svg = SvgFile::Render(size, QStringLiteral("model.txt"), [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), size), DrawingAreaLook::Background());
        SvgSurface svgSurface(painter, size.width(), size.height(), DrawingAreaLook::Font(),
                              DrawingAreaLook::Background(), DrawingAreaLook::Text());
        drawing(svgSurface);
    });
    return WriteBytes(name + ".rgba", reinterpret_cast<const char*>(rgba.constBits()), std::size_t(rgba.sizeInBytes()))
           && WriteBytes(name + ".text", box.data(), box.size())
           && WriteBytes(name + ".svg", svg.constData(), std::size_t(svg.size()));
}

int WriteFiles(const fs::path& folder, const char* referencePath, int count, char** models)
{
    const ModelReading reference = ModelReading::Of(FileBytes(referencePath));
    for (int m = 0; m < count; ++m) {
        const std::string stem = (folder / fs::path(models[m]).stem()).string();
        const WireframeModel read = ModelReading::Of(FileBytes(models[m])).model;
        const SegmentComparison comparison(read.Lines(read.lineCount),
                                           reference.model.Lines(reference.report.groupsRead));
        const std::string counts = "Совпадает линий: " + std::to_string(comparison.Matched())
                                   + ". Не хватает: " + std::to_string(comparison.Missing())
                                   + ". Лишних: " + std::to_string(comparison.Extra()) + '.';
        if (!WriteBytes(stem + "-compared.txt", counts.data(), counts.size()))
            return 1;
        for (int view = 0; view < 3; ++view) {
            WireframeModel model = read;
            model.viewKind = view;
            const std::string name = stem + '-' + std::to_string(view);
            const bool written = WriteDrawing(name,
                                              [&](DrawingSurface& surface) {
                                                  ClearPicture(surface);
                                                  DrawModel(surface, model, kLineColor);
                                              })
                                 && WriteDrawing(name + "-compared", [&](DrawingSurface& surface) {
                                        ClearPicture(surface);
                                        DrawComparisonLines(surface, model, comparison);
                                        DrawComparisonLegend(surface, comparison, kRussianComparisonLegend);
                                    });
            if (!written)
                return 1;
        }
    }
    return 0;
}

// The window's picture without its letters, which it notes, and the lines
// of a wide pen, whose border pixels Qt's rasteriser may round otherwise
// than the page's core (RgbaSurface).
class WithoutLetters : public WithoutText {
public:
    using WithoutText::WithoutText;

    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override
    {
        letters += std::to_string(x) + ' ' + std::to_string(y) + ' ' + text + '\n';
    }
    void SetPenWidth(int width) override
    {
        width_ = width;
        WithoutText::SetPenWidth(width);
    }
    void MoveTo(std::int64_t x, std::int64_t y) override
    {
        x_ = x;
        y_ = y;
        WithoutText::MoveTo(x, y);
    }
    void LineTo(std::int64_t x, std::int64_t y) override
    {
        if (width_ > 1)
            wide += std::to_string(x_) + ' ' + std::to_string(y_) + ' ' + std::to_string(x) + ' ' + std::to_string(y)
                    + ' ' + std::to_string(width_) + '\n';
        x_ = x;
        y_ = y;
        WithoutText::LineTo(x, y);
    }

    std::string letters;
    std::string wide;

private:
    int width_ = 1;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

// As SpaceView draws: one picture, or the stereo pair on black added up.
QImage WindowSpaceImage(const SpaceGestures& gestures, bool stereo, int scale, std::string& letters, std::string& wide)
{
    const QSize size(gestures.Width() * scale, gestures.Height() * scale);
    const auto draw = [&](SpaceEye eye, bool noteLetters) {
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        QImageSurface window =
            eye == SpaceEye::Both
                ? QImageSurface(image, DrawingAreaLook::Font(), DrawingAreaLook::Background(), ToQColor(kAxisColor))
                : QImageSurface(image, DrawingAreaLook::Font(), Qt::black, Qt::lightGray);
        WithoutLetters surface(window);
        DrawSpacePicture(surface, gestures.Model(), gestures.Turn(), eye);
        if (noteLetters)
            letters = surface.letters;
        wide += surface.wide;
        return image;
    };
    if (!stereo)
        return draw(SpaceEye::Both, true);
    QImage left = draw(SpaceEye::Left, true);
    const QImage right = draw(SpaceEye::Right, false);
    for (int y = 0; y < left.height(); ++y)
        AddUpEyes(left.scanLine(y), right.constScanLine(y), std::size_t(left.width()) * 4);
    return left;
}

int WriteSpacePictures(const fs::path& folder, const char* modelFile, int width, int height, int count, char** steps)
{
    std::ifstream in(modelFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SpaceGestures gestures;
    gestures.Resize(width, height);
    gestures.ShowModel(ModelReading::Of(bytes).model);
    bool stereo = false;
    for (int k = 0; k < count; ++k) {
        std::istringstream step(steps[k]);
        std::string kind;
        step >> kind;
        int a = 0, b = 0, c = 0;
        if (kind == "drag" && step >> a >> b >> c) {
            gestures.Drag(a == 0   ? SpaceGestures::Button::Left
                          : a == 1 ? SpaceGestures::Button::Middle
                                   : SpaceGestures::Button::Right,
                          b, c);
        } else if (kind == "wheel" && step >> a >> b >> c) {
            gestures.Wheel(a, b, c);
        } else if (kind == "key" && step >> a) {
            gestures.Press(SpaceGestures::Key(a));
        } else if (kind == "choose" && step >> a) {
            gestures.Choose(SpaceGestures::Direction(a));
        } else if (std::string path; kind == "show" && step >> path >> a) {
            std::ifstream changed(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(changed)), std::istreambuf_iterator<char>());
            WireframeModel model = ModelReading::Of(text).model;
            model.currentLine = a;
            gestures.ShowModel(model);
        } else if (kind == "fit") {
            gestures.Fit();
        } else if (kind == "stereo" && step >> a) {
            stereo = a != 0;
        } else if (std::string name; (kind == "shot" || kind == "sharp") && step >> name) {
            std::string letters;
            std::string wide;
            const QImage rgba = WindowSpaceImage(gestures, stereo, kind == "sharp" ? 2 : 1, letters, wide)
                                    .convertToFormat(QImage::Format_RGBA8888);
            const std::string stem = (folder / name).string();
            std::ofstream out(stem + ".rgba", std::ios::binary);
            out.write(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
            std::ofstream noted(stem + ".letters");
            noted << letters;
            std::ofstream wideLines(stem + ".wide");
            wideLines << wide;
            if (!out.good() || !noted.good() || !wideLines.good()) {
                std::fprintf(stderr, "cannot write %s\n", stem.c_str());
                return 1;
            }
        } else {
            std::fprintf(stderr, "no such step: %s\n", steps[k]);
            return 2;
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
    if (argc >= 5 && std::string(argv[1]) == "files") {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return WriteFiles(argv[2], argv[3], argc - 4, argv + 4);
    }
    if (argc >= 6 && std::string(argv[1]) == "space") {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return WriteSpacePictures(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), argc - 6, argv + 6);
    }
    std::fprintf(stderr,
                 "usage: %s reader OUT.json | pictures FOLDER MODEL... |\n"
                 "       files FOLDER REFERENCE MODEL... | space FOLDER MODEL W H STEP...\n",
                 argv[0]);
    return 2;
}
