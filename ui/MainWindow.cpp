// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "AboutWindow.h"
#include "AuthorWindow.h"
#include "CurrentFileName.h"
#include "DebuggerPanel.h"
#include "DemonstrationModel.h"
#include "DrawingArea.h"
#include "DrawingAreaLook.h"
#include "EditorPanel.h"
#include "FormControls.h"
#include "GuideWindow.h"
#include "Icons.h"
#include "IntegerConversion.h"
#include "LocalFileName.h"
#include "ModelFileDialog.h"
#include "ModelFileLoad.h"
#include "PathLabel.h"
#include "PhysicalKeyShortcut.h"
#include "PictureOutput.h"
#include "PictureRoutines.h"
#include "ProgramFont.h"
#include "ReaderMessages.h"
#include "ReferenceComparison.h"
#include "RemarksPanel.h"
#include "ReportError.h"
#include "SpaceWindow.h"
#include "ToolPanel.h"
#include "UserDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

const QString kCaption = QStringLiteral("Лаб.раб.№1 Каркасная трехмерная модель. Версия 2.10");

// The form's geometry, in pixels of the drawing area.
constexpr QRect kDemoTextGeometry(232, 136, 281, 129);  // Memo2
constexpr QRect kLoadButtonGeometry(200, 272, 257, 25); // BitBtn3
constexpr int kStatusBarHeight = 19;
// The window's outer size with its frame, which it is centred by.
constexpr QSize kOuterSize(640, 480);

QString FileNameText()
{
    // Bytes that are no UTF-8 survive the way to the editor and back.
    return LocalFileName::Decode(QByteArray::fromStdString(currentFileName));
}

} // namespace

MainWindow::MainWindow(UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setFont(ProgramFont());

    createDrawingArea();
    createPanels(createMenus());
    createHiddenControls();
    createStatusBar();
    placeOnScreen();
    startUp();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------
// Construction

void MainWindow::createDrawingArea()
{
    area_ = new DrawingArea(this);
    area_->setObjectName(QStringLiteral("DrawingArea"));
    setCentralWidget(area_);
    comparison_ = std::make_unique<ReferenceComparison>(dialogs_, *this, *area_);
}

QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& text, void (MainWindow::*command)())
{
    auto* action = new QAction(text, this);
    menu->addAction(action);
    action->setObjectName(QLatin1String(name));
    action->setIconVisibleInMenu(false);
    if (command)
        connectCommand(action, &QAction::triggered, command);
    return action;
}

// The menus and the actions in them; the toolbar shares the actions it
// shows, which come back in its order.
ToolPanel::Actions MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addMenu = [bar](const char* name, const QString& title) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        // A drop-down menu is a window of its own and does not inherit the font.
        menu->setFont(bar->font());
        return menu;
    };

    QMenu* file = addMenu("N1", QStringLiteral("Файл"));
    QAction* newFile = addAction(file, "N2", QStringLiteral("Новый"), &MainWindow::newFile);
    newFile->setIcon(ProgramIcon(QStringLiteral("new")));
    newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* open = addAction(file, "N3", QStringLiteral("Открыть"), &MainWindow::openFile);
    open->setIcon(ProgramIcon(QStringLiteral("open")));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save = addAction(file, "N4", QStringLiteral("Сохранить"), &MainWindow::saveFile);
    save->setIcon(ProgramIcon(QStringLiteral("save")));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(file, "N5", QStringLiteral("Сохранить как..."), &MainWindow::saveFileAs)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const auto atErrorEdge = [this](const std::function<void()>& command) { runCommand(command); };
    pictureOutput_ = new PictureOutput(dialogs_, *area_, model_, FileNameText, atErrorEdge, this);
    file->addActions({pictureOutput_->saveAction(), pictureOutput_->printAction()});
    file->addSeparator()->setObjectName(QStringLiteral("N6"));
    QAction* exit = addAction(file, "N7", QStringLiteral("Выход"), nullptr);
    // One shortcut: with a second one for the key's Russian letter, Qt finds
    // both for the Russian layout (it also tries the Latin letter of the same
    // key) and runs neither.
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    new PhysicalKeyShortcut(*exit, PhysicalKeyShortcut::kXKey);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* show = addMenu("N8", QStringLiteral("Показать"));
    QAction* showAllLines = addAction(show, "N9", QStringLiteral("Все линии"), &MainWindow::showModelOfFile);
    showAllLines->setIcon(ProgramIcon(QStringLiteral("showall")));
    showAllLines->setToolTip(QStringLiteral("Показать все линии"));
    addAction(show, "N10", QStringLiteral("Выбранную линию"), &MainWindow::showSelectedLine);
    addAction(show, "CompareWithReference", QStringLiteral("Сравнить с эталоном..."),
              &MainWindow::compareWithReference);
    addAction(show, "SpaceView", QStringLiteral("Модель в пространстве"), &MainWindow::showSpaceView);

    QMenu* edit = addMenu("N11", QStringLiteral("Редактировать"));
    QAction* debugger = addAction(edit, "N13", QStringLiteral("Отладчик выбранной линии"), &MainWindow::toggleDebugger);
    debugger->setIcon(ProgramIcon(QStringLiteral("debugger")));
    QAction* editor = addAction(edit, "Bce1", QStringLiteral("Bce линии"), &MainWindow::toggleEditor);
    editor->setIcon(ProgramIcon(QStringLiteral("editor")));
    editor->setToolTip(QStringLiteral("Редактировать все линии"));

    // The view list in the toolbar holds the choice; the menu items only
    // mirror it with their check marks.
    QMenu* views = addMenu("N14", QStringLiteral("Виды"));
    auto* viewGroup = new QActionGroup(this);
    viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const char* viewNames[] = {"N15", "N16", "N17"};
    for (int kind = 0; kind < 3; ++kind) {
        QAction* action = addAction(views, viewNames[kind], ToolPanel::viewCaptions()[kind], nullptr);
        action->setCheckable(true);
        viewGroup->addAction(action);
        viewActions_[kind] = action;
    }
    connectCommand(viewGroup, &QActionGroup::triggered, &MainWindow::chooseViewFromMenu);

    QMenu* options = addMenu("N18", QStringLiteral("Опции"));
    addAction(options, "N19", QStringLiteral("Русский вариант"), nullptr);
    addAction(options, "English1", QStringLiteral("English"), nullptr)->setEnabled(false);

    QMenu* info = addMenu("N20", QStringLiteral("Сведения"));
    QAction* guide = addAction(info, "Guide", QStringLiteral("Руководство"), &MainWindow::showGuide);
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // Also from the windows the guide talks about.
    guide->setShortcutContext(Qt::ApplicationShortcut);
    QAction* about = addAction(info, "N21", QStringLiteral("О программе"), &MainWindow::showAbout);
    about->setIcon(ProgramIcon(QStringLiteral("about")));
    addAction(info, "N22", QStringLiteral("Об авторе"), &MainWindow::showAboutAuthor);

    return {newFile, open, save, showAllLines, editor, debugger, about};
}

void MainWindow::createPanels(const ToolPanel::Actions& toolbarActions)
{
    toolPanel_ = new ToolPanel(toolbarActions, area_);
    auto* layout = new QVBoxLayout(area_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolPanel_);
    layout->addStretch();
    syncViewActions(toolPanel_->currentView());
    connect(toolPanel_, &ToolPanel::currentViewChanged, this, &MainWindow::syncViewActions);
    connectCommand(toolPanel_, &ToolPanel::viewChosen, &MainWindow::chooseViewFromList);
    connectCommand(toolPanel_, &ToolPanel::demoRequested, &MainWindow::runDemo);
}

// The panels start hidden and are built when first needed (docs/startup.md).
DebuggerPanel& MainWindow::debugger()
{
    if (!debuggerPanel_) {
        debuggerPanel_ = new DebuggerPanel(area_);
        debuggerPanel_->hide();
        connectCommand(debuggerPanel_, &DebuggerPanel::lineChosen, &MainWindow::chooseLine);
        connectCommand(debuggerPanel_, &DebuggerPanel::coordinateEdited, &MainWindow::editCoordinate);
        connectCommand(debuggerPanel_, &DebuggerPanel::showLineRequested, &MainWindow::showSelectedLine);
        connectCommand(debuggerPanel_, &DebuggerPanel::showAllRequested, &MainWindow::showModel);
        connectCommand(debuggerPanel_, &DebuggerPanel::eraseAllRequested, &MainWindow::eraseAll);
        debuggerPanel_->selectLine(model_.currentLine);
        debuggerPanel_->refreshLineBoxes(model_, model_.currentLine);
        if (editorPanel_)
            debuggerPanel_->stackUnder(editorPanel_);
        updateFocusOrder();
    }
    return *debuggerPanel_;
}

EditorPanel& MainWindow::editor()
{
    if (!editorPanel_) {
        // Over the debugger, as in the form: the newest widget is on top.
        editorPanel_ = new EditorPanel(area_);
        editorPanel_->hide();
        connect(editorPanel_, &EditorPanel::unsavedChangesChanged, unsavedText_, &QWidget::setVisible);
        auto* remarks = new RemarksPanel(this);
        connect(editorPanel_, &EditorPanel::remarksFound, remarks, &RemarksPanel::showRemarks);
        connect(remarks, &RemarksPanel::remarkChosen, editorPanel_, &EditorPanel::selectText);
        updateFocusOrder();
    }
    return *editorPanel_;
}

// The demonstration model's text, kept in a hidden editor of the form.
QPlainTextEdit& MainWindow::demoText()
{
    if (!demoText_) {
        demoText_ = new QPlainTextEdit(area_);
        demoText_->setObjectName(QStringLiteral("Memo2"));
        demoText_->setGeometry(kDemoTextGeometry);
        demoText_->setReadOnly(true);
        demoText_->setPlainText(QString::fromUtf8(kDemonstrationText));
        demoText_->hide();
    }
    return *demoText_;
}

void MainWindow::updateFocusOrder()
{
    QList<QWidget*> order = toolPanel_->focusOrder();
    if (editorPanel_)
        order += editorPanel_->focusOrder();
    if (debuggerPanel_)
        order += debuggerPanel_->focusOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainWindow::createHiddenControls()
{
    using FormControls::AddHiddenLabel;

    auto* loadButton = new QPushButton(QStringLiteral("BitBtn3 Загрузить коор динаты из файла "), area_);
    loadButton->setObjectName(QStringLiteral("BitBtn3"));
    loadButton->setGeometry(kLoadButtonGeometry);
    loadButton->hide();
    connectCommand(loadButton, &QPushButton::clicked, &MainWindow::loadStep);

    fileNameLabel_ = AddHiddenLabel(area_, "Label13", QStringLiteral("noname.txt"), 288, 376);
    AddHiddenLabel(area_, "Label10", QStringLiteral("Имя файла:"), 208, 376);
    viewKindLabel_ = AddHiddenLabel(area_, "Label11", QStringLiteral("Тип изображения 0"), 424, 56);
    scanResultLabel_ = AddHiddenLabel(area_, "Label14", QStringLiteral("Label14"), 424, 336);
    AddHiddenLabel(area_, "Label15", QStringLiteral("Label15Число вводенных чисел в строке"), 200, 336);
}

void MainWindow::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setToolTip(QStringLiteral("имя файла"));
    // A permanent widget, so the hints of menu items never wipe the name.
    statusText_ = new PathLabel(QStringLiteral("имя файла:"), bar);
    statusText_->setObjectName(QStringLiteral("StatusBar1Text"));
    // Sunken, so the bar stands apart from the drawing area above it.
    statusText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addPermanentWidget(statusText_, 1);
    // A section of its own at the right end, there only while the editor has
    // unsaved changes.
    unsavedText_ = new QLabel(QStringLiteral("Изменён"), bar);
    unsavedText_->setObjectName(QStringLiteral("StatusBar1Unsaved"));
    unsavedText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    unsavedText_->hide();
    bar->addPermanentWidget(unsavedText_);
}

void MainWindow::placeOnScreen()
{
    // The drawing area gets the size wireframe-render draws at; with the
    // menu bar, the status bar and the frame about 640 x 480, centred.
    const QSize area = DrawingAreaLook::kStartSize;
    resize(area.width(), area.height() + menuBar()->sizeHint().height() + statusBar()->height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
}

// The state the window starts in (FormCreate).
void MainWindow::startUp()
{
    model_ = WireframeModel{};
    selectLineZero();
}

// ---------------------------------------------------------------------------
// Running commands

template <typename Sender, typename Signal, typename... Args>
void MainWindow::connectCommand(Sender* sender, Signal signal, void (MainWindow::*command)(Args...))
{
    connect(sender, signal, this, [this, command](Args... args) { runCommand([&] { (this->*command)(args...); }); });
}

void MainWindow::runCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ReportError(dialogs_, this, QString::fromStdString(error.what()));
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A save that fails keeps the window open with the text.
    bool close = false;
    runCommand([&] { close = offerToSaveChanges(); });
    if (!close) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

// ---------------------------------------------------------------------------
// Shared helpers

bool MainWindow::offerToSaveChanges()
{
    if (!editorPanel_ || !editorPanel_->hasUnsavedChanges())
        return true;
    const QString question =
        QStringLiteral("Сохранить изменения в файле %1?").arg(LocalFileName::ForDisplay(FileNameText()));
    switch (dialogs_.AskYesNoCancel(this, kApplicationTitle, question)) {
    case Answer::Yes:
        saveFile();
        return true;
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void MainWindow::selectLineZero()
{
    model_.currentLine = 0;
    if (debuggerPanel_) {
        debuggerPanel_->selectLine(0);
        refreshLineBoxes(0);
    }
    emit modelChanged(model_);
}

void MainWindow::refreshLineBoxes(int lineIndex)
{
    if (debuggerPanel_)
        debuggerPanel_->refreshLineBoxes(model_, lineIndex);
}

void MainWindow::showFileName()
{
    statusText_->setText(LocalFileName::ForDisplay(FileNameText()));
    fileNameLabel_->setText(LocalFileName::ForDisplay(FileNameText()));
}

void MainWindow::syncViewActions(int index)
{
    for (int kind = 0; kind < 3; ++kind)
        viewActions_[kind]->setChecked(kind == index);
}

// ---------------------------------------------------------------------------
// Picture commands

// The drawings keep a copy of the model: the picture shows the model as it
// was when drawn.
void MainWindow::showModel()
{
    area_->showPicture([model = model_](DrawingSurface& surface) {
        ClearPicture(surface);
        DrawModel(surface, model, kLineColor);
    });
}

void MainWindow::showSelectedLine()
{
    showModel();
    area_->addToPicture([model = model_](DrawingSurface& surface) {
        DrawSelectedLine(surface, model, model.currentLine, kSelectedLineColor);
    });
}

void MainWindow::compareWithReference()
{
    comparison_->Compare(model_);
}

void MainWindow::eraseAll()
{
    model_.EraseAll();
    selectLineZero();
    showModel();
}

void MainWindow::chooseViewFromList(int index)
{
    model_.viewKind = index;
    viewKindLabel_->setText(QStringLiteral("Тип изображения:") + u' ' + QString::number(model_.viewKind));
    showModel();
}

void MainWindow::chooseViewFromMenu(QAction* item)
{
    const int viewKind = int(std::find(viewActions_.begin(), viewActions_.end(), item) - viewActions_.begin());
    // A selection made here is not a choice in the list: its command does
    // not run.
    toolPanel_->setCurrentView(viewKind);
    // Choosing the checked item again unchecks it; the list says what holds.
    syncViewActions(toolPanel_->currentView());
    model_.viewKind = viewKind;
    showModel();
}

// ---------------------------------------------------------------------------
// Line debugger

void MainWindow::toggleDebugger()
{
    debugger().setHidden(!debugger().isHidden());
}

void MainWindow::chooseLine(int line)
{
    model_.currentLine = line;
    refreshLineBoxes(model_.currentLine);
    emit modelChanged(model_);
}

void MainWindow::editCoordinate(Coordinate coordinate, const QString& text)
{
    model_.At(coordinate, model_.currentLine) = StrToInt(text);
    emit modelChanged(model_);
}

// ---------------------------------------------------------------------------
// Model files and the editor

void MainWindow::toggleEditor()
{
    editor().setHidden(!editor().isHidden());
}

void MainWindow::loadStep()
{
    EditorPanel& panel = editor();
    const ModelFileLoad loaded = ModelFileLoad::Read(FileNameText(), model_);
    panel.showFileText(loaded.text);
    const ModelFileReport& report = loaded.report;
    emit modelChanged(model_);
    scanResultLabel_->setText(QString::number(report.lastScanResult));
    // The message says where the mistake is; the editor then shows it.
    const std::optional<ProblemInText>& mistake = loaded.problem;
    // The editor selects the mistake and takes the keyboard: the fix is
    // typed there, and counts once it is saved.
    const QString details =
        mistake ? mistake->Description() + QStringLiteral("\nИсправьте число и сохраните файл (Ctrl+S).") : QString();
    ShowReaderMessages(dialogs_, this, report, details);
    if (mistake)
        panel.showProblem(*mistake);
    selectLineZero();
}

void MainWindow::newFile()
{
    if (!offerToSaveChanges())
        return;
    // A model typed and saved without a name lives in noname.txt.
    const QFileInfo existing(QString::fromLatin1(kDefaultFileName));
    if (existing.isFile() && existing.size() > 0
        && !dialogs_.AskYesNo(this, kApplicationTitle, QStringLiteral("Файл noname.txt не пуст. Очистить его?")))
        return;
    currentFileName = kDefaultFileName;
    editor().clear();
    editor().writeToFile(FileNameText());
    showFileName();
    loadStep();
}

void MainWindow::openFile()
{
    // Even a cancelled dialog reloads the current file.
    if (!offerToSaveChanges())
        return;
    if (const auto chosen = dialogs_.ChooseFileToOpen(this, ModelFileDialog())) {
        // Read first: a file that cannot be loaded changes neither the name
        // nor the editor, so a later save cannot write over it.
        editor().fillFromFile(*chosen);
        currentFileName = LocalFileName::Encode(*chosen).toStdString();
    }
    showFileName();
    loadStep();
}

void MainWindow::saveFile()
{
    editor().writeToFile(FileNameText());
    showFileName();
}

void MainWindow::saveFileAs()
{
    if (const auto chosen = dialogs_.ChooseFileToSave(this, ModelFileDialog())) {
        currentFileName = LocalFileName::Encode(*chosen).toStdString();
        editor().writeToFile(*chosen);
    }
    showFileName();
}

void MainWindow::showModelOfFile()
{
    if (offerToSaveChanges())
        reloadAndShowModel();
}

void MainWindow::reloadAndShowModel()
{
    eraseAll();
    loadStep();
    showModel();
}

// ---------------------------------------------------------------------------
// Demo and information windows

void MainWindow::runDemo()
{
    // Asked once, before the demonstration text replaces the student's.
    if (!offerToSaveChanges())
        return;
    model_.currentLine = 0;
    if (debuggerPanel_)
        debuggerPanel_->selectLine(0);
    editor().setText(demoText().toPlainText());
    currentFileName = kDemoFileName;
    showFileName();
    toggleDebugger();
    toggleEditor();
    reloadAndShowModel();
    selectLineZero();
}

void MainWindow::showGuide()
{
    if (!guideWindow_)
        guideWindow_ = new GuideWindow(this, area_);
    guideWindow_->showInFront();
}

void MainWindow::showAbout()
{
    if (!aboutWindow_)
        aboutWindow_ = new AboutWindow(this);
    aboutWindow_->showInFront();
}

void MainWindow::showAboutAuthor()
{
    if (!authorWindow_)
        authorWindow_ = new AuthorWindow(this);
    authorWindow_->showInFront();
}

void MainWindow::showSpaceView()
{
    if (!spaceWindow_) {
        spaceWindow_ = new SpaceWindow(this, area_);
        connect(this, &MainWindow::modelChanged, spaceWindow_, &SpaceWindow::showModel);
    }
    spaceWindow_->showModel(model_);
    spaceWindow_->showInFront();
}
