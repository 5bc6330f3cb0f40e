#pragma once

#include "plugin/api/IGallerionScreenObjectList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The texts of one item, as the list last pulled them from the plug-in.
struct HostEntry
{
    std::wstring name;
    std::wstring description;

    bool operator==(const HostEntry&) const = default;
};

// The host's screen-object list, without the screen: it owns its items, pulls their texts and sends their commands.
// The plug-in owns it and ends it with Destroy.
class HostList final : public IGallerionScreenObjectList
{
public:
    // `onDestroy` runs when the plug-in ends the list, and is to delete it.
    explicit HostList(std::function<void()> onDestroy);
    ~HostList();

    [[nodiscard]] std::vector<HostEntry> GetEntries() const;

    // Leaves the current item and enters this one.
    void Select(int index);
    // Selects the item and runs it. False when there is no such item or the plug-in does not handle it.
    bool Activate(int index);

    // IGallerionScreenObjectList
    void Destroy() override;
    void SetController(IGallerionScreenObjectListController* controller) override { m_controller = controller; }
    void AddItem(IGallerionScreenObject* item) override;
    void RemoveAllItems(int reserved) override;
    IGallerionScreenObject* CreateItem(const wchar_t* type) override;
    int GetCurrentIndex() override { return m_current; }
    IGallerionScreenObject* GetCommandItem(void* target, GallerionCommand command, GallerionCommandData extra) override;
    void ResetList() override { m_current = kNoItem; }
    void Layout(const RECT* rect) override;
    bool SendCommand(GallerionCommand command, const wchar_t* text) override;
    void UpdateItem(int index) override;

    // This host has one look for every list.
    void SetListType(const wchar_t*) override {}
    void SetListMetrics(GallerionListMetrics) override {}
    void SetListOptionA(bool) override {}
    void SetListOptionB(bool) override {}
    void SetListOptionC(bool) override {}
    void SetListOptionD(bool) override {}

private:
    class Item;

    static constexpr int kNoItem = -1;

    [[nodiscard]] Item* GetItem(int index) const;
    bool Report(int index, GallerionCommand command);
    void PullTexts();

    std::function<void()> m_onDestroy;
    IGallerionScreenObjectListController* m_controller = nullptr;
    std::vector<std::unique_ptr<Item>> m_created;
    std::vector<Item*> m_items; // Those of them that were added.
    int m_current = kNoItem;
};
