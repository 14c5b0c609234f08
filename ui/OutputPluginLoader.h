// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OutputPlugin.h"

#include <QStringList>

// Finds and loads the window's output plugin (output/) when printing or SVG
// is first asked for.
class OutputPluginLoader {
public:
    // The plugin, loaded on first use from the program's plugin folder;
    // throws CommandError when it cannot be loaded.
    static OutputPlugin& Get();
    // The plugin from the first of these folders that holds it.
    static OutputPlugin& LoadFrom(const QStringList& folders);
};
