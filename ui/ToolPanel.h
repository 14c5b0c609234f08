// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QAction;
class QComboBox;
class QToolButton;

// The toolbar along the top of the drawing area (Panel3): picture buttons
// for the window's actions, the Demo button and the list of views
// (ComboBox1). The list's current index is the view the window shows.
class ToolPanel : public QFrame {
    Q_OBJECT

public:
    // The actions the picture buttons stand for, shared with the menus.
    struct Actions {
        QAction* newFile;
        QAction* openFile;
        QAction* saveFile;
        QAction* showAllLines;
        QAction* editor;
        QAction* debugger;
        QAction* about;
    };

    ToolPanel(const Actions& actions, QWidget* parent);

    // The list's items in the order of the view kinds; the "Виды" menu
    // has the same captions.
    static const QStringList& viewCaptions();

    // The index in the list of views, -1 while typed text names none.
    int currentView() const;
    // Selects a view without emitting viewChosen.
    void setCurrentView(int index);

    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;

signals:
    // The user chose a view in the list or typed its exact name.
    void viewChosen(int index);
    void currentViewChanged(int index);
    void demoRequested();

private:
    QToolButton* addButton(const char* name, int left, QAction* action);
    void createViewList();
    void createDemoButton();
    void takeTypedView(const QString& text);

    QComboBox* viewList_ = nullptr; // ComboBox1
};
