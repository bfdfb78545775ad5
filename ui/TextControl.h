#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Sets the text of its object: the plain text, or the text renderer's text, when there is one.
class TextControl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    // No 3D text renderer exists here: only content sets it.
    engine::Ref<engine::Text> textPro;

    void Awake() override {
        if (!text) text = GetComponent<engine::Text>();
    }
    void ShowContent(const std::string& msg) {
        if (engine::Text* t = text.get()) t->set_text(msg);
    }
    void ShowContentInPro(const std::string& msg) {
        if (engine::Text* t = textPro.get()) t->set_text(msg);
    }
    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("text", text);
        v("textPro", textPro);
    }
};
