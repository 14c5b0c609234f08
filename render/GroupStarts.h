#pragma once

#include "ModelFileScanner.h"

#include <string>
#include <vector>

// Where each complete group of seven integers begins in a model file, at most
// `count` of them, scanned as the reader scans, so that a warning about line
// i of the model can point at its place in the file.
std::vector<ModelFileScanner::Position> FindGroupStarts(const std::string& fileName, int count);
