#include "LocalFileName.h"
#include "RenderCommand.h"

#include <QApplication>

#include <iostream>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // Nothing is shown; the pictures are drawn off screen, also where there
    // is no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wireframe-render"));
    RenderCommand command(std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    // QApplication::arguments() would put U+FFFD for the bytes of a name
    // that are not valid UTF-8, and the file could not be opened.
    return command.Run(LocalFileName::Arguments(argc, argv));
}
