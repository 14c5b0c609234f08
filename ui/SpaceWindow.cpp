// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpaceWindow.h"

#include "ProgramFont.h"
#include "SpaceView.h"
#include "WindowBesideOwner.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Tool buttons: as narrow as their captions, and a click leaves the arrow
// keys with the picture.
QToolButton* addButton(QWidget* row, const char* name, const QString& caption)
{
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::TabFocus);
    // The row must have its layout by now, so the constructor makes directionRow and otherRow
    // before it adds the buttons.
    row->layout()->addWidget(button);
    return button;
}

} // namespace

// Qt::Window makes this a window of its own although it has an owner as parent. buttons_ starts
// without a parent and gets one when it is added to the outer layout.
SpaceWindow::SpaceWindow(QWidget* owner, const QWidget* drawing)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      view_(new SpaceView(this)),
      place_(new WindowBesideOwner(*this, drawing, kSmallestStartSize)),
      buttons_(new QBoxLayout(QBoxLayout::LeftToRight)),
      directions_(new QWidget(this)),
      others_(new QWidget(this))
{
    setObjectName(QStringLiteral("SpaceWindow"));
    setWindowTitle(QStringLiteral("Модель в пространстве"));
    // The main window is the one whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window outlives its closing, so showInFront can bring back the same view, turned as it
    // was.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(ProgramFont());

    view_->setObjectName(QStringLiteral("SpacePicture"));
    view_->setAccessibleName(QStringLiteral("Модель в пространстве"));
    view_->setToolTip(QStringLiteral("Левая кнопка мыши или стрелки: повернуть и наклонить.\n"
                                     "Правая или средняя кнопка мыши: сдвинуть.\n"
                                     "Колесо мыши: крупнее и мельче у указателя, + и −: у середины модели.\n"
                                     "Двойной щелчок или «Вписать»: модель во всё окно."));

    auto* directionRow = new QHBoxLayout(directions_);
    directionRow->setContentsMargins(0, 0, 0, 0);
    using Direction = SpaceGestures::Direction;
    addDirection(directions_, "Isometric", QStringLiteral("Изометрия"), Direction::Isometric);
    addDirection(directions_, "Dimetric", QStringLiteral("Диметрия"), Direction::Dimetric);
    addDirection(directions_, "Front", QStringLiteral("Спереди"), Direction::Front);
    addDirection(directions_, "Top", QStringLiteral("Сверху"), Direction::Top);
    addDirection(directions_, "Left", QStringLiteral("Слева"), Direction::Left);
    directionRow->addStretch();

    auto* otherRow = new QHBoxLayout(others_);
    otherRow->setContentsMargins(0, 0, 0, 0);
    QToolButton* fit = addButton(others_, "Fit", QStringLiteral("Вписать"));
    fit->setToolTip(QStringLiteral("Модель во всё окно"));
    connect(fit, &QToolButton::clicked, view_, &SpaceView::fit);
    // The stretch pushes the check box to the right edge of the row.
    otherRow->addStretch();
    auto* stereo = new QCheckBox(QStringLiteral("Стерео"), others_);
    stereo->setObjectName(QStringLiteral("Stereo"));
    stereo->setToolTip(QStringLiteral("Для красно-голубых очков"));
    // A click leaves the keyboard with the picture.
    stereo->setFocusPolicy(Qt::TabFocus);
    connect(stereo, &QCheckBox::toggled, view_, &SpaceView::setStereo);
    otherRow->addWidget(stereo);

    buttons_->addWidget(directions_);
    // The factor 1 gives the spare width to this part, so the direction buttons stay together on
    // the left.
    buttons_->addWidget(others_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The picture alone takes the spare height; the button rows keep theirs.
    layout->addWidget(view_, 1);
    layout->addLayout(buttons_);

    // As narrow as the buttons in two rows allow, so that the window fits
    // beside the main window on smaller screens.
    buttons_->setDirection(QBoxLayout::TopToBottom);
    // The member starts as true, but two rows have just been set. arrangeButtons trusts this flag
    // and returns early when it sees no change, so the flag has to match the direction.
    othersBeside_ = false;
    // Measured while the buttons stand in two rows. Measured in one row, the minimum width would
    // never let the window become narrow enough to need two.
    setMinimumSize(layout->totalMinimumSize());
    resize(kStartSize);
    // Qt holds back the resize event of a window not yet shown, so the buttons are arranged by
    // hand for the starting width.
    arrangeButtons(kStartSize.width());
}

void SpaceWindow::addDirection(QWidget* row, const char* name, const QString& caption,
                               SpaceGestures::Direction direction)
{
    QToolButton* button = addButton(row, name, caption);
    // view_ is given as the context object, so the connection ends with the view; the direction is
    // captured by value because the parameter is gone by the time of a click.
    connect(button, &QToolButton::clicked, view_, [this, direction] { view_->choose(direction); });
}

void SpaceWindow::arrangeButtons(int width)
{
    const QMargins margins = layout()->contentsMargins();
    // The width both groups need side by side. With margins of 4, groups of 300 and 150 and a
    // spacing of 6 it is 4 + 300 + 6 + 150 + 4 = 464: a window 464 wide gets one row, one 463 wide
    // gets two.
    const int oneRow = margins.left() + directions_->sizeHint().width() + buttons_->spacing()
                       + others_->sizeHint().width() + margins.right();
    const bool beside = width >= oneRow;
    // Resize events come in long runs while the student drags the frame; the layout is redone only
    // when the choice flips.
    if (beside == othersBeside_)
        return;
    othersBeside_ = beside;
    buttons_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // At once, so that the picture gets its new size before it is next drawn.
    layout()->activate();
}

void SpaceWindow::showInFront()
{
    place_->showInFront();
    // The keyboard goes to the picture, so the arrow keys turn the model at once.
    view_->setFocus();
}

void SpaceWindow::showModel(const WireframeModel& model)
{
    view_->showModel(model);
}

void SpaceWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it, as it closes the program's other small windows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void SpaceWindow::resizeEvent(QResizeEvent* event)
{
    // The event's width decides the rows before the base class handles the event.
    arrangeButtons(event->size().width());
    QWidget::resizeEvent(event);
}
