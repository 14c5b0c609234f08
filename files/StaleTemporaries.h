// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The temporary files that a run ended half way (killed, or the machine
// turned off) left beside its outputs. The next run in the folder removes
// them: only regular files whose whole name the pattern matches, last
// changed before the run began, and not held locked by a writer that is
// still at work.
namespace StaleTemporaries {

// Returns the names removed.
QStringList Remove(const QString& folder, const QRegularExpression& names, const QDateTime& before);

} // namespace StaleTemporaries
