/*
 * Declares the storage panel, whose widgets are bound by node path and whose pages own the slots;
 * disposal releases those, after which a refresh draws no slots until showFirstPage.
 */
#pragma once

#include "items/bag/bag_controls.h"
#include "items/bag/paged_slots.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

struct StoragePanelFields : Fields {
    Field<PagedSlots> pages{this, "pages"};
    Field<Label> txtAmount{this, "pages/txtAmount"};
    Field<Label> labelDesc{this, "labelDesc"};
    Field<ArrangeButton> btnArrage{this, "btnArrage"};
    Field<Button> btnBack{this, "btnBack"};
};
JADE_FIELDS(StoragePanelFields, "StoragePanel");

/// The storage's grid, beside the bag's. A tap on an item takes it out.
class StoragePanel final : public PanelOf<StoragePanelFields> {
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override { fields->pages->release(); }

    void refresh();
    void showAmount();
    void DropItem(uint64_t itemID);
    void UpdateStorageCount(int grid);

    // While it is pending, further changes of the slot count are dropped; the waiting refresh
    // covers them.
    Timer delayUpdateTimer_;
};

}  // namespace jade
