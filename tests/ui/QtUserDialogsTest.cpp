// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtUserDialogs.h"

#include "ProgramFont.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs inspect on the message box once it is up, then presses the button.
void WhenTheBoxIsUp(const std::function<void(QMessageBox&)>& inspect, QMessageBox::StandardButton press)
{
    QTimer::singleShot(0, qApp, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspect(*box);
        box->button(press)->click();
    });
}

TEST(QtUserDialogs, MessageBoxesUseTheWindowFont)
{
    QtUserDialogs dialogs;
    QFont shown;
    WhenTheBoxIsUp([&](QMessageBox& box) { shown = box.font(); }, QMessageBox::Ok);
    dialogs.ShowMessage(nullptr, u"Лаб.раб.№1"_s, u"Cannot open file a.txt."_s, MessageIcon::Error, {});
    EXPECT_EQ(shown, ProgramFont());
}

TEST(QtUserDialogs, QuestionOffersДаAndНетAndDefaultsToНет)
{
    QtUserDialogs dialogs;
    for (const auto& [press, answer] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        QString title, text, yes, no;
        bool noIsDefault = false;
        WhenTheBoxIsUp(
            [&](QMessageBox& box) {
                title = box.windowTitle();
                text = box.text();
                yes = box.button(QMessageBox::Yes)->text();
                no = box.button(QMessageBox::No)->text();
                noIsDefault = box.defaultButton() == box.button(QMessageBox::No);
            },
            press);
        EXPECT_EQ(dialogs.AskYesNo(nullptr, u"Лаб.раб.№1"_s, u"Очистить?"_s), answer);
        EXPECT_EQ(title, u"Лаб.раб.№1"_s);
        EXPECT_EQ(text, u"Очистить?"_s);
        EXPECT_EQ(yes, u"Да"_s);
        EXPECT_EQ(no, u"Нет"_s);
        EXPECT_TRUE(noIsDefault);
    }
}

TEST(QtUserDialogs, SaveChangesQuestionOffersДаНетAndОтмена)
{
    QtUserDialogs dialogs;
    const std::pair<QMessageBox::StandardButton, Answer> cases[] = {
        {QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    for (const auto& [press, answer] : cases) {
        QString title, text, yes, no, cancel;
        WhenTheBoxIsUp(
            [&](QMessageBox& box) {
                title = box.windowTitle();
                text = box.text();
                yes = box.button(QMessageBox::Yes)->text();
                no = box.button(QMessageBox::No)->text();
                cancel = box.button(QMessageBox::Cancel)->text();
            },
            press);
        EXPECT_EQ(dialogs.AskYesNoCancel(nullptr, u"Лаб.раб.№1"_s, u"Сохранить изменения в файле a.txt?"_s), answer);
        EXPECT_EQ(title, u"Лаб.раб.№1"_s);
        EXPECT_EQ(text, u"Сохранить изменения в файле a.txt?"_s);
        EXPECT_EQ(yes, u"Да"_s);
        EXPECT_EQ(no, u"Нет"_s);
        EXPECT_EQ(cancel, u"Отмена"_s);
    }
}

// A name typed without a suffix gets the one of the chosen filter, or the
// default suffix where that filter takes every name.
TEST(QtUserDialogs, SavedNameWithoutSuffixGetsTheChosenFilters)
{
    const QStringList pictures = {u"Рисунок PNG (*.png)"_s, u"Рисунок SVG (*.svg)"_s, u"Документ PDF (*.pdf)"_s};
    const QStringList models = {u"текстовый файл (txt) (*.txt)"_s, u"все файлы (*)"_s};
    struct Case {
        QStringList filters;
        QString defaultSuffix;
        int chosen;
        QString typed;
        QString saved;
    };
    const Case cases[] = {
        {pictures, u"png"_s, 0, u"bare"_s, u"bare.png"_s},     {pictures, u"png"_s, 1, u"bare"_s, u"bare.svg"_s},
        {pictures, u"png"_s, 2, u"bare"_s, u"bare.pdf"_s},     {pictures, u"png"_s, 2, u"typed.svg"_s, u"typed.svg"_s},
        {models, u"txt"_s, 0, u"model"_s, u"model.txt"_s},     {models, u"txt"_s, 1, u"model"_s, u"model.txt"_s},
        {models, u"txt"_s, 1, u"model.dat"_s, u"model.dat"_s},
    };
    const QTemporaryDir folder;
    QtUserDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.typed + u' ' + QString::number(c.chosen)).toStdString());
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
            ASSERT_NE(types, nullptr);
            types->setCurrentIndex(c.chosen);
            emit types->activated(c.chosen);
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            ASSERT_NE(name, nullptr);
            name->setText(c.typed);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        const auto saved = dialogs.ChooseFileToSave(nullptr, {c.filters, c.defaultSuffix, folder.filePath(u"x"_s), {}});
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, folder.filePath(c.saved));
    }
}

TEST(QtUserDialogs, PrintDialogSetsUpThePrinterOrIsCancelled)
{
    QtUserDialogs dialogs;
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        QPrinter printer;
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QString name;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            name = dialog->objectName();
            EXPECT_EQ(dialog->printer(), &printer);
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
        });
        EXPECT_EQ(dialogs.SetUpPrinter(nullptr, printer, {}), accept);
        EXPECT_EQ(name, u"PrintDialog1"_s);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    }
}

// Qt's dialog would propose the working folder and the document's name; the
// printer's own output file would propose the file but choose printing to a
// file too.
TEST(QtUserDialogs, PrintDialogProposesTheFileWithoutChoosingPrintingToAFile)
{
    QtUserDialogs dialogs;
    const QTemporaryDir folder;
    const QString proposed = folder.filePath(u"student.pdf"_s);
    QPrinter printer;
    const QPrinter::OutputFormat format = printer.outputFormat();
    QString field;
    QString printerFile = u"unseen"_s;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* file = dialog->findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(file, nullptr);
        field = file->text();
        printerFile = printer.outputFileName();
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    ASSERT_TRUE(dialogs.SetUpPrinter(nullptr, printer, proposed));
    EXPECT_EQ(field, proposed);
    EXPECT_TRUE(printerFile.isEmpty());
    EXPECT_EQ(printer.outputFormat(), format);
    // Without a printer, printing to a file is the one choice there is; with
    // one, it stays chosen.
    if (format == QPrinter::PdfFormat)
        EXPECT_EQ(printer.outputFileName(), proposed);
    else
        EXPECT_TRUE(printer.outputFileName().isEmpty());
}

} // namespace
