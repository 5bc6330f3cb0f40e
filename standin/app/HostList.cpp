#include "standin/app/HostList.h"

#include "plugin/api/IGallerionScreenObject.h"
#include "plugin/api/IGallerionScreenObjectListController.h"
#include "plugin/api/IGallerionScreenObjectTextReaderListItemController.h"
#include "standin/app/HostText.h"

#include <algorithm>

class HostList::Item final : public IGallerionScreenObject
{
public:
    [[nodiscard]] const HostEntry& GetEntry() const { return m_entry; }
    void SetIndex(int index) { m_index = index; }

    void PullTexts()
    {
        bool flag = false;
        if (m_texts)
            m_entry = {TakeText(m_texts->GetItemName(m_index, &flag)), TakeText(m_texts->GetItemDescription(m_index))};
    }

    // IGallerionScreenObject
    int GetIndex() override { return m_index; }
    void SetController(IGallerionScreenObjectTextReaderListItemController* texts) override { m_texts = texts; }
    bool IsActive() override { return m_active; }
    void SetActive(bool active) override { m_active = active; }
    // Two lines of text leave nothing to scroll or page.
    void HandleCommand(GallerionCommand, GallerionCommandData) override {}

private:
    IGallerionScreenObjectTextReaderListItemController* m_texts = nullptr;
    HostEntry m_entry;
    int m_index = kNoItem;
    bool m_active = false;
};

HostList::HostList(std::function<void()> onDestroy) : m_onDestroy(std::move(onDestroy)) {}

HostList::~HostList() = default;

std::vector<HostEntry> HostList::GetEntries() const
{
    std::vector<HostEntry> entries;
    entries.reserve(m_items.size());
    for (const Item* item : m_items)
        entries.push_back(item->GetEntry());
    return entries;
}

void HostList::Select(int index)
{
    if (index == m_current || !GetItem(index))
        return;

    Report(std::exchange(m_current, index), GallerionCommand::Leave);
    Report(index, GallerionCommand::Enter);
}

bool HostList::Activate(int index)
{
    Select(index);
    return Report(index, GallerionCommand::Activate);
}

void HostList::Destroy()
{
    // Taken out first, since it deletes this object.
    const std::function<void()> onDestroy = std::move(m_onDestroy);
    onDestroy();
}

void HostList::AddItem(IGallerionScreenObject* item)
{
    m_items.push_back(static_cast<Item*>(item));
    m_items.back()->SetIndex(static_cast<int>(m_items.size()) - 1);
}

void HostList::RemoveAllItems(int /*reserved*/)
{
    m_items.clear();
    m_created.clear();
    m_current = kNoItem;
}

IGallerionScreenObject* HostList::CreateItem(const wchar_t* type)
{
    if (std::wstring_view(type) != L"Text Reader")
        return nullptr;
    return m_created.emplace_back(std::make_unique<Item>()).get();
}

IGallerionScreenObject* HostList::GetCommandItem(void* target, GallerionCommand, GallerionCommandData)
{
    const auto item = std::ranges::find(m_items, static_cast<Item*>(target));
    return item == m_items.end() ? nullptr : *item;
}

void HostList::Layout(const RECT* /*rect*/)
{
    PullTexts();
}

bool HostList::SendCommand(GallerionCommand command, const wchar_t* /*text*/)
{
    if (command != GallerionCommand::RefreshTexts)
        return false;

    PullTexts();
    return true;
}

void HostList::UpdateItem(int index)
{
    if (Item* const item = GetItem(index))
        item->PullTexts();
}

HostList::Item* HostList::GetItem(int index) const
{
    return index >= 0 && index < std::ssize(m_items) ? m_items[index] : nullptr;
}

bool HostList::Report(int index, GallerionCommand command)
{
    Item* const item = GetItem(index);
    return (item != nullptr) && (m_controller != nullptr) && m_controller->OnListCommand(item, command, 0);
}

void HostList::PullTexts()
{
    for (Item* item : m_items)
        item->PullTexts();
}
