// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ToolPanel.h"
#include "WireframeModel.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class AboutWindow;
class AuthorWindow;
class DebuggerPanel;
class DrawingArea;
class GuideWindow;
class EditorPanel;
class QAction;
class QMenu;
class PathLabel;
class PictureOutput;
class QLabel;
class QPlainTextEdit;
class ReferenceComparison;
class SpaceWindow;
class ToolPanel;
class UserDialogs;

// The main window (Form1): it owns the wireframe model, and its slots are the
// program's commands. A command that fails throws; the edge of every signal
// reports the error, so a command that another command runs ends the outer
// one as well.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    const WireframeModel& model() const { return model_; }

signals:
    // The model or its selected line changed.
    void modelChanged(const WireframeModel& model);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // Picture commands
    void showModel();        // BitBtn2: the model as it is
    void showSelectedLine(); // BitBtn1, N10
    void eraseAll();         // BitBtn5
    void compareWithReference();
    void chooseViewFromList(int index);     // ComboBox1
    void chooseViewFromMenu(QAction* item); // N15..N17

    // Line debugger
    void toggleDebugger();                                           // N13
    void chooseLine(int line);                                       // CSpinEdit1
    void editCoordinate(Coordinate coordinate, const QString& text); // Edit1..Edit6

    // Model files and the editor
    void toggleEditor();    // Bce1
    void loadStep();        // BitBtn3
    void newFile();         // N2
    void openFile();        // N3
    void saveFile();        // N4
    void saveFileAs();      // N5
    void showModelOfFile(); // N9: the model read from its file again

    // Demo and information windows
    void runDemo(); // SpeedButton7
    void showGuide();
    void showAbout();       // N21
    void showAboutAuthor(); // N22
    void showSpaceView();

private:
    void createDrawingArea();
    ToolPanel::Actions createMenus();
    void createPanels(const ToolPanel::Actions& toolbarActions);
    void createHiddenControls();
    void createStatusBar();
    void placeOnScreen();
    void startUp();

    QAction* addAction(QMenu* menu, const char* name, const QString& text, void (MainWindow::*command)());
    template <typename Sender, typename Signal, typename... Args>
    void connectCommand(Sender* sender, Signal signal, void (MainWindow::*command)(Args...));
    void runCommand(const std::function<void()>& command);

    DebuggerPanel& debugger();
    EditorPanel& editor();
    QPlainTextEdit& demoText();
    void updateFocusOrder();

    // Helpers the commands share
    // Before a command replaces the editor's text: asks whether to save the
    // changes the student has not saved; false when the student cancels.
    bool offerToSaveChanges();
    // "Все линии" without the question: erase, load step, show the model.
    void reloadAndShowModel();
    void selectLineZero();
    void refreshLineBoxes(int lineIndex);
    void showFileName();
    void syncViewActions(int index);

    UserDialogs& dialogs_;
    WireframeModel model_;

    DrawingArea* area_ = nullptr;
    ToolPanel* toolPanel_ = nullptr;         // Panel3
    DebuggerPanel* debuggerPanel_ = nullptr; // Panel1
    EditorPanel* editorPanel_ = nullptr;     // Panel2
    std::unique_ptr<ReferenceComparison> comparison_;
    PictureOutput* pictureOutput_ = nullptr; // "Сохранить рисунок...", "Печать..."
    // Built when first asked for.
    AboutWindow* aboutWindow_ = nullptr;   // Form2
    AuthorWindow* authorWindow_ = nullptr; // Form3
    SpaceWindow* spaceWindow_ = nullptr;
    GuideWindow* guideWindow_ = nullptr;

    std::array<QAction*, 3> viewActions_{}; // N15..N17

    // Controls kept from the original form, never shown: the demonstration
    // model's text and the labels that mirror the state.
    QPlainTextEdit* demoText_ = nullptr; // Memo2
    QLabel* viewKindLabel_ = nullptr;    // Label11
    QLabel* fileNameLabel_ = nullptr;    // Label13
    QLabel* scanResultLabel_ = nullptr;  // Label14
    PathLabel* statusText_ = nullptr;
    QLabel* unsavedText_ = nullptr; // "Изменён"
};
