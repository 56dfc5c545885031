// The desktop paths: the real modal loop and Qt's message box, driven by a
// timer as a user would answer them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/components/Components.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"

namespace t = qvn::testing;

namespace {

struct Interactive : ::testing::Test {
    void SetUp() override {
        t::ResetSeams();
        qvn::ui::ForceInteractive(true);
    }
    void TearDown() override {
        qvn::ui::ForceInteractive(false);
        t::ResetSeams();
    }
};

// Runs `step` repeatedly from the event loop until it returns true.
void Soon(std::function<bool()> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        if (step()) timer->deleteLater();
    });
    timer->start();
}

TEST_F(Interactive, ModalLoopEndsWhenAButtonSetsTheModalResult) {
    TForm dialog;
    auto* ok = new TButton(&dialog);
    ok->SetModalResult(mrOk);
    int clicks = 0;
    ok->OnClick = [&] { ++clicks; };
    Soon([&] {
        if (!dialog.Visible()) return false;
        t::Click(ok);
        return true;
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dialog.Visible());

    Soon([&] {
        if (!dialog.Visible()) return false;
        t::ClickCloseBox(&dialog);
        return true;
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(Interactive, QtMessageBoxAnswersWithThePressedButton) {
    Soon([] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        EXPECT_EQ(box->text().toStdString(), "Changes have been made");
        EXPECT_EQ(box->windowTitle().toStdString(), "QVN");
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Cancel") b->click();
        return true;
    });
    EXPECT_EQ(Application->MessageBox("Changes have been made", "", MB_OKCANCEL), IDCANCEL);
}

}  // namespace
