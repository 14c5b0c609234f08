// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CurrentFileName.h"

std::string currentFileName = kDefaultFileName;
