#pragma once

#include <QIcon>
#include <QString>

// A picture drawn for the program, by its file name without ".svg" ("new",
// "showall", "wireframe-lab", ...).
QIcon ProgramIcon(const QString& name);
