/*
 * Runs the main window, where a text list of lines with their coordinates becomes a wireframe
 * picture. Commands from the menus, toolbar and panels, except Exit, go through RunCommand, which
 * turns an exception into an error box. The editor Memo1 holds the file's text, while the picture
 * and the six coordinate boxes work from model_. The two meet only through the file: BitBtn3Click
 * reads the current file into both, and saving writes the editor's text alone. The commands share
 * model_, currentFileName and editorEncoding_, and a handler started by a widget's signal may run
 * in the middle of another command.
 */
#include "TForm1.h"

#include "CommandError.h"
#include "CurrentFileName.h"
#include "DrawingArea.h"
#include "Icons.h"
#include "IntegerConversion.h"
#include "LineSelector.h"
#include "ModelFileReader.h"
#include "PictureRoutines.h"
#include "ProgramFont.h"
#include "ReportError.h"
#include "TForm2.h"
#include "TForm3.h"
#include "UserDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Лаб.раб.№1 Каркасная трехмерная модель. Версия 2.10");

// Which coordinate each of Edit1..Edit6 shows: start point on the left,
// end point on the right.
constexpr std::array<Coordinate, 6> kBoxCoordinates = {Coordinate::Xn, Coordinate::Xk, Coordinate::Yn,
                                                       Coordinate::Yk, Coordinate::Zn, Coordinate::Zk};

// The position in this list is the view kind stored in the model, 0 to 2, for the menu and the
// toolbar list alike, so the order must not change by itself.
const QStringList kViewCaptions = {QStringLiteral("Ортогональные проекции"), QStringLiteral("Изометрические проекции"),
                                   QStringLiteral("Диметрические проекции")};

// Each row is a line number, the start point and the end point. Rows 0 to 2 form a triangle at Z =
// 0, and rows 3 to 5 join its corners to the top at (20, 20, 40): row 3 runs from (40, 10, 0) to
// that top.
const QStringList kDemonstrationText = {
    QStringLiteral(" 0 40 10  0  0 10  0"), QStringLiteral(" 1  0 10  0 20 40  0"),
    QStringLiteral(" 2 20 40  0 40 10  0"), QStringLiteral(" 3 40 10  0 20 20 40"),
    QStringLiteral(" 4  0 10  0 20 20 40"), QStringLiteral(" 5 20 40  0 20 20 40"),
};

const FileDialogOptions kModelFileDialog = {
    {QStringLiteral("текстовый файл (txt) (*.txt)"), QStringLiteral("все файлы (*)")},
    QStringLiteral("txt"),
    QStringLiteral("*.txt"),
};

const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    // These labels stand at fixed places outside any layout, so nothing else would fit their size
    // to the text.
    label->adjustSize();
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    // Labels, buttons and input fields take their text colour from different palette roles;
    // setting all three lets one helper serve each kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void SetBold(QWidget* widget)
{
    // Starts from the widget's own font, so the family and size stay and only the weight changes.
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QFrame* AddPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panels lie on top of the drawing area. A child widget does not fill its background by
    // default, and the picture would show through.
    panel->setAutoFillBackground(true);
    return panel;
}

QString FileNameText()
{
    // currentFileName keeps the name as bytes in the file system's encoding. This is the reverse
    // of the encodeName in N3Click and N5Click.
    return QFile::decodeName(QByteArray::fromStdString(currentFileName));
}

} // namespace

TForm1::TForm1(UserDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setFont(ProgramFont());

    area_ = new DrawingArea(this);
    area_->setObjectName(QStringLiteral("DrawingArea"));
    setCentralWidget(area_);

    // Actions come first: the menus and the toolbar are filled with them, and createToolBar
    // already sets the check marks of the view actions.
    createActions();
    createMenus();
    createToolBar();
    createDebuggerPanel();
    createEditorPanel();
    createHiddenControls();
    createStatusBar();

    // About 640 x 480 with the frame; centred on the screen.
    resize(632, 453);
    // Half of 640 x 480 is taken off the screen's centre to get the top left corner: a centre at
    // (960, 540) puts the window at (640, 300). Without a screen the position is left to the
    // system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(640 / 2, 480 / 2));

    // Has to come last, because it hides the panels and fills the selector and boxes made above.
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetInformationWindows(TForm2* about, TForm3* aboutAuthor)
{
    form2_ = about;
    form3_ = aboutAuthor;
}

// ---------------------------------------------------------------------------
// Construction

void TForm1::createActions()
{
    auto makeAction = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        // The icons are meant for the toolbar buttons, which take them from the same actions.
        action->setIconVisibleInMenu(false);
        return action;
    };

    newAction_ = makeAction("N2", QStringLiteral("Новый"));
    newAction_->setIcon(ProgramIcon(QStringLiteral("new")));
    Connect(newAction_, &TForm1::N2Click);

    openAction_ = makeAction("N3", QStringLiteral("Открыть"));
    openAction_->setIcon(ProgramIcon(QStringLiteral("open")));
    Connect(openAction_, &TForm1::N3Click);

    saveAction_ = makeAction("N4", QStringLiteral("Сохранить"));
    saveAction_->setIcon(ProgramIcon(QStringLiteral("save")));
    Connect(saveAction_, &TForm1::N4Click);

    saveAsAction_ = makeAction("N5", QStringLiteral("Сохранить как..."));
    Connect(saveAsAction_, &TForm1::N5Click);

    exitAction_ = makeAction("N7", QStringLiteral("Выход"));
    exitAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    // Alt+X works from the program's other windows too, not just while this one is active.
    exitAction_->setShortcutContext(Qt::ApplicationShortcut);
    // Exit goes the same way as the window's close button, through closeEvent.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    showAllLinesAction_ = makeAction("N9", QStringLiteral("Все линии"));
    showAllLinesAction_->setIcon(ProgramIcon(QStringLiteral("showall")));
    showAllLinesAction_->setToolTip(QStringLiteral("Показать все линии"));
    Connect(showAllLinesAction_, &TForm1::N9Click);

    showLineAction_ = makeAction("N10", QStringLiteral("Выбранную линию"));
    Connect(showLineAction_, &TForm1::BitBtn1Click);

    debuggerAction_ = makeAction("N13", QStringLiteral("Отладчик выбранной линии"));
    debuggerAction_->setIcon(ProgramIcon(QStringLiteral("debugger")));
    Connect(debuggerAction_, &TForm1::N13Click);

    editorAction_ = makeAction("Bce1", QStringLiteral("Bce линии"));
    editorAction_->setIcon(ProgramIcon(QStringLiteral("editor")));
    editorAction_->setToolTip(QStringLiteral("Редактировать все линии"));
    Connect(editorAction_, &TForm1::Bce1Click);

    // The view list in the toolbar holds the choice; the menu items only
    // mirror it with their check marks.
    viewGroup_ = new QActionGroup(this);
    // Allows no item to be checked at all, which is the case when the text typed in the view list
    // names no view.
    viewGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const char* viewNames[] = {"N15", "N16", "N17"};
    for (int kind = 0; kind < 3; ++kind) {
        QAction* action = makeAction(viewNames[kind], kViewCaptions[kind]);
        action->setCheckable(true);
        viewGroup_->addAction(action);
        // triggered is sent for the user's choice but not for setChecked, so SyncViewActions can
        // set the marks without starting this command. The kind is captured by value, one for each
        // item.
        connect(action, &QAction::triggered, this,
                [this, kind] { RunCommand([this, kind] { SelectViewFromMenu(kind); }); });
        viewActions_[kind] = action;
    }

    russianAction_ = makeAction("N19", QStringLiteral("Русский вариант"));
    englishAction_ = makeAction("English1", QStringLiteral("English"));
    englishAction_->setEnabled(false);

    aboutAction_ = makeAction("N21", QStringLiteral("О программе"));
    aboutAction_->setIcon(ProgramIcon(QStringLiteral("about")));
    Connect(aboutAction_, &TForm1::N21Click);

    aboutAuthorAction_ = makeAction("N22", QStringLiteral("Об авторе"));
    Connect(aboutAuthorAction_, &TForm1::N22Click);
}

void TForm1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto addMenu = [bar](const char* name, const QString& title) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu* file = addMenu("N1", QStringLiteral("Файл"));
    file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
    file->addSeparator()->setObjectName(QStringLiteral("N6"));
    file->addAction(exitAction_);

    QMenu* show = addMenu("N8", QStringLiteral("Показать"));
    show->addActions({showAllLinesAction_, showLineAction_});

    QMenu* edit = addMenu("N11", QStringLiteral("Редактировать"));
    edit->addActions({debuggerAction_, editorAction_});

    QMenu* views = addMenu("N14", QStringLiteral("Виды"));
    // The group returns its actions in the order they were added, so the menu follows the view
    // kinds 0, 1, 2.
    views->addActions(viewGroup_->actions());

    QMenu* options = addMenu("N18", QStringLiteral("Опции"));
    options->addActions({russianAction_, englishAction_});

    QMenu* info = addMenu("N20", QStringLiteral("Сведения"));
    info->addActions({aboutAction_, aboutAuthorAction_});
}

QToolButton* TForm1::AddToolButton(const char* name, int left, QAction* action)
{
    auto* button = new QToolButton(Panel3);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(26, 26));
    button->setGeometry(left, 0, 30, 30);
    // The default action gives the button its icon, tooltip, enabled state and click. With a null
    // action the caller sets these up itself, as for the Demo button.
    if (action)
        button->setDefaultAction(action);
    return button;
}

void TForm1::createToolBar()
{
    Panel3 = AddPanel(area_, "Panel3");
    Panel3->setFixedHeight(33);
    // The layout holds just the toolbar and a stretch, which keeps the toolbar at the top over the
    // full width. The other panels have fixed places and are not part of it.
    auto* layout = new QVBoxLayout(area_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel3);
    layout->addStretch();

    AddToolButton("SpeedButton1", 0, newAction_);
    AddToolButton("SpeedButton2", 32, openAction_);
    AddToolButton("SpeedButton3", 104, saveAction_);
    AddToolButton("SpeedButton4", 136, showAllLinesAction_);
    AddToolButton("SpeedButton8", 200, editorAction_);
    AddToolButton("SpeedButton5", 232, debuggerAction_);

    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(296, 8, 225, 21);
    ComboBox1->setToolTip(QStringLiteral("Вид изображения"));
    ComboBox1->setEditable(true);
    // Typing must neither add items to the list nor be completed to one, or OnViewTextTyped would
    // not get the text as typed.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->addItems(kViewCaptions);
    ComboBox1->setCurrentIndex(0);
    // The signal is connected only on the next line, so the first check mark is set by hand.
    SyncViewActions(0);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::SyncViewActions);
    // activated comes only from a choice by the user, whereas currentIndexChanged also follows
    // setCurrentIndex. So a change made by the program updates the menu marks but does not start
    // this command.
    connect(ComboBox1, &QComboBox::activated, this, [this] { RunCommand([this] { ComboBox1Change(); }); });
    // textEdited, unlike textChanged, is sent only for the user's typing, so the setText in
    // OnViewTextTyped does not call the handler again.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { RunCommand([this, text] { OnViewTextTyped(text); }); });

    QToolButton* demo = AddToolButton("SpeedButton7", 560, nullptr);
    demo->setGeometry(560, 0, 37, 30);
    demo->setText(QStringLiteral("Demo"));
    demo->setToolTip(QStringLiteral("Начни с меня!"));
    demo->setCursor(Qt::PointingHandCursor);
    connect(demo, &QToolButton::clicked, this, [this] { RunCommand([this] { SpeedButton7Click(); }); });

    AddToolButton("SpeedButton6", 600, aboutAction_);
}

void TForm1::createDebuggerPanel()
{
    Panel1 = AddPanel(area_, "Panel1");
    Panel1->setGeometry(1, 216, 184, 193);

    SetTextColor(AddLabel(Panel1, "Label8", QStringLiteral("Номер линии (N):"), 32, 8), kTeal);
    // Lines are numbered from 0, so the last one is one less than the capacity.
    CSpinEdit1 = new LineSelector(WireframeModel::kCapacity - 1, Panel1);
    CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
    CSpinEdit1->setGeometry(136, 8, 41, 22);
    SetBold(CSpinEdit1);
    SetTextColor(CSpinEdit1, kTeal);
    connect(CSpinEdit1, &LineSelector::TextChanged, this, [this] { RunCommand([this] { CSpinEdit1Change(); }); });

    AddLabel(Panel1, "Label1", QStringLiteral("Начальные и конечные"), 8, 16);
    AddLabel(Panel1, "Label9", QStringLiteral("координаты (от 0 до 100 у.е.)"), 8, 32);

    struct BoxPlace {
        const char* label;
        const char* caption;
        int labelLeft;
        int labelTop;
        const char* edit;
        int editLeft;
        int editTop;
    };
    // The order must match kBoxCoordinates, since the index of a box picks from both: place 1 is
    // captioned Xk, and entry 1 there is Coordinate::Xk.
    const BoxPlace places[6] = {
        {"Label2", "Xn", 16, 56, "Edit1", 32, 48},  {"Label3", "Xk", 96, 56, "Edit2", 112, 48},
        {"Label4", "Yn", 16, 80, "Edit3", 32, 72},  {"Label5", "Yk", 96, 80, "Edit4", 112, 72},
        {"Label6", "Zn", 16, 104, "Edit5", 32, 96}, {"Label7", "Zk", 96, 104, "Edit6", 112, 96},
    };
    for (int box = 0; box < 6; ++box) {
        const BoxPlace& p = places[box];
        AddLabel(Panel1, p.label, QLatin1String(p.caption), p.labelLeft, p.labelTop);
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QLatin1String(p.edit));
        edit->setGeometry(p.editLeft, p.editTop, 41, 21);
        // textChanged is also sent when RefreshLineBoxes fills a box, so EditChange then writes
        // the value back to the current line of the model.
        connect(edit, &QLineEdit::textChanged, this, [this, box] { RunCommand([this, box] { EditChange(box); }); });
        edits_[box] = edit;
    }

    auto addButton = [this](const char* name, const QString& text, int top, void (TForm1::*command)()) {
        auto* button = new QPushButton(text, Panel1);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(32, top, 121, 25);
        // The member function pointer is captured by value, so each button keeps its own command
        // after this helper has returned.
        connect(button, &QPushButton::clicked, this,
                [this, command] { RunCommand([this, command] { (this->*command)(); }); });
        return button;
    };
    QPushButton* showLine = addButton("BitBtn1", QStringLiteral("Показать линию"), 120, &TForm1::BitBtn1Click);
    SetBold(showLine);
    SetTextColor(showLine, kGreen);
    QPushButton* showAll = addButton("BitBtn2", QStringLiteral("Показать все"), 144, &TForm1::BitBtn2Click);
    SetBold(showAll);
    SetTextColor(showAll, kRed);
    addButton("BitBtn5", QStringLiteral("Стереть все"), 168, &TForm1::BitBtn5Click);
}

void TForm1::createEditorPanel()
{
    Panel2 = AddPanel(area_, "Panel2");
    // The panel ends at 32 + 185 = 217, where the debugger panel begins at 216, so both can be
    // open one below the other.
    Panel2->setGeometry(0, 32, 185, 185);
    AddLabel(Panel2, "Label12", QStringLiteral("N  Xn  Yn  Zn  Xk  Yk  Zk"), 16, 8);
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 24, 161, 153);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TForm1::createHiddenControls()
{
    Memo2 = new QPlainTextEdit(area_);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(232, 136, 281, 129);
    Memo2->setReadOnly(true);
    // The demonstration text waits in this hidden field; SpeedButton7Click copies it into the
    // editor.
    Memo2->setPlainText(kDemonstrationText.join(u'\n'));

    auto* loadButton = new QPushButton(QStringLiteral("BitBtn3 Загрузить коор динаты из файла "), area_);
    loadButton->setObjectName(QStringLiteral("BitBtn3"));
    loadButton->setGeometry(200, 272, 257, 25);
    loadButton->hide();
    connect(loadButton, &QPushButton::clicked, this, [this] { RunCommand([this] { BitBtn3Click(); }); });

    Label13 = AddLabel(area_, "Label13", QStringLiteral("noname.txt"), 288, 376);
    QLabel* label10 = AddLabel(area_, "Label10", QStringLiteral("Имя файла:"), 208, 376);
    Label11 = AddLabel(area_, "Label11", QStringLiteral("Тип изображения 0"), 424, 56);
    Label14 = AddLabel(area_, "Label14", QStringLiteral("Label14"), 424, 336);
    QLabel* label15 = AddLabel(area_, "Label15", QStringLiteral("Label15Число вводенных чисел в строке"), 200, 336);
    // The labels are never shown from here on, but Label11, Label13 and Label14 must exist:
    // commands go on writing to them.
    for (QLabel* label : {Label13, label10, Label11, Label14, label15})
        label->hide();
}

void TForm1::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setFixedHeight(19);
    bar->setToolTip(QStringLiteral("имя файла"));
    // A permanent widget, so the hints of menu items never wipe the name.
    statusText_ = new QLabel(QStringLiteral("имя файла:"), bar);
    statusText_->setObjectName(QStringLiteral("StatusBar1Text"));
    bar->addPermanentWidget(statusText_, 1);
}

void TForm1::FormCreate()
{
    // The model is reset before SelectLineZero copies its first line into the boxes.
    model_ = WireframeModel{};
    Panel1->hide();
    Panel2->hide();
    Memo2->hide();
    SelectLineZero();
}

// ---------------------------------------------------------------------------
// Running commands

void TForm1::RunCommand(const std::function<void()>& command)
{
    // An exception ends the command where it stands, and what it had already changed stays
    // changed. A signal handler started inside a command has its own RunCommand, so its error is
    // reported there and the outer command goes on. Only exceptions derived from std::exception
    // are caught.
    try {
        command();
    } catch (const std::exception& error) {
        ReportError(QString::fromStdString(error.what()));
    }
}

void TForm1::Connect(QAction* action, void (TForm1::*command)())
{
    // Every command connected this way gets the error box of RunCommand, so the handlers need no
    // try blocks of their own.
    connect(action, &QAction::triggered, this,
            [this, command] { RunCommand([this, command] { (this->*command)(); }); });
}

// This member hides the free function of the same name, which is why the call inside needs the
// leading ::.
void TForm1::ReportError(const QString& text)
{
    ::ReportError(dialogs_, this, text);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

// ---------------------------------------------------------------------------
// Shared helpers

void TForm1::SelectLineZero()
{
    // All three steps are needed. If the selector already shows 0, setting it again changes no
    // text and starts no handler, yet the model behind the boxes may be a new one, as after
    // reading a file.
    model_.currentLine = 0;
    CSpinEdit1->setValue(0);
    RefreshLineBoxes(0);
}

void TForm1::RefreshLineBoxes(int lineIndex)
{
    for (int box = 0; box < 6; ++box) {
        const QString text = QString::number(model_.At(kBoxCoordinates[box], lineIndex));
        // Setting the text moves the cursor to the end, so a box that already shows the value is
        // left alone.
        if (edits_[box]->text() != text)
            edits_[box]->setText(text);
    }
}

void TForm1::ShowFileName()
{
    statusText_->setText(FileNameText());
    Label13->setText(FileNameText());
}

// ---------------------------------------------------------------------------
// Picture commands

void TForm1::BitBtn2Click()
{
    QImageSurface surface = area_->Surface();
    // The picture is drawn from scratch each time, so a line highlighted earlier loses its mark
    // here. update then asks Qt to bring the result to the screen.
    ClearPicture(surface);
    DrawModel(surface, model_, kLineColor);
    area_->update();
}

void TForm1::BitBtn1Click()
{
    // All lines come first and the selected one is drawn over them; the other way round, a
    // crossing line could cover it.
    BitBtn2Click();
    QImageSurface surface = area_->Surface();
    DrawSelectedLine(surface, model_, model_.currentLine, kSelectedLineColor);
    area_->update();
}

void TForm1::BitBtn5Click()
{
    // Only the model is emptied. The editor's text and the file stay, so N9Click can bring the
    // lines back.
    model_.EraseAll();
    SelectLineZero();
    BitBtn2Click();
}

void TForm1::ComboBox1Change()
{
    // The index is -1 when the typed text names no view, and it goes into the model as it is. Code
    // that reads viewKind has to expect that value besides 0 to 2.
    model_.viewKind = ComboBox1->currentIndex();
    Label11->setText(QStringLiteral("Тип изображения:") + u' ' + QString::number(model_.viewKind));
    BitBtn2Click();
}

void TForm1::SelectViewFromMenu(int viewKind)
{
    // A selection made here is not a change of the list: its handler does not run.
    ComboBox1->setCurrentIndex(viewKind);
    // Choosing the checked item again unchecks it; the list says what holds.
    SyncViewActions(ComboBox1->currentIndex());
    model_.viewKind = viewKind;
    BitBtn2Click();
}

// Typed text selects the item it names exactly, or none at all; the text
// itself stays as typed.
void TForm1::OnViewTextTyped(const QString& text)
{
    // Gives -1 when no caption matches the whole text, letter case included.
    const int index = ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != ComboBox1->currentIndex()) {
        QLineEdit* edit = ComboBox1->lineEdit();
        // setCurrentIndex writes the item's caption into the field, or empties it for -1. Deleting
        // the last letter of a caption gives -1, so without the repair below the rest of the text
        // would vanish while the user types. The cursor is remembered because setText moves it to
        // the end.
        const int cursor = edit->cursorPosition();
        ComboBox1->setCurrentIndex(index);
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }
    ComboBox1Change();
}

void TForm1::SyncViewActions(int index)
{
    // An index of -1 matches no kind and leaves all three items unchecked.
    for (int kind = 0; kind < 3; ++kind)
        viewActions_[kind]->setChecked(kind == index);
}

// ---------------------------------------------------------------------------
// Line debugger

void TForm1::N13Click()
{
    // isHidden tells the panel's own state. isVisible would also be false while the main window
    // itself is not shown.
    Panel1->setHidden(!Panel1->isHidden());
}

void TForm1::CSpinEdit1Change()
{
    // Setting the selector changes its text, which runs this handler again
    // with the pulled-back value before this run goes on.
    if (CSpinEdit1->ReadValue() >= WireframeModel::kCapacity)
        CSpinEdit1->setValue(WireframeModel::kCapacity - 1);
    if (CSpinEdit1->ReadValue() < 0)
        CSpinEdit1->setValue(0);
    // The value is read again because the selector may have been corrected above. The current line
    // is set before the boxes are filled, since filling them writes to the current line.
    model_.currentLine = CSpinEdit1->ReadValue();
    RefreshLineBoxes(model_.currentLine);
}

void TForm1::EditChange(int box)
{
    // Each change of the text goes straight into the model, but the picture waits for the next
    // show command. If StrToInt throws, nothing is assigned: the old coordinate stays and
    // RunCommand reports the error.
    model_.At(kBoxCoordinates[box], model_.currentLine) = StrToInt(edits_[box]->text());
}

// ---------------------------------------------------------------------------
// Model files and the editor

void TForm1::Bce1Click()
{
    // Hiding the panel does not clear the editor; its text is still what a save writes.
    Panel2->setHidden(!Panel2->isHidden());
}

void TForm1::FillEditorFromFile(const QString& fileName)
{
    // The file is loaded completely before the editor is touched, so if Load throws, the old text
    // and its encoding stay together.
    const EditorText loaded = EditorFile::Load(fileName);
    Memo1->setPlainText(loaded.text);
    // Remembered for WriteEditorToFile, so that a save starts from the encoding the file was read
    // in.
    editorEncoding_ = loaded.encoding;
}

void TForm1::WriteEditorToFile(const QString& fileName)
{
    // toPlainText would turn no-break spaces into plain ones; the file must
    // keep every character it was read with.
    QString text = Memo1->document()->toRawText();
    // The raw text separates paragraphs with the character U+2029, which would otherwise end up in
    // the file instead of line ends.
    text.replace(QChar::ParagraphSeparator, u'\n');
    // Save returns an encoding, and that one replaces the old, so the next save goes on from it.
    editorEncoding_ = EditorFile::Save(fileName, text, editorEncoding_);
}

void TForm1::BitBtn3Click()
{
    // The editor is filled first and the model second, from the same file. If the loading throws,
    // the model is not read and keeps its lines.
    FillEditorFromFile(FileNameText());
    const ModelFileReport report = ReadModelFile(model_, currentFileName);
    Label14->setText(QString::number(report.lastScanResult));
    const QString title = QString::fromUtf8(kReaderMessageTitle);
    // The first two problems are values of one field and exclude each other. Going over the
    // capacity is a separate flag, so its message can follow either of them.
    if (report.problem == ModelFileReport::Problem::BadNumbers)
        dialogs_.ShowMessage(this, title, QString::fromUtf8(kBadNumbersMessage), MessageIcon::Error);
    if (report.problem == ModelFileReport::Problem::CannotOpen)
        dialogs_.ShowMessage(this, title, QString::fromUtf8(kCannotOpenMessage), MessageIcon::None);
    if (report.moreThanCapacity)
        dialogs_.ShowMessage(this, title, QString::fromUtf8(kMoreThanCapacityMessage), MessageIcon::Warning);
    // Done whatever the report says, so that the boxes show the model as it now is. Nothing is
    // drawn here; a caller that wants the picture calls BitBtn2Click afterwards, as N9Click does.
    SelectLineZero();
}

void TForm1::N2Click()
{
    // The name is changed first, because the write below and the reading in BitBtn3Click both take
    // it from here.
    currentFileName = kDefaultFileName;
    Memo1->clear();
    // A new text has no file to take an encoding from, so it starts as UTF-8 instead of inheriting
    // that of the file open before.
    editorEncoding_ = TextEncoding::Utf8;
    // The emptied editor is written out before BitBtn3Click, which needs a file of this name to
    // read.
    WriteEditorToFile(FileNameText());
    ShowFileName();
    BitBtn3Click();
}

void TForm1::N3Click()
{
    // Cancelling the dialog skips only this block: the steps after it still run and read the
    // current file again.
    if (const auto chosen = dialogs_.ChooseFileToOpen(this, kModelFileDialog)) {
        // Stored as encoded bytes, the form in which ReadModelFile gets the name.
        currentFileName = QFile::encodeName(*chosen).toStdString();
        Memo1->clear();
        FillEditorFromFile(*chosen);
    }
    ShowFileName();
    BitBtn3Click();
}

void TForm1::N4Click()
{
    // What is saved is the editor's text, not the model: coordinates changed in the six boxes live
    // in model_ only and do not reach the file.
    WriteEditorToFile(FileNameText());
    ShowFileName();
}

void TForm1::N5Click()
{
    if (const auto chosen = dialogs_.ChooseFileToSave(this, kModelFileDialog)) {
        // The chosen file becomes the current one, so later saves go there. Cancelling leaves both
        // the name and the files as they were.
        currentFileName = QFile::encodeName(*chosen).toStdString();
        WriteEditorToFile(*chosen);
    }
    ShowFileName();
}

void TForm1::N9Click()
{
    // What is shown comes from the file: the model is emptied, read again and only then drawn.
    // Changes made in the boxes, and editor text not yet saved, are replaced on the way.
    BitBtn5Click();
    BitBtn3Click();
    BitBtn2Click();
}

// ---------------------------------------------------------------------------
// Demo and information windows

void TForm1::SpeedButton7Click()
{
    model_.currentLine = 0;
    CSpinEdit1->setValue(0);
    Memo1->setPlainText(Memo2->toPlainText());
    editorEncoding_ = TextEncoding::Utf8;
    // Set before N9Click, which reads the file of this name.
    currentFileName = kDemoFileName;
    ShowFileName();
    // This call and the next one switch the panels over rather than open them: with both hidden
    // they appear, and a second press of the button hides them again.
    N13Click();
    Bce1Click();
    // Loads the demo file into the editor in place of the text set above, then draws it.
    N9Click();
    SelectLineZero();
}

void TForm1::N21Click()
{
    // Without a window from SetInformationWindows the menu item does nothing; N22Click follows the
    // same rule.
    if (form2_)
        form2_->ShowInFront();
}

void TForm1::N22Click()
{
    if (form3_)
        form3_->ShowInFront();
}
