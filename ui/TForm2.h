#pragma once

#include "InformationWindow.h"

// "О программе": how a student works with the program, step by step.
class TForm2 : public InformationWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

public slots:
    void Button1Click();
};
