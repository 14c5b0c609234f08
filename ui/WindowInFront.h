#pragma once

class QWidget;

// Shows a window of the main window without blocking that one: centred on
// the screen when it was hidden, back from the task bar when minimised, and
// in front either way.
void ShowWindowInFront(QWidget& window);
