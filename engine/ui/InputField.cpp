/*
 * Typing and both text setters end in Set, which cuts the value to the limit, stores it, updates
 * the text component and then, if asked, notifies the listeners set in content before the
 * delegate. A click gives the focus that AppendText and Submit need, and Submit drops it.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

namespace {

// Cuts `s` to at most `limit` UTF-8 characters without splitting one.
std::string Limit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. With limit 2, "aéb"
        // is cut at index 3, after both bytes of the é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (count++ == limit) return s.substr(0, i);
    }
    return s;
}

}  // namespace

void InputField::Set(std::string value, bool notify) {
    value = Limit(value, characterLimit);
    // Compared after the cut, so typing into a field that is already full notifies nobody.
    if (value == text) return;
    text = value;
    if (Text* t = textComponent.get()) t->set_text(text);
    if (!notify) return;
    PersistentCall::InvokeAll(onValueChangedCalls, MessageArg(text));
    onValueChanged.Raise(text);
}

void InputField::AppendText(const std::string& typed) {
    if (!focused_ || !IsInteractable()) return;
    SetText(text + typed);
}

void InputField::Submit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a Submit called from one of them finds no focus and
    // returns.
    focused_ = false;
    PersistentCall::InvokeAll(onEndEditCalls, MessageArg(text));
    onEndEdit.Raise(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) focused_ = true;
}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("text", text);
    v("characterLimit", characterLimit);
    v("textComponent", textComponent);
    v("onValueChanged", onValueChangedCalls);
    v("onEndEdit", onEndEditCalls);
}

}  // namespace engine
