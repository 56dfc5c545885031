// The desktop paths: the real modal loop and Qt's message box, driven by a
// timer as a user would answer them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <filesystem>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/components/Components.h"
#include "platform/components/Internal.h"
#include "platform/components/Testing.h"
#include "support/ScratchDir.h"

namespace t = qvn::testing;

namespace {

// Answers real modal windows from inside their own event loops. ShowModal, MessageBox and Execute
// return only when their window closes, so each test first queues a step with Soon; the step polls
// until the window is up, then answers it. The fixture forces interactive mode after resetting the
// seams and lifts it before the final reset.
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
        // deleteLater, because the timer is still emitting the signal that runs this lambda. A
        // step that keeps returning false is tried again every 5 ms.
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

    // The same form runs a second time, so the mrOk of the first run must not survive: the close
    // box gives mrCancel.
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
        // Null until the box is the active modal widget, so early ticks only wait.
        if (!box) return false;
        EXPECT_EQ(box->text().toStdString(), "Changes have been made");
        EXPECT_EQ(box->windowTitle().toStdString(), "QVN");
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Cancel") b->click();
        return true;
    });
    EXPECT_EQ(Application->MessageBox("Changes have been made", "", MB_OKCANCEL), IDCANCEL);
}

TEST_F(Interactive, QtsOwnFileDialogChoiceBecomesFileNameAndCurrentFolder) {
    qvn::test::ScratchDir scratch;
    std::filesystem::create_directories(scratch.Path() / "sub");
    scratch.Write("sub/default.demo", "x");
    std::string folder = (scratch.Path() / "sub").string();
    TOpenDialog dlg;
    dlg.SetInitialDir(folder);
    dlg.SetFilter("Demo files|*.demo|All files|*.*");
    Soon([&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return false;
        EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog));
        // The second of the two filters, which FilterIndex counts from one and so reports as 2.
        fd->selectNameFilter("All files (*.*)");
        fd->selectFile(QString::fromStdString(folder + "/default.demo"));
        // QFileDialog makes accept protected while QDialog has it public; being virtual, the call
        // still reaches the file dialog's own version.
        static_cast<QDialog*>(fd)->accept();  // as the Open button does
        return true;
    });
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(std::filesystem::path(dlg.FileName()), scratch.Path() / "sub" / "default.demo");
    EXPECT_EQ(std::filesystem::current_path(), scratch.Path() / "sub");
    EXPECT_EQ(dlg.FilterIndex(), 2);

    Soon([&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return false;
        fd->reject();
        return true;
    });
    EXPECT_FALSE(dlg.Execute());
}

}  // namespace
