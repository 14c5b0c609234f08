// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class FileReadError;

// Why the system refused, in the window's Russian, for the messages of the
// commands that name the reason: "нет такого файла", "нет места на
// устройстве". The C library says it in English unless a Russian locale is
// installed, which a student's machine need not have.
namespace SystemReason {

// For an errno value; an unknown one as the C library words it, with its
// number.
QString OfError(int error);
// The same for a file being written, where a name that is not there is a
// folder of its path that is not.
QString OfWriteError(int error);

// Why a file could not be read: also a folder, or a name that is no regular
// file, and a file larger than the editor takes in.
QString OfReadError(const FileReadError& error);

} // namespace SystemReason
