#pragma once

#include "core/Win32.h"
#include "plugin/api/IGallerionScreenObject.h"
#include "plugin/api/IGallerionScreenObjectList.h"

class IGallerionScreenObjectListController;
class IGallerionScreenObjectTextReaderListItemController;
class SampleHost;

// One item of the sample host's list: the texts that it last pulled from its controller, and whether it is active.
class SampleItem final : public IGallerionScreenObject
{
public:
    // Longer texts are cut off.
    static constexpr int kTextCapacity = 160;

    void SetIndex(int index) { m_index = index; }
    const wchar_t* GetName() const { return m_name; }
    const wchar_t* GetDescription() const { return m_description; }

    void PullTexts();
    // Writes what the controller's other operations answer for this item.
    void PrintExtras() const;

    // IGallerionScreenObject
    int GetIndex() override { return m_index; }
    void SetController(IGallerionScreenObjectTextReaderListItemController* texts) override { m_texts = texts; }
    bool IsActive() override { return m_active; }
    void SetActive(bool active) override;
    void HandleCommand(GallerionCommand command, GallerionCommandData extra) override;

private:
    // Takes the text and frees it.
    static void Keep(BSTR text, wchar_t (&into)[kTextCapacity]);

    IGallerionScreenObjectTextReaderListItemController* m_texts = nullptr;
    wchar_t m_name[kTextCapacity] = {};
    wchar_t m_description[kTextCapacity] = {};
    int m_index = -1;
    bool m_active = false;
};

// The sample host's screen-object list. It writes down every call that the plug-in makes to it, owns its items,
// pulls their texts whenever the plug-in lays the list out or asks for a refresh, and sends their commands.
class SampleList final : public IGallerionScreenObjectList
{
public:
    static constexpr int kNoItem = -1;
    // The list refuses further items.
    static constexpr int kCapacity = 32;

    explicit SampleList(SampleHost& host) : m_host(host) {}
    SampleList(const SampleList&) = delete;
    SampleList& operator=(const SampleList&) = delete;
    ~SampleList();

    int GetItemCount() const { return m_itemCount; }
    const SampleItem* GetItem(int index) const;

    // Leaves the current item, enters this one and runs it. False when there is no such item or the plug-in does not
    // handle the command.
    bool Activate(int index);
    void PrintEntries() const;

    // IGallerionScreenObjectList
    void Destroy() override;
    void SetController(IGallerionScreenObjectListController* controller) override;
    void AddItem(IGallerionScreenObject* item) override;
    void RemoveAllItems(int reserved) override;
    IGallerionScreenObject* CreateItem(const wchar_t* type) override;
    int GetCurrentIndex() override;
    IGallerionScreenObject* GetCommandItem(void* target, GallerionCommand command, GallerionCommandData extra) override;
    void ResetList() override;
    void SetListType(const wchar_t* type) override;
    void SetListMetrics(GallerionListMetrics metrics) override;
    void SetListOptionA(bool on) override;
    void SetListOptionB(bool on) override;
    void SetListOptionC(bool on) override;
    void Layout(const RECT* rect) override;
    bool SendCommand(GallerionCommand command, const wchar_t* text) override;
    void UpdateItem(int index) override;
    void SetListOptionD(bool on) override;

private:
    SampleItem* FindItem(int index) const;
    bool Report(int index, GallerionCommand command);
    void PullTexts();

    SampleHost& m_host;
    IGallerionScreenObjectListController* m_controller = nullptr;
    SampleItem* m_created[kCapacity] = {};
    int m_createdCount = 0;
    SampleItem* m_items[kCapacity] = {}; // Those of them that were added.
    int m_itemCount = 0;
    int m_current = kNoItem;
};
