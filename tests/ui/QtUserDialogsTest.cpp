// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtUserDialogs.h"
#include "ControlNames.h"

#include "Fifo.h"
#include "FileBytes.h"
#include "ProgramFont.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs inspect on the message box once it is up, then presses the button.
void WhenTheBoxIsUp(const std::function<void(QMessageBox&)>& inspect, QMessageBox::StandardButton press)
{
    // The call that opens the box blocks in the box's own event loop, and that loop is what fires
    // this zero timer. So WhenTheBoxIsUp must be called before the dialog method, not after it.
    // Inspect and press are captured by copy because this function has returned by the time the
    // lambda runs.
    QTimer::singleShot(0, qApp, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspect(*box);
        // The click ends the box's event loop and lets the waiting dialog call return, so inspect
        // has to come first, while the box is still up.
        box->button(press)->click();
    });
}

// The font is copied out while the box is up, since the box cannot be asked once ShowMessage has
// returned.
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
    // Both buttons go through the same question, so each pass proves the answer for one of them:
    // Yes must give true and No must give false.
    for (const auto& [press, answer] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        // These start empty in each pass, so text left over from the first box cannot satisfy the
        // checks on the second.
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
        // AskYesNo comes back only after the timer has pressed a button, so the strings checked
        // below are filled in by then.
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
    // Three outcomes need an enum where AskYesNo needs only a bool: Cancel must stay distinct from
    // No, which is a real answer to the question.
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
    // Chosen is an index into filters, typed is what goes into the name field, and saved is the
    // file name expected back, without its folder.
    struct Case {
        QStringList filters;
        QString defaultSuffix;
        int chosen;
        QString typed;
        QString saved;
    };
    // The default suffix is png for all the pictures, yet bare with filter 2 becomes bare.pdf, so
    // the chosen filter wins over the default. Under the same filter typed.svg keeps its own
    // suffix. Filter 1 of models is a bare *, which offers no suffix, so model falls back to the
    // default and becomes model.txt.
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
            // fileTypeCombo and fileNameEdit are the object names inside Qt's own widget dialog. A
            // native dialog of the desktop has no such children, and the assertions on them would
            // fail.
            auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
            ASSERT_NE(types, nullptr);
            types->setCurrentIndex(c.chosen);
            // Setting the index from code does not send activated, which Qt keeps for a choice
            // made by the user, so the signal is sent by hand for the dialog to take up the
            // filter.
            emit types->activated(c.chosen);
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            ASSERT_NE(name, nullptr);
            name->setText(c.typed);
            // Queued, so the dialog closes from its own event loop after this lambda has returned.
            // The call goes by name because accept is protected in QFileDialog.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        // The proposed path x only places the dialog in the temporary folder. The typed name
        // replaces it, and the result must be a full path in that folder.
        const auto saved = dialogs.ChooseFileToSave(nullptr, {c.filters, c.defaultSuffix, folder.filePath(u"x"_s), {}});
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(*saved, folder.filePath(c.saved));
    }
}

// What the program's open dialog listed in a folder (file-dialog-listing),
// or that it did not finish within the time given.
struct Listing {
    // Stays false when the time ran out, and then status and entries keep their initial values.
    bool finished = false;
    // The exit code, or -1 when the process crashed or was killed, so that such an end cannot pass
    // for the 0 of success.
    int status = -1;
    // The standard output as the tests read it: one line for each entry, with its name, a tab and
    // its type.
    QString entries;
};

// The dialog runs in a process of its own because a listing that blocks on a file could not be
// interrupted inside the test. A separate process can be killed after 20 seconds and the test goes
// on to report it.
Listing ListInFileDialog(const QString& folder)
{
    QProcess process;
    process.start(QStringLiteral(WIREFRAME_FILE_DIALOG_LISTING), {folder});
    Listing listing;
    listing.finished = process.waitForFinished(20000);
    if (!listing.finished) {
        process.kill();
        // Waits for the killed process to be gone, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        return listing;
    }
    // An exit code means something only after a normal exit.
    listing.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    listing.entries = QString::fromLocal8Bit(process.readAllStandardOutput());
    return listing;
}

// The names of the entries of folder that any process opened or read while
// work ran, as inotify reports them.
QStringList FilesOpenedIn(const QString& folder, const std::function<void()>& work)
{
    // Without IN_NONBLOCK the read loop below would wait for ever once the queue is empty.
    // IN_CLOEXEC keeps the descriptor out of the programs that work starts.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch has to stand before work runs, since inotify reports only what happens after it is
    // added. It covers the folder and its direct entries, not what lies inside subfolders.
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) < 0) {
        ADD_FAILURE() << "cannot watch " << folder.toStdString();
        // Work runs even without a watch, so that the caller still gets the results it stores from
        // there. The failure is already recorded.
        work();
        return {};
    }
    work();
    QStringList names;
    // The buffer is read as inotify_event records, so it needs their alignment.
    alignas(inotify_event) char events[4096];
    // One read may return several events of different lengths, so the inner loop walks through
    // them and the outer one reads until nothing is left.
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // Listing a folder has to open the folder itself, which comes as an event without a
            // name (len 0). Subfolders carry IN_ISDIR. Neither is an opened file.
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                names << QFile::decodeName(event->name);
            // Len includes the null bytes that pad the name, so header plus len leads exactly to
            // the next record: a 16-byte header with len 16 puts it 32 bytes further on.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(watch);
    // One file can give many events, for being opened and for each read, but counts once.
    names.removeDuplicates();
    return names;
}

// The list takes each entry's icon and type from its name and kind alone:
// it opens none of the files. Qt's own would read "model" to find that it
// is a PNG picture, and wait for a writer on the FIFO.
TEST(QtUserDialogs, FileDialogListsAFolderWithoutOpeningItsFiles)
{
    const QTemporaryDir folder;
    // Both files begin with the PNG signature. One has no suffix and the other a misleading one,
    // so a type taken from the content would differ from a type taken from the name.
    const QByteArray png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    WriteBytes(folder.filePath(u"model"_s), png);
    WriteBytes(folder.filePath(u"drawing.txt"_s), png);
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"group"_s));
    // Opening a FIFO for reading blocks until a writer comes, and none does here. A dialog that
    // opened it would run into the time limit.
    ASSERT_TRUE(Fifo::Make(folder.filePath(u"pipe"_s)));

    Listing listing;
    // The watch sees the openings made by the listing process too, because inotify reports on the
    // folder whichever process touches it.
    const QStringList opened = FilesOpenedIn(folder.path(), [&] { listing = ListInFileDialog(folder.path()); });

    ASSERT_TRUE(listing.finished) << "the dialog was still waiting after 20 s";
    EXPECT_EQ(listing.status, 0);
    EXPECT_EQ(opened, QStringList{});
    const QMimeDatabase types;
    // The expected type is the MIME database's own description, not a fixed text, because that
    // description depends on the language. The newline in front keeps a longer name ending in
    // drawing.txt from matching.
    EXPECT_TRUE(
        listing.entries.contains(u"\ndrawing.txt\t"_s + types.mimeTypeForName(u"text/plain"_s).comment() + u'\n'))
        << listing.entries.toStdString();
    // The first line has no newline before it, so both positions are accepted.
    EXPECT_TRUE(listing.entries.startsWith(u"model\t"_s) || listing.entries.contains(u"\nmodel\t"_s))
        << listing.entries.toStdString();
    EXPECT_FALSE(listing.entries.contains(types.mimeTypeForName(u"image/png"_s).comment()))
        << listing.entries.toStdString();
}

// For root /proc/kmsg opens, and a read of it waits until the kernel logs
// something: typed into the dialog, /proc froze the window for good.
TEST(QtUserDialogs, FileDialogListsProcWithoutWaitingOnKmsg)
{
    // Other users cannot open the file, so for them the listing could not block and the test would
    // prove nothing.
    if (geteuid() != 0 || !QFileInfo::exists(u"/proc/kmsg"_s))
        GTEST_SKIP() << "only root can open /proc/kmsg";
    const Listing listing = ListInFileDialog(u"/proc"_s);
    ASSERT_TRUE(listing.finished) << "the dialog was still waiting after 20 s";
    EXPECT_EQ(listing.status, 0);
    EXPECT_TRUE(listing.entries.contains(u"\nkmsg\t"_s)) << listing.entries.toStdString();
}

TEST(QtUserDialogs, PrintDialogSetsUpThePrinterOrIsCancelled)
{
    QtUserDialogs dialogs;
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        QPrinter printer;
        // Landscape is not the default orientation, so finding it again afterwards shows that the
        // dialog kept the page layout, both when accepted and when cancelled.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QString name;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            name = dialog->objectName();
            // The same object, not a copy: what the dialog sets has to reach the caller's printer.
            EXPECT_EQ(dialog->printer(), &printer);
            QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
        });
        EXPECT_EQ(dialogs.SetUpPrinter(nullptr, printer, {}), accept);
        EXPECT_EQ(name, Control::kPrintDialog);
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
    // Taken before the dialog opens, because the format depends on the machine: Qt chooses PDF
    // output when there is no printer.
    const QPrinter::OutputFormat format = printer.outputFormat();
    QString field;
    // Starts with a text so that the check for an empty name passes only if the lambda has really
    // replaced it.
    QString printerFile = u"unseen"_s;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The object name of the output file field in Qt's print dialog for Unix.
        auto* file = dialog->findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(file, nullptr);
        field = file->text();
        // Read while the dialog is still open, because accepting it may set the output file on the
        // printer.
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
