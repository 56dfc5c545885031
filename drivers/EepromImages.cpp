// The first-family EEPROM images and the byte writers that every image
// (also the second family's register image) is written with.
//
// Each image comes in two forms: the hex form, one hex line per byte to one
// stream and nothing else (what "temp.txt" gets before programming), and the
// binary form, the raw bytes to one stream and a listing of the same hex
// lines with captions to the other. Both forms run the same layout code, so
// their bytes cannot drift apart.
#include "drivers/EepromImages.h"

#include <cstring>
#include <ostream>
#include <string>

#include "drivers/ZVA7000.h"
#include "drivers/ZVA7001.h"
#include "drivers/ZVA7002.h"
#include "family1/DRC7K1A.h"
#include "family1/DRC7K2A.h"
#include "family1/Format7K1A.h"
#include "family1/Format7K2A.h"
#include "family1/Mix7K1A.h"
#include "family1/Mix7K2A.h"
#include "family1/Tone7K1A.h"
#include "family1/Tone7K2A.h"
#include "family1/Vol7K1A.h"

using namespace qvn::eeprom;

namespace qvn::eeprom {

void WriteCaption(std::ostream& listing, const char* caption, bool lineEnd) {
    if (!listing) return;
    listing << caption;
    if (lineEnd) listing << kLineEnd;
    listing.flush();
}

}  // namespace qvn::eeprom

// ------------------------------------------------------------ byte writers

int TZVA7000::WriteHexLine(std::ostream& hex, std::uint8_t byte) {
    if (!hex) return 0;
    // As a number: streamed as a character, 0x0A would end the line.
    hex << std::hex << static_cast<unsigned>(byte) << kLineEnd;
    hex.flush();
    return hex ? 1 : 0;
}

int TZVA7000::WriteImageByte(std::ostream& binary, std::ostream& listing, std::uint8_t byte) {
    const int listed = WriteHexLine(listing, byte);
    if (!binary) return 0;
    binary.put(static_cast<char>(byte));
    return listed && binary ? 1 : 0;
}

int TZVA7000::WriteHexLines(std::ostream& hex, const std::uint8_t* bytes, int from, int to) {
    if (!hex) return 0;
    int ok = 1;
    for (int i = from; i < to; ++i) ok &= WriteHexLine(hex, bytes[i]);
    return ok;
}

int TZVA7000::WriteImageBytes(std::ostream& binary, std::ostream& listing, const std::uint8_t* bytes,
                              int from, int to) {
    if (!binary && !listing) return 0;
    int ok = 1;
    for (int i = from; i < to; ++i) ok &= WriteImageByte(binary, listing, bytes[i]);
    return ok;
}

int TZVA7000::WriteHexZeros(std::ostream& hex, int count) {
    if (!hex) return 0;
    int ok = 1;
    for (int i = 0; i < count; ++i) ok &= WriteHexLine(hex, 0);
    return ok;
}

int TZVA7000::WriteImageZeros(std::ostream& binary, std::ostream& listing, int count) {
    if (!binary && !listing) return 0;
    int ok = 1;
    for (int i = 0; i < count; ++i) ok &= WriteImageByte(binary, listing, 0);
    return ok;
}

// ------------------------------------------------------------ image forms

namespace {

// Where an image goes: one hex stream, or a binary stream with its listing.
// Captions reach only a listing; the drivers' blocks are asked for in the
// same form, so a sub-device's blocks carry the sub-device's own captions.
class ImageStream {
public:
    explicit ImageStream(std::ostream& hex) : hex_(&hex) {}
    ImageStream(std::ostream& binary, std::ostream& listing) : binary_(&binary), listing_(&listing) {}

    void Caption(const char* text, bool lineEnd = true) {
        if (listing_) WriteCaption(*listing_, text, lineEnd);
    }
    void Caption(const std::string& text) { Caption(text.c_str()); }
    void Byte(std::uint8_t b) {
        if (binary_)
            TZVA7000::WriteImageByte(*binary_, *listing_, b);
        else
            TZVA7000::WriteHexLine(*hex_, b);
    }
    void Bytes(const std::uint8_t* bytes, int count) {
        if (binary_)
            TZVA7000::WriteImageBytes(*binary_, *listing_, bytes, 0, count);
        else
            TZVA7000::WriteHexLines(*hex_, bytes, 0, count);
    }
    void Zeros(int count) {
        if (binary_)
            TZVA7000::WriteImageZeros(*binary_, *listing_, count);
        else
            TZVA7000::WriteHexZeros(*hex_, count);
    }
    void FormData(TZVA7000& driver) {
        if (binary_)
            driver.WriteFormDataBinary(*binary_, *listing_);
        else
            driver.WriteFormDataHex(*hex_);
    }
    void LeftBiquads(TZVA7000& driver, int bank) {
        if (binary_)
            driver.WriteLeftBiquadsBinary(*binary_, *listing_, bank);
        else
            driver.WriteLeftBiquadsHex(*hex_, bank);
    }
    void RightBiquads(TZVA7000& driver, int bank) {
        if (binary_)
            driver.WriteRightBiquadsBinary(*binary_, *listing_, bank);
        else
            driver.WriteRightBiquadsHex(*hex_, bank);
    }

private:
    std::ostream* hex_ = nullptr;
    std::ostream* binary_ = nullptr;
    std::ostream* listing_ = nullptr;
};

// ------------------------------------------------------------ blocks

// A biquad the chip passes through unchanged: b0 = 1.0, the rest zero.
constexpr std::uint8_t kAllPassBiquad[kBiquadBytes] = {0x10};

// The biquads of one channel of a bank: the coefficient bytes (1..15 of an
// entry) of every valid biquad, the all-pass biquad for the others.
template <int N>
void BiquadBlock(ImageStream& out, const std::uint8_t (&biquads)[N][256], const std::uint8_t (&valid)[N]) {
    for (int i = 0; i < N; ++i) {
        out.Caption("BiQuad " + std::to_string(i));
        out.Bytes(valid[i] == 1 ? &biquads[i][1] : kAllPassBiquad, kBiquadBytes);
    }
}

// The model-1 chip has six biquads; its block keeps the seven-biquad size.
void BiquadBlock7001(ImageStream& out, const std::uint8_t (&biquads)[6][256], const std::uint8_t (&valid)[6]) {
    BiquadBlock<6>(out, biquads, valid);
    out.Caption("No BiQuad 6 in ZVA7001, add AllPass Dummy");
    out.Bytes(kAllPassBiquad, kBiquadBytes);
}

// Fixed bass and treble tables; the boot loader expects them in every image.
void ToneTables(ImageStream& out) {
    static constexpr std::uint8_t kBassBreaks[6] = {0x50, 0x62, 0x72, 0x7E, 0x84, 0x8C};
    static constexpr std::uint8_t kTrebleBreaks[6] = {0x62, 0x72, 0x78, 0x7E, 0x86, 0x8E};
    out.Caption("odb/Bass data ");
    out.Byte(0x72);
    out.Caption("odb/Treble data ");
    out.Byte(0x72);
    out.Caption("Bass Break data ");
    out.Bytes(kBassBreaks, 6);
    out.Caption("Treble Break data ");
    out.Bytes(kTrebleBreaks, 6);
    out.Caption("Bass delta data ");
    out.Zeros(105);
    out.Caption("Treble delta data ");
    out.Zeros(105);
    out.Caption("Bass Setup data ");
    out.Zeros(6);
    out.Caption("Treble Setup data ");
    out.Zeros(6);
}

// Copies a window's record of what it last sent; a window that does not
// exist has never sent, so its part stays zero.
template <class Form, std::size_t N>
void CopyFrom(const Form* form, std::uint8_t (Form::*field)[N], std::uint8_t* into) {
    if (form) std::memcpy(into, form->*field, N);
}

struct FormData7002 {
    std::uint8_t mcr = 0;
    std::uint8_t mixerLeft[9] = {};
    std::uint8_t mixerRight[9] = {};
    std::uint8_t drc[6] = {};
    std::uint8_t bass = 0;
    std::uint8_t treble = 0;
    std::uint8_t volume[6] = {};
};

FormData7002 CollectFormData(const TZVA7002& d) {
    FormData7002 f;
    if (d.FormatForm) f.mcr = d.FormatForm->Mcr1;
    CopyFrom(d.MixerForm, &TMixerForm7K2A::MixerLeftGain, f.mixerLeft);
    CopyFrom(d.MixerForm, &TMixerForm7K2A::MixerRightGain, f.mixerRight);
    CopyFrom(d.DRCForm, &TDRCForm7K2A::RegisterCopy, f.drc);
    if (d.ToneForm) {
        f.bass = d.ToneForm->LastBassCode;
        f.treble = d.ToneForm->LastTrebleCode;
    }
    CopyFrom(d.VolumeForm, &TVolumeForm7K1A::VolumeData, f.volume);
    return f;
}

struct FormData7001 {
    std::uint8_t mcr = 0;
    std::uint8_t mixerCh1[3] = {};
    std::uint8_t mixerCh2[3] = {};
    std::uint8_t drc[2] = {};
    std::uint8_t bass = 0;
    std::uint8_t treble = 0;
    std::uint8_t volume[6] = {};
};

FormData7001 CollectFormData(const TZVA7001& d) {
    FormData7001 f;
    if (d.FormatForm) f.mcr = d.FormatForm->Mcr;
    CopyFrom(d.MixerForm, &TMixerForm7K1A::MixerLeftGain, f.mixerCh1);
    CopyFrom(d.MixerForm, &TMixerForm7K1A::MixerRightGain, f.mixerCh2);
    CopyFrom(d.DRCForm, &TDRCForm7K1A::RegisterCopy, f.drc);
    if (d.ToneForm) {
        f.bass = d.ToneForm->LastBassCode;
        f.treble = d.ToneForm->LastTrebleCode;
    }
    CopyFrom(d.VolumeForm, &TVolumeForm7K1A::VolumeData, f.volume);
    return f;
}

// Both models list their form data under the same captions.
template <class F>
void FormDataBlock(ImageStream& out, const F& f) {
    out.Caption("MCR");
    out.Byte(f.mcr);
    out.Caption("Mixer Left Gain");
    if constexpr (requires { f.mixerLeft; }) {
        out.Bytes(f.mixerLeft, sizeof f.mixerLeft);
        out.Caption("Mixer Right Gain");
        out.Bytes(f.mixerRight, sizeof f.mixerRight);
    } else {
        out.Bytes(f.mixerCh1, sizeof f.mixerCh1);
        out.Caption("Mixer Right Gain");
        out.Bytes(f.mixerCh2, sizeof f.mixerCh2);
    }
    out.Caption("DRC Data");
    out.Bytes(f.drc, sizeof f.drc);
    out.Caption("Bass Data ");
    out.Byte(f.bass);
    out.Caption("Treble Data");
    out.Byte(f.treble);
    out.Caption("Volume Data ");
    out.Bytes(f.volume, sizeof f.volume);
}

// ------------------------------------------------------------ layouts

// Signature, ID byte, form data and the filler up to the first biquads (49).
void ImageHead(ImageStream& out, TZVA7002& d, std::uint8_t id) {
    out.Caption("signature");
    out.Byte(kSignature);
    out.Caption("ID Byte");
    out.Byte(id);
    out.FormData(d);
    out.Caption("add 14 dummy Bytes");
    out.Zeros(14);
}

std::string SetCaption(const char* prefix, int bank) { return prefix + std::to_string(bank); }

void ImageOneBank(ImageStream& out, TZVA7002& d) {
    ImageHead(out, d, kIdOneBank);
    out.Caption("Left Channel Biquad ");
    out.LeftBiquads(d, d.CurrentBank);
    ToneTables(out);
    out.Caption("Right Channel Biquad values ");
    out.RightBiquads(d, d.CurrentBank);
    out.Byte(0x00);
}

void ImageFiveBanks(ImageStream& out, TZVA7002& d) {
    ImageHead(out, d, kIdFiveBanks);
    out.Caption("Left Channel Biquad Set 0");
    out.LeftBiquads(d, 0);
    ToneTables(out);
    out.Caption("122 Bytes of Dummy Data");
    out.Zeros(122);
    for (int bank = 1; bank <= 4; ++bank) {
        out.Caption(SetCaption("Left Channel Biquad Set ", bank));
        out.LeftBiquads(d, bank);
    }
    for (int bank = 0; bank <= 4; ++bank) {
        out.Caption(SetCaption("Right Channel Biquad Set ", bank));
        out.RightBiquads(d, bank);
    }
}

void ImageOneBankSubDevice(ImageStream& out, TZVA7002& d, TZVA7001& sub) {
    ImageHead(out, d, kIdOneBankSubDevice);
    out.Caption("Left Channel Biquad ");
    out.LeftBiquads(d, d.CurrentBank);
    ToneTables(out);
    out.Caption("left Channel Biquad values for SubDevice");
    out.LeftBiquads(sub, sub.GetBank());
    out.Caption("Form data for SubDevice");
    out.FormData(sub);
}

// Holds no right biquads of the main chip.
void ImageFiveBanksSubDevice(ImageStream& out, TZVA7002& d, TZVA7001& sub) {
    ImageHead(out, d, kIdFiveBanksSubDevice);
    out.Caption("Left Channel Biquad Set 0");
    out.LeftBiquads(d, 0);
    ToneTables(out);
    out.LeftBiquads(sub, 0);
    out.FormData(sub);
    for (int bank = 1; bank <= 4; ++bank) {
        out.Caption(SetCaption("Left Channel Biquad Set ", bank));
        out.LeftBiquads(d, bank);
    }
    out.Caption("ZVA7001 Right Channel Biquads", false);
    for (int bank = 0; bank <= 4; ++bank) {
        out.Caption(SetCaption("SubDevice Right Channel Biquad Set ", bank));
        out.RightBiquads(sub, bank);
    }
    for (int bank = 1; bank <= 4; ++bank) {
        out.Caption(SetCaption("SubDevice Left Channel Biquad Set ", bank));
        out.LeftBiquads(sub, bank);
    }
}

// The sub-device layouts have room for exactly a model-1 chip's blocks; with
// no sub-device, or another kind of driver, an image would come out of shape,
// so none is written.
TZVA7001* ModelOneSubDevice(TZVA7000* subDevice) { return dynamic_cast<TZVA7001*>(subDevice); }

}  // namespace

// ------------------------------------------------------------ TZVA7002

void TZVA7002::WriteHexImage512(std::ostream& hex) {
    ImageStream out(hex);
    ImageOneBank(out, *this);
}

void TZVA7002::WriteHexImage2048(std::ostream& hex) {
    ImageStream out(hex);
    ImageFiveBanks(out, *this);
}

void TZVA7002::WriteHexImage512SubDevice(std::ostream& hex, TZVA7000* subDevice) {
    TZVA7001* sub = ModelOneSubDevice(subDevice);
    if (!sub) return;
    ImageStream out(hex);
    ImageOneBankSubDevice(out, *this, *sub);
}

void TZVA7002::WriteHexImage2048SubDevice(std::ostream& hex, TZVA7000* subDevice) {
    TZVA7001* sub = ModelOneSubDevice(subDevice);
    if (!sub) return;
    ImageStream out(hex);
    ImageFiveBanksSubDevice(out, *this, *sub);
}

void TZVA7002::WriteBinaryImage512(std::ostream& binary, std::ostream& listing) {
    ImageStream out(binary, listing);
    ImageOneBank(out, *this);
}

void TZVA7002::WriteBinaryImage512SubDevice(std::ostream& binary, std::ostream& listing,
                                            TZVA7000* subDevice) {
    TZVA7001* sub = ModelOneSubDevice(subDevice);
    if (!sub) return;
    ImageStream out(binary, listing);
    ImageOneBankSubDevice(out, *this, *sub);
}

void TZVA7002::WriteBinaryImage2048(std::ostream& binary, std::ostream& listing) {
    ImageStream out(binary, listing);
    ImageFiveBanks(out, *this);
}

void TZVA7002::WriteBinaryImage2048SubDevice(std::ostream& binary, std::ostream& listing,
                                             TZVA7000* subDevice) {
    TZVA7001* sub = ModelOneSubDevice(subDevice);
    if (!sub) return;
    ImageStream out(binary, listing);
    ImageFiveBanksSubDevice(out, *this, *sub);
}

void TZVA7002::WriteFormDataBinary(std::ostream& binary, std::ostream& listing) {
    ImageStream out(binary, listing);
    FormDataBlock(out, CollectFormData(*this));
}

void TZVA7002::WriteFormDataHex(std::ostream& hex) {
    ImageStream out(hex);
    FormDataBlock(out, CollectFormData(*this));
}

void TZVA7002::WriteLeftBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) {
    ImageStream out(binary, listing);
    BiquadBlock<7>(out, Bank[bank].LeftBiquad, Bank[bank].LeftValid);
}

void TZVA7002::WriteRightBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) {
    ImageStream out(binary, listing);
    BiquadBlock<7>(out, Bank[bank].RightBiquad, Bank[bank].RightValid);
}

void TZVA7002::WriteLeftBiquadsHex(std::ostream& hex, int bank) {
    ImageStream out(hex);
    BiquadBlock<7>(out, Bank[bank].LeftBiquad, Bank[bank].LeftValid);
}

void TZVA7002::WriteRightBiquadsHex(std::ostream& hex, int bank) {
    ImageStream out(hex);
    BiquadBlock<7>(out, Bank[bank].RightBiquad, Bank[bank].RightValid);
}

// ------------------------------------------------------------ TZVA7001

void TZVA7001::WriteFormDataBinary(std::ostream& binary, std::ostream& listing) {
    ImageStream out(binary, listing);
    FormDataBlock(out, CollectFormData(*this));
}

void TZVA7001::WriteFormDataHex(std::ostream& hex) {
    ImageStream out(hex);
    FormDataBlock(out, CollectFormData(*this));
}

void TZVA7001::WriteLeftBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) {
    ImageStream out(binary, listing);
    BiquadBlock7001(out, Bank[bank].LeftBiquad, Bank[bank].LeftValid);
}

void TZVA7001::WriteRightBiquadsBinary(std::ostream& binary, std::ostream& listing, int bank) {
    ImageStream out(binary, listing);
    BiquadBlock7001(out, Bank[bank].RightBiquad, Bank[bank].RightValid);
}

void TZVA7001::WriteLeftBiquadsHex(std::ostream& hex, int bank) {
    ImageStream out(hex);
    BiquadBlock7001(out, Bank[bank].LeftBiquad, Bank[bank].LeftValid);
}

void TZVA7001::WriteRightBiquadsHex(std::ostream& hex, int bank) {
    ImageStream out(hex);
    BiquadBlock7001(out, Bank[bank].RightBiquad, Bank[bank].RightValid);
}
