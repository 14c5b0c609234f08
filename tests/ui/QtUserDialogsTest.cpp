#include "QtUserDialogs.h"

#include "ProgramFont.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs inspect on the message box once it is up, then presses the button.
void WhenTheBoxIsUp(const std::function<void(QMessageBox&)>& inspect, QMessageBox::StandardButton press)
{
    QTimer::singleShot(0, qApp, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspect(*box);
        box->button(press)->click();
    });
}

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
    for (const auto& [press, answer] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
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
        EXPECT_EQ(dialogs.AskYesNo(nullptr, u"Лаб.раб.№1"_s, u"Очистить?"_s), answer);
        EXPECT_EQ(title, u"Лаб.раб.№1"_s);
        EXPECT_EQ(text, u"Очистить?"_s);
        EXPECT_EQ(yes, u"Да"_s);
        EXPECT_EQ(no, u"Нет"_s);
        EXPECT_TRUE(noIsDefault);
    }
}

} // namespace
