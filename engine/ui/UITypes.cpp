/*
 * Enters the UI component types and the string table asset in the engine's registries under the
 * names that content uses.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Has to run before anything looks these types up by name. A new UI component needs its own line
// here, and renaming a string breaks content that still holds the old one.
void RegisterUITypes() {
    auto& r = TypeRegistry::Instance();
    // Registered without a base argument, as it derives straight from Component; the others name
    // their parent class.
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas, Behaviour>("Canvas");
    r.Register<CanvasGroup, Behaviour>("CanvasGroup");
    // Shared bases are registered too, each ahead of the types here that derive from it: Graphic
    // before Image and Text, Selectable before the controls, LayoutGroup before the layouts.
    r.Register<Graphic, Behaviour>("Graphic");
    r.Register<Image, Graphic>("Image");
    r.Register<Text, Graphic>("Text");
    r.Register<Selectable, Behaviour>("Selectable");
    // Message pairs a name with a member function, so that the method can be found by its string.
    r.Register<Button, Selectable>("Button").Message("Press", &Button::Press);
    r.Register<Toggle, Selectable>("Toggle");
    r.Register<ToggleGroup, Behaviour>("ToggleGroup");
    r.Register<Slider, Selectable>("Slider");
    r.Register<InputField, Selectable>("InputField");
    r.Register<ScrollRect, Behaviour>("ScrollRect");
    r.Register<LayoutGroup, Behaviour>("LayoutGroup");
    r.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    r.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<PointerEventTrigger, Behaviour>("PointerEventTrigger");
    r.Register<LocalizedStringBinding, Behaviour>("LocalizedStringBinding")
        .Message("RefreshString", &LocalizedStringBinding::RefreshString);
    // A StringTable is a data asset and not a component on an object, so it goes to a separate
    // registry.
    DataAssetRegistry::Instance().Register<StringTable>("StringTable");
}

}  // namespace engine
