// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtUserDialogs.h"

#include "FileNameIconProvider.h"
#include "OutputPluginLoader.h"
#include "ProgramFont.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message boxes are windows of their own and do not take the font of the
// window they belong to.
void UseProgramFont(QMessageBox& box)
{
    box.setFont(ProgramFont());
}

bool IsPattern(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.contains(u'*') || name.contains(u'?');
}

// A typed name without a suffix means the file with the default suffix, when
// only that one exists; a file named without any suffix can still be opened.
QString WithDefaultSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty() || QFileInfo::exists(path) || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QString suffixed = path + u'.' + suffix;
    return QFileInfo::exists(suffixed) ? suffixed : path;
}

// The suffix of a filter that takes one kind of file: "svg" for
// "Рисунок SVG (*.svg)", nothing for "все файлы (*)".
QString SuffixOf(const QString& filter)
{
    static const QRegularExpression onePattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    return onePattern.match(filter).captured(1);
}

// A name typed without a suffix gets the one of the chosen filter, or the
// default suffix; QFileDialog would give it the default suffix whatever the
// filter.
QString WithChosenSuffix(const QString& path, const QString& chosenFilter, const FileDialogOptions& options)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // With the filters' details hidden, the dialog names a filter by its text
    // before the patterns.
    QString suffix = options.defaultSuffix;
    for (const QString& filter : options.nameFilters)
        if (filter == chosenFilter || filter.startsWith(chosenFilter + QStringLiteral(" ("))) {
            if (const QString own = SuffixOf(filter); !own.isEmpty())
                suffix = own;
            break;
        }
    return suffix.isEmpty() ? path : path + u'.' + suffix;
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    const bool opening = mode == QFileDialog::AcceptOpen;
    // Outlives the dialog, which only borrows it.
    FileNameIconProvider icons;
    QFileDialog dialog(parent);
    // Qt's own dialog everywhere, so that its list takes the icons above; a
    // desktop's dialog would look into the files for their types itself.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setObjectName(opening ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    if (!options.title.isEmpty())
        dialog.setWindowTitle(options.title);
    dialog.setAcceptMode(mode);
    // A name that does not exist is the caller's to report, as for any file
    // that cannot be read.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(options.nameFilters);
    if (!options.nameFilters.isEmpty())
        dialog.selectNameFilter(options.nameFilters.first());
    dialog.selectFile(options.initialName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        // "*.txt" left in the name field is a pattern, not a file name.
        if (IsPattern(chosen))
            continue;
        return opening ? WithDefaultSuffix(chosen, options.defaultSuffix)
                       : WithChosenSuffix(chosen, dialog.selectedNameFilter(), options);
    }
}

} // namespace

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                                const QString& details)
{
    QMessageBox box(ToQtIcon(icon), title, text, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    UseProgramFont(box);
    box.exec();
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("Question"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    // A slip of the Enter key keeps the file.
    box.setDefaultButton(QMessageBox::No);
    UseProgramFont(box);
    return box.exec() == QMessageBox::Yes;
}

Answer QtUserDialogs::AskYesNoCancel(QWidget* parent, const QString& title, const QString& question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    UseProgramFont(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtUserDialogs::ChooseFileToOpen(QWidget* parent, const FileDialogOptions& options)
{
    return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserDialogs::ChooseFileToSave(QWidget* parent, const FileDialogOptions& options)
{
    return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

bool QtUserDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& pdfFile)
{
    return OutputPluginLoader::Get().RunPrintDialog(parent, printer, pdfFile);
}
