#pragma once

#include "InformationWindow.h"

// "Об авторе": what the program is, the course it serves and who keeps it.
class TForm3 : public InformationWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

public slots:
    void BitBtn1Click();
};
