#pragma once

#include <stdexcept>
#include <string>

// A command that cannot go on throws this; the handler at the edge of the Qt
// signal that started the command shows the text with ReportError.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& text) : std::runtime_error(text) {}
};
