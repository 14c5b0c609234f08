// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFileName.h"

#include "Cp1251.h"

#include <algorithm>

namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

bool IsContinuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// The well-formed UTF-8 sequences of the Unicode standard (table 3-7): the
// lead byte fixes the length and the range of the second byte, which keeps
// out overlong forms, surrogates and values beyond U+10FFFF.
struct Lead {
    unsigned char first;
    unsigned char last;
    unsigned char secondMin;
    unsigned char secondMax;
    qsizetype length;
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// The length of the valid sequence at i, or 0 when the byte there starts
// none.
qsizetype SequenceAt(QByteArrayView bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    if (byte(i) < 0x80)
        return 1;
    const auto lead = std::find_if(std::begin(kLeads), std::end(kLeads),
                                   [&](const Lead& l) { return byte(i) >= l.first && byte(i) <= l.last; });
    if (lead == std::end(kLeads) || i + lead->length > bytes.size())
        return 0;
    if (byte(i + 1) < lead->secondMin || byte(i + 1) > lead->secondMax)
        return 0;
    for (qsizetype k = 2; k < lead->length; ++k)
        if (!IsContinuation(byte(i + k)))
            return 0;
    return lead->length;
}

bool IsEscape(QStringView name, qsizetype i)
{
    // A low surrogate after a high one is half of a valid pair.
    const char16_t c = name[i].unicode();
    return c >= kFirstEscape && c <= kLastEscape && !(i > 0 && name[i - 1].isHighSurrogate());
}

} // namespace

namespace LocalFileName {

QString Decode(QByteArrayView bytes)
{
    QString name;
    qsizetype text = 0; // where the valid run being gathered begins
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype length = SequenceAt(bytes, i)) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(text, i - text));
        name += QChar(char16_t(kFirstEscape + static_cast<unsigned char>(bytes[i]) - 0x80));
        text = ++i;
    }
    return name + QString::fromUtf8(bytes.sliced(text));
}

QByteArray Encode(QStringView name)
{
    QByteArray bytes;
    qsizetype text = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsEscape(name, i))
            continue;
        bytes += name.sliced(text, i - text).toUtf8();
        bytes += static_cast<char>(name[i].unicode() - kFirstEscape + 0x80);
        text = i + 1;
    }
    return bytes + name.sliced(text).toUtf8();
}

QStringList Arguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << Decode(argv[i]);
    return arguments;
}

bool IsText(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (IsEscape(name, i))
            return false;
    return true;
}

QString ForDisplay(QStringView name)
{
    if (IsText(name))
        return name.toString();
    // Part by part: a folder copied from Windows inside one named on Linux
    // keeps the Linux names as they are.
    QStringList parts;
    for (QStringView part : name.split(u'/'))
        parts << (IsText(part) ? part.toString() : Cp1251::Decode(Encode(part)));
    return parts.join(u'/');
}

} // namespace LocalFileName
