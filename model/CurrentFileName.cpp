#include "CurrentFileName.h"

std::string currentFileName = kDefaultFileName;
