#pragma once

#include "FileResult.h"

#include <QString>
#include <QStringList>

#include <iosfwd>

class PictureExport;
struct WireframeModel;

// The whole run of wireframe-render: options, the reference, then every
// model file in turn, each read, checked, compared and drawn on its own.
class RenderCommand {
public:
    static constexpr int kClean = 0;
    static constexpr int kProblem = 1;
    static constexpr int kBadUsage = 2;

    // Progress goes to err only if errIsTerminal and there are more than
    // kFewFiles files.
    static constexpr int kFewFiles = 4;

    RenderCommand(std::ostream& out, std::ostream& err, bool errIsTerminal);

    // arguments[0] is the program name; returns the exit status.
    int Run(const QStringList& arguments);

private:
    // The load step of "Все линии" on a model that was just erased: the
    // editor takes the file in (an error there ends the step, as in the
    // program), then the reader fills the model. The file is read once, and
    // both steps use its bytes: standard input for "-" cannot be read again.
    FileResult Load(const QString& file, WireframeModel& model);
    int Fail(const QString& message);
    // An output that could not be written; no part of it is left.
    void CannotWrite(const QString& file);

    std::ostream& out_;
    std::ostream& err_;
    bool errIsTerminal_;
};
