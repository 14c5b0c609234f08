/*
 * Message texts gather in order, without title or icon, until TakeMessages hands them over and
 * leaves an empty list; both file choosers return no name.
 */
#include "RecordingDialogs.h"

#include <utility>

void RecordingDialogs::ShowMessage(QWidget*, const QString&, const QString& text, MessageIcon)
{
    messages_ << text;
}

std::optional<QString> RecordingDialogs::ChooseFileToOpen(QWidget*, const FileDialogOptions&)
{
    return std::nullopt;
}

std::optional<QString> RecordingDialogs::ChooseFileToSave(QWidget*, const FileDialogOptions&)
{
    return std::nullopt;
}

QStringList RecordingDialogs::TakeMessages()
{
    return std::exchange(messages_, {});
}
