#include "app/Entry.h"

#include <exception>

#include "app/DeviceFactory.h"
#include "app/DeviceTable.h"
#include "app/Dialogs.h"
#include "app/QV_MAIN.h"
#include "bus/I2CForm.h"
#include "drivers/EPROMUnit.h"
#include "drivers/HexConverts.h"
#include "family2/BQ7100Unit.h"
#include "family2/BalanceForms.h"
#include "family2/DRCE7100Unit.h"
#include "family2/DebugFormUnit.h"
#include "family2/DelayForms.h"
#include "family2/DemoFormUnit.h"
#include "family2/Dither7100Unit.h"
#include "family2/GainFormUnit.h"
#include "family2/Loudness7100Unit.h"
#include "family2/SpectrumAnalyzerUnit.h"
#include "family2/SAView.h"
#include "family2/Tone7100Unit.h"
#include "family2/Vol7100Unit.h"
#include "family2/ZOP7116_48k_6ChBlock.h"
#include "family2/ZOPFormPage1.h"
#include "family2/ZOPFormPage2.h"
#include "regmap/ConfigData7100.h"
#include "platform/system/Files.h"

namespace qvn::app {

namespace {

// The global windows, created in this order; the ones not listed here are
// made in their place once their classes exist:
//   1 TQV_MAIN QV_MAIN, 2 TI2CForm I2CForm, 3 TGPIOForm GPIOForm,
//   4 TQVMAINAboutBox QVMAINAboutBox, 5 TACK_ErrorDialogForm ACK_ErrorDialogForm,
//   6 TWaitErrorDialogForm WaitErrorDialogForm, 7 TDataErrorDialogForm DataErrorDialogForm,
//   8 TEPROMForm EPROMForm, 9 TChartForm ChartForm,
//   10 TGainForm GainForm, 11 TVol7100Form Vol7100Form, 12 TBass7100Form Bass7100Form,
//   13 TTreble7100Form Treble7100Form, 14 TSixChBalanceForm SixChBalanceForm,
//   15 TThreeChBalanceForm ThreeChBalanceForm, 16 TSixChDelayForm SixChDelayForm,
//   17 TThreeChDelayForm ThreeChDelayForm, 18 TDemoForm DemoForm,
//   19 TZOPFormPage1 ZOPFormPage1, 20 TZOPFormPage2 ZOPFormPage2, 21 TSA10Form SA10Form,
//   22 TSA_LR_Form SA_LR_Form, 23 TSA_VUForm SA_VUForm,
//   24 TConfigData7100Form ConfigData7100Form, 25 THexConvertForm HexConvertForm,
//   26 TDebugForm DebugForm, 27 TLoudness7100Form Loudness7100Form,
//   28 TDither7100Form Dither7100Form, 29 TBQ4_7100Form BQ4_7100Form,
//   30 TBQ12_7100Form BQ12_7100Form, 31 TDRCE7100Form DRCE7100Form,
//   32 TSpectrumAnalyzerForm SpectrumAnalyzerForm,
//   33 TFileOpenErrorDlgForm FileOpenErrorDlgForm,
//   34 TZOP7116_48k_6ChBlockForm ZOP7116_48k_6ChBlockForm.
// None of them sends anything while it is created.
void CreateGlobalWindows() {
    Application->CreateForm<TQV_MAIN>();
    if (QV_MAIN->StartupExitCode() >= 0) return;
    // The bus master takes the port that the configuration file chose and
    // calibrates its timing as it is created.
    I2CForm = Application->CreateForm<TI2CForm>();
    GPIOForm = Application->CreateForm<TGPIOForm>();
    QVMAINAboutBox = Application->CreateForm<TQVMAINAboutBox>();
    ACK_ErrorDialogForm = Application->CreateForm<TACK_ErrorDialogForm>();
    WaitErrorDialogForm = Application->CreateForm<TWaitErrorDialogForm>();
    DataErrorDialogForm = Application->CreateForm<TDataErrorDialogForm>();
    EPROMForm = Application->CreateForm<TEPROMForm>();
    ChartForm = Application->CreateForm<TChartForm>();
    GainForm = Application->CreateForm<TGainForm>();
    // Made before the demo panel: their start levels skip its absent bars.
    Vol7100Form = Application->CreateForm<TVol7100Form>();
    Bass7100Form = Application->CreateForm<TBass7100Form>();
    Treble7100Form = Application->CreateForm<TTreble7100Form>();
    SixChBalanceForm = Application->CreateForm<TSixChBalanceForm>();
    ThreeChBalanceForm = Application->CreateForm<TThreeChBalanceForm>();
    SixChDelayForm = Application->CreateForm<TSixChDelayForm>();
    ThreeChDelayForm = Application->CreateForm<TThreeChDelayForm>();
    DemoForm = Application->CreateForm<TDemoForm>();
    ZOPFormPage1 = Application->CreateForm<TZOPFormPage1>();
    ZOPFormPage2 = Application->CreateForm<TZOPFormPage2>();
    SA10Form = Application->CreateForm<TSA10Form>();
    SA_LR_Form = Application->CreateForm<TSA_LR_Form>();
    SA_VUForm = Application->CreateForm<TSA_VUForm>();
    ConfigData7100Form = new TConfigData7100Form();
    HexConvertForm = Application->CreateForm<THexConvertForm>();
    DebugForm = Application->CreateForm<TDebugForm>();
    Loudness7100Form = Application->CreateForm<TLoudness7100Form>();
    Dither7100Form = Application->CreateForm<TDither7100Form>();
    BQ4_7100Form = Application->CreateForm<TBQ4_7100Form>();
    BQ12_7100Form = Application->CreateForm<TBQ12_7100Form>();
    DRCE7100Form = Application->CreateForm<TDRCE7100Form>();
    FileOpenErrorDlgForm = Application->CreateForm<TFileOpenErrorDlgForm>();
    ZOP7116_48k_6ChBlockForm = Application->CreateForm<TZOP7116_48k_6ChBlockForm>();
    SpectrumAnalyzerForm = Application->CreateForm<TSpectrumAnalyzerForm>();
}

template <class T>
void DeleteWindow(T*& w) {
    delete w;
    w = nullptr;
}

}  // namespace

void DestroyGlobalWindows() {
    DeleteBlockPages();
    DeleteWindow(SpectrumAnalyzerForm);
    DeleteWindow(ZOP7116_48k_6ChBlockForm);
    DeleteWindow(FileOpenErrorDlgForm);
    DeleteWindow(DRCE7100Form);
    DeleteWindow(BQ12_7100Form);
    DeleteWindow(BQ4_7100Form);
    DeleteWindow(Dither7100Form);
    DeleteWindow(Loudness7100Form);
    DeleteWindow(DebugForm);
    DeleteWindow(HexConvertForm);
    DeleteWindow(ConfigData7100Form);
    DeleteWindow(SA_VUForm);
    DeleteWindow(SA_LR_Form);
    DeleteWindow(SA10Form);
    DeleteWindow(ZOPFormPage2);
    DeleteWindow(ZOPFormPage1);
    DeleteWindow(DemoForm);
    DeleteWindow(ThreeChDelayForm);
    DeleteWindow(SixChDelayForm);
    DeleteWindow(ThreeChBalanceForm);
    DeleteWindow(SixChBalanceForm);
    DeleteWindow(Treble7100Form);
    DeleteWindow(Bass7100Form);
    DeleteWindow(Vol7100Form);
    DeleteWindow(GainForm);
    DeleteWindow(ChartForm);
    DeleteWindow(EPROMForm);
    DeleteWindow(DataErrorDialogForm);
    DeleteWindow(WaitErrorDialogForm);
    DeleteWindow(ACK_ErrorDialogForm);
    DeleteWindow(QVMAINAboutBox);
    DeleteWindow(GPIOForm);
    DeleteWindow(I2CForm);
    if (QV_MAIN) {
        TQV_MAIN* main = QV_MAIN;
        delete main;
    }
    Application->SetMainForm(nullptr);
}

int RunEntry(bool runLoop) {
    InitSeparatorsAndIndexes();
    Application->SetTitle("QVN");
    qvn::sys::RecordStartFolder();
    InitProgramGlobals();
    try {
        CreateGlobalWindows();
        if (QV_MAIN->StartupExitCode() >= 0) {
            const int code = QV_MAIN->StartupExitCode();
            DestroyGlobalWindows();
            return code;
        }
        CreateDevices();
        // Said last, so that nothing of the start-up writes over it.
        QV_MAIN->ShowPortAccessProblem();
        if (!runLoop) return -1;
        Application->Run();
        return 0;
    } catch (const std::exception& e) {
        // The message box below runs the event loop: no spectrum tick may
        // reach the windows deleted with the drivers.
        if (QV_MAIN && QV_MAIN->SATimer) QV_MAIN->SATimer->SetEnabled(false);
        DeleteDevices();
        EQFileList.clear();
        DemoEQFileList.clear();
        DemoEffectsFileList.clear();
        Application->ShowException(e);
        return 1;
    }
}

}  // namespace qvn::app
