#pragma once

#include "EditorFile.h"
#include "WireframeModel.h"

#include <QMainWindow>

#include <array>
#include <functional>

class DrawingArea;
class LineSelector;
class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TForm2;
class TForm3;
class UserDialogs;

// The main window: it owns the wireframe model, and its handlers are the
// program's commands. A command that fails throws; RunCommand, at the edge of
// every signal, reports the error, so a command that another command runs
// ends the outer one as well.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    void SetInformationWindows(TForm2* about, TForm3* aboutAuthor);
    const WireframeModel& Model() const { return model_; }

    // Picture commands
    void BitBtn2Click(); // show all
    void BitBtn1Click(); // show the selected line
    void BitBtn5Click(); // erase all
    void ComboBox1Change();
    void SelectViewFromMenu(int viewKind);

    // Line debugger
    void N13Click(); // show or hide the debugger
    void CSpinEdit1Change();
    void EditChange(int box);

    // Model files and the editor
    void Bce1Click();    // show or hide the editor
    void BitBtn3Click(); // load step
    void N2Click();      // new
    void N3Click();      // open
    void N4Click();      // save
    void N5Click();      // save as
    void N9Click();      // show all lines

    // Demo and information windows
    void SpeedButton7Click();
    void N21Click();
    void N22Click();

    // Helpers the commands share
    void SelectLineZero();
    void RefreshLineBoxes(int lineIndex);
    void ShowFileName();
    void ReportError(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createDebuggerPanel();
    void createEditorPanel();
    void createHiddenControls();
    void createStatusBar();
    void FormCreate();

    void RunCommand(const std::function<void()>& command);
    void Connect(QAction* action, void (TForm1::*command)());
    QToolButton* AddToolButton(const char* name, int left, QAction* action);
    void OnViewTextTyped(const QString& text);
    void SyncViewActions(int index);
    void FillEditorFromFile(const QString& fileName);
    void WriteEditorToFile(const QString& fileName);

    UserDialogs& dialogs_;
    WireframeModel model_;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    // The encoding the editor's text came in, so Save writes it back alike.
    TextEncoding editorEncoding_ = TextEncoding::Utf8;

    DrawingArea* area_ = nullptr;

    QAction* newAction_ = nullptr;          // N2
    QAction* openAction_ = nullptr;         // N3
    QAction* saveAction_ = nullptr;         // N4
    QAction* saveAsAction_ = nullptr;       // N5
    QAction* exitAction_ = nullptr;         // N7
    QAction* showAllLinesAction_ = nullptr; // N9
    QAction* showLineAction_ = nullptr;     // N10
    QAction* debuggerAction_ = nullptr;     // N13
    QAction* editorAction_ = nullptr;       // Bce1
    std::array<QAction*, 3> viewActions_{}; // N15..N17
    QActionGroup* viewGroup_ = nullptr;
    QAction* russianAction_ = nullptr;     // N19
    QAction* englishAction_ = nullptr;     // English1
    QAction* aboutAction_ = nullptr;       // N21
    QAction* aboutAuthorAction_ = nullptr; // N22

    QFrame* Panel3 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    QFrame* Panel1 = nullptr;
    LineSelector* CSpinEdit1 = nullptr;
    std::array<QLineEdit*, 6> edits_{}; // Edit1..Edit6

    QFrame* Panel2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    QPlainTextEdit* Memo2 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* statusText_ = nullptr;
};
