/*
 * Both constructors build the same block page; the per-chip one then adds its offset to the
 * position standing after BuildLayout, so the layout has to run first.
 */
#include "family2/ZOP7116_48k_6ChBlock.h"

TZOP7116_48k_6ChBlockForm* ZOP7116_48k_6ChBlockForm = nullptr;

TZOP7116_48k_6ChBlockForm::TZOP7116_48k_6ChBlockForm() {
    BuildLayout();
    Create();
}

TZOP7116_48k_6ChBlockForm::TZOP7116_48k_6ChBlockForm(std::uint8_t address, int deviceIndex,
                                                     const std::string& caption, int offset, TComponent*)
    : Address(address), DeviceIndex(deviceIndex), Offset(offset) {
    BuildLayout();
    SetCaption(caption);
    SetLeft(Left() + offset);
    SetTop(Top() + offset);
    Create();
}
