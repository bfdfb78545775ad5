#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

// A plain selectable list of entries whose objects go back to the pools when removed.
class ListView : public engine::Behaviour {
public:
    // One entry; subclasses show their selected look in onSelected.
    class ListViewItem : public engine::Behaviour, public engine::IPointerClickHandler {
    public:
        bool selected = false;
        engine::Ref<ListView> owner;

        bool Selected() const { return selected; }
        void SetSelected(bool value) {
            selected = value;
            onSelected(value);
        }
        void OnPointerClick(engine::PointerEventData& e) override;
        virtual void onSelected(bool /*selected*/) {}
    };

    std::function<void(ListViewItem*)> onItemSelected;
    std::vector<engine::Ref<ListViewItem>> items;

    ListViewItem* SelectedItem() const { return selectedItem.get(); }
    void SetSelectedItem(ListViewItem* value);

    void AddItem(ListViewItem* item);
    void RemoveAll();
    void Remove(ListViewItem* item);
    void RemoveAt(int index);

private:
    void ClearItemReturnPool(ListViewItem* item);
    engine::Ref<ListViewItem> selectedItem;
};
