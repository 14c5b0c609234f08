// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileIconProvider>

// The icons and type names of the file dialogs' lists, from a file's name
// and kind (folder, file, link) alone, never from its content. Qt's own
// provider asks the MIME database, which reads the first bytes of a file
// whose name does not tell its type, on the window's thread: a file that
// never ends a read (/proc/kmsg, for root) froze the window for good.
class FileNameIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
