#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// An editable line of text. A click focuses it; text typed while focused (AppendText, or SetText in
// code) changes it up to characterLimit characters (0: no limit); Submit ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    std::vector<PersistentCall> onValueChangedCalls;
    std::vector<PersistentCall> onEndEditCalls;
    Delegate<const std::string&> onValueChanged;
    Delegate<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    // Typing: only while focused and interactable.
    void AppendText(const std::string& typed);
    void Submit();

    void OnPointerClick(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

private:
    void Set(std::string value, bool notify);
    bool focused_ = false;
};

}  // namespace engine
