// The plug-in's side of the host protocol, call by call.

#include "plugin/CGallerionLightsPlugin.h"

#include "plugin/LightingSettings.h"
#include "plugin/api/IGallerionButtonConfiguration.h"
#include "plugin/api/IGallerionHost.h"
#include "plugin/api/IGallerionScreenObject.h"
#include "standin/app/HostText.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

using testing::_;
using testing::AllOf;
using testing::Field;
using testing::InSequence;
using testing::IsNull;
using testing::NiceMock;
using testing::Pointee;
using testing::Return;
using testing::StrEq;

namespace
{
// Keeps a real active flag, so that Enter and Leave have an effect which later commands can see.
class MockItem : public IGallerionScreenObject
{
public:
    MOCK_METHOD(int, GetIndex, (), (override));
    MOCK_METHOD(void, SetController, (IGallerionScreenObjectTextReaderListItemController*), (override));
    MOCK_METHOD(void, HandleCommand, (GallerionCommand, GallerionCommandData), (override));
    bool IsActive() override { return m_active; }
    void SetActive(bool active) override { m_active = active; }

private:
    bool m_active = false;
};

class MockList : public IGallerionScreenObjectList
{
public:
    MOCK_METHOD(void, Destroy, (), (override));
    MOCK_METHOD(void, SetController, (IGallerionScreenObjectListController*), (override));
    MOCK_METHOD(void, AddItem, (IGallerionScreenObject*), (override));
    MOCK_METHOD(void, RemoveAllItems, (int), (override));
    MOCK_METHOD(IGallerionScreenObject*, CreateItem, (const wchar_t*), (override));
    MOCK_METHOD(int, GetCurrentIndex, (), (override));
    MOCK_METHOD(void, ResetList, (), (override));
    MOCK_METHOD(void, SetListType, (const wchar_t*), (override));
    MOCK_METHOD(void, SetListMetrics, (GallerionListMetrics), (override));
    MOCK_METHOD(void, SetListOptionA, (bool), (override));
    MOCK_METHOD(void, SetListOptionB, (bool), (override));
    MOCK_METHOD(void, SetListOptionC, (bool), (override));
    MOCK_METHOD(void, SetListOptionD, (bool), (override));
    MOCK_METHOD(void, Layout, (const RECT*), (override));
    MOCK_METHOD(bool, SendCommand, (GallerionCommand, const wchar_t*), (override));
    MOCK_METHOD(void, UpdateItem, (int), (override));

    // The target travels as an untyped pointer, so it must have been a MockItem pointer when it
    // was passed in. Send casts to just that type first.
    IGallerionScreenObject* GetCommandItem(void* target, GallerionCommand, GallerionCommandData) override
    {
        return static_cast<MockItem*>(target);
    }
};

class MockButtons : public IGallerionButtonConfiguration
{
public:
    MOCK_METHOD(void, Reset, (), (override));
};

// Plays the host itself and hands the plug-in the same mock list each time it asks for one.
class LightsPluginTest : public testing::Test, public IGallerionHost
{
protected:
    // Runs after all members exist, so the plug-in is already built when the server is chosen.
    LightsPluginTest() { SetLastSelectedServer(m_home.GetUrl().c_str()); }

    IGallerionScreenObjectList* CreateScreenObjectList(int) override
    {
        // The list's address never changes, so this count is how a test tells a new list from a
        // refilled one.
        ++m_listsCreated;
        return &m_list;
    }

    // Gives the list a place and lets the plug-in act on it. Until this has run there is no list,
    // which several tests use.
    void Show()
    {
        m_plugin.SetProperty(L"Draw Rectangle", L"0,0,800,600");
        m_plugin.Update();
    }

    // The 42 is arbitrary data that HandleCommand must receive unchanged.
    bool Send(GallerionCommand command) { return m_plugin.OnListCommand(static_cast<MockItem*>(&m_item), command, 42); }
    std::wstring Get(const wchar_t* name, const wchar_t* value = L"")
    {
        return TakeText(m_plugin.GetProperty(name, value));
    }

    // The list built from this home has three entries, so valid indexes are 0 to 2.
    RecordedHome m_home{{{"1", "Lamp"}}, {{"Read", {}}}};
    NiceMock<MockList> m_list;
    NiceMock<MockItem> m_item;
    int m_listsCreated = 0;
    // Declared last, so it is destroyed first: its destructor still calls Destroy on the list.
    CGallerionLightsPlugin m_plugin{this};
};
} // namespace

TEST_F(LightsPluginTest, AnswersItsPropertiesWhateverTheirCase)
{
    EXPECT_EQ(Get(L"name"), L"Lighting");
    // Joins three one-digit answers: "0", "1" and "1".
    EXPECT_EQ(Get(L"Supports Widget") + Get(L"HIDE BUTTONS") + Get(L"Hide PIP"), L"011");
    // An unknown name gives null rather than an empty text, so the caller can tell the two apart.
    // SetProperty reports the same with false, whereas a known name is accepted even with a null
    // value.
    EXPECT_EQ(m_plugin.GetProperty(L"Colour", L""), nullptr);
    EXPECT_EQ(m_plugin.GetProperty(nullptr, nullptr), nullptr);
    EXPECT_TRUE(m_plugin.SetProperty(L"location", nullptr));
    EXPECT_FALSE(m_plugin.SetProperty(L"Colour", L"red"));

    // The list's address is passed as text of 16 hex digits, all zero while there is no list.
    EXPECT_EQ(Get(L"Main Screen Object List"), L"0000000000000000");
    Show();
    EXPECT_EQ(Get(L"Main Screen Object List"), ZoString::FromPointer(&m_list).c_str());
}

TEST_F(LightsPluginTest, CallsTheButtonConfigurationOnlyWhenThereIsOne)
{
    MockButtons buttons;
    // Two of the five values below carry an address, with and without "0x". Empty, zero and null
    // lead to no call, yet the answer is "1" every time.
    EXPECT_CALL(buttons, Reset()).Times(2);
    const ZoString address = ZoString::FromPointer(&buttons);
    const ZoString prefixed = ZoString(L"0x") + address;

    // The cast gives null the type of the other values; a bare nullptr would keep the type of the
    // braced list from being deduced.
    for (const wchar_t* value : {address.c_str(), prefixed.c_str(), L"", L"0x0", static_cast<const wchar_t*>(nullptr)})
        EXPECT_EQ(Get(L"Button Configuration", value), L"1");
}

TEST_F(LightsPluginTest, ConfiguresAndFillsTheListInTheHostsOrder)
{
    // Puts all the expectations in this test into one sequence, across the list and the item.
    const InSequence order;
    EXPECT_CALL(m_list, SetController(&m_plugin));
    EXPECT_CALL(m_list, SetListType(StrEq(L"Flexible Height List")));
    EXPECT_CALL(m_list, ResetList());
    EXPECT_CALL(m_list, SetListOptionA(true));
    EXPECT_CALL(m_list, SetListOptionB(true));
    EXPECT_CALL(m_list, SetListMetrics(testing::FieldsAre(0, 6)));
    EXPECT_CALL(m_list, SetListOptionC(true));
    EXPECT_CALL(m_list, SetListOptionD(true));
    EXPECT_CALL(m_list, RemoveAllItems(0));
    // The first two creations fail, and the plug-in has to carry on: just the third result gets a
    // controller and is added. The wildcard below cannot match early, because the sequence holds
    // it back until these two calls are done.
    EXPECT_CALL(m_list, CreateItem(StrEq(L"Text Reader"))).Times(2).WillRepeatedly(Return(nullptr));
    EXPECT_CALL(m_list, CreateItem(_)).WillOnce(Return(&m_item));
    EXPECT_CALL(m_item, SetController(&m_plugin));
    EXPECT_CALL(m_list, AddItem(&m_item));
    EXPECT_CALL(m_list, Layout(IsNull()));
    EXPECT_CALL(m_list, Layout(Pointee(AllOf(Field(&RECT::right, 800), Field(&RECT::bottom, 600)))));
    // Met after the test body, when the plug-in is destroyed; the list outlives it and checks its
    // expectations then.
    EXPECT_CALL(m_list, Destroy());

    Show();
}

TEST_F(LightsPluginTest, RebuildsOnlyAfterAChangeAndEndsTheListWhenItHasNoPlace)
{
    int fills = 0;
    int ends = 0;
    ON_CALL(m_list, RemoveAllItems).WillByDefault([&] { ++fills; });
    ON_CALL(m_list, Destroy).WillByDefault([&] { ++ends; });

    // The numbers are running totals after each step. Repeating a value changes nothing, and a new
    // mode refills the existing list. "Source:" without a value is ignored, but "source: x" ends
    // the list and creates another. A rectangle of three numbers is no place, so the list ends and
    // none follows.
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
        std::tuple<int, int, int> createdFilledEnded;
    } steps[] = {
        {L"Draw Rectangle", L"0,0,800,600", {1, 1, 0}},
        {L"Draw Rectangle", L"0,0,800,600", {1, 1, 0}},
        {L"Visible Mode", L"2", {1, 2, 0}},
        {L"Visible Mode", L"2", {1, 2, 0}},
        {L"Plugin Command", L"Source:", {1, 2, 0}},
        {L"Plugin Command", L"source: x", {2, 3, 1}},
        {L"Draw Rectangle", L"0,0,800", {2, 3, 2}},
    };
    for (const auto& [name, value, expected] : steps)
    {
        m_plugin.SetProperty(name, value);
        m_plugin.Update();
        // Update has run after every step, so a total that stays the same means that Update found
        // nothing to do.
        EXPECT_EQ(std::tuple(m_listsCreated, fills, ends), expected) << name << ' ' << value;
    }
}

TEST_F(LightsPluginTest, HandsOnlyAnActiveItemItsOwnCommands)
{
    // The host's commands that the plug-in has no name for: those that an active item handles itself, and others
    // around and between them that nobody handles.
    constexpr GallerionCommand kItemCommands[] = {
        GallerionCommand{3},  GallerionCommand{4},  GallerionCommand{6},  GallerionCommand{7},
        GallerionCommand{10}, GallerionCommand{11}, GallerionCommand{12},
    };
    constexpr GallerionCommand kOtherCommands[] = {
        GallerionCommand{-1}, GallerionCommand{0},  GallerionCommand{8},
        GallerionCommand{9},  GallerionCommand{13}, GallerionCommand{35},
    };

    EXPECT_FALSE(Send(GallerionCommand::Activate)) << "there is no list yet";
    Show();
    // A null target is refused even though the list now exists.
    EXPECT_FALSE(m_plugin.OnListCommand(nullptr, GallerionCommand::Activate, 0));
    EXPECT_FALSE(Send(GallerionCommand::Leave)) << "the item is not active";
    EXPECT_FALSE(Send(kItemCommands[1])) << "the item is not active";

    // Entering makes the item active, which the commands below need. Entering twice is refused, so
    // true means that something changed.
    EXPECT_TRUE(Send(GallerionCommand::Enter));
    EXPECT_FALSE(Send(GallerionCommand::Enter)) << "the item is active already";
    // Set before the loops and exact, so it also fails if one of the other commands reaches the
    // item.
    EXPECT_CALL(m_item, HandleCommand(_, 42)).Times(std::ssize(kItemCommands));
    for (const GallerionCommand command : kItemCommands)
        EXPECT_TRUE(Send(command)) << static_cast<int>(command);
    for (const GallerionCommand command : kOtherCommands)
        EXPECT_FALSE(Send(command)) << static_cast<int>(command);

    EXPECT_TRUE(Send(GallerionCommand::Leave));
    EXPECT_FALSE(m_item.IsActive());
}

TEST_F(LightsPluginTest, AnIndexOutsideTheEntriesHasNoTextsAndSwitchesNothing)
{
    Show();
    // Drops what building the list has asked of the server, so the check at the end sees just the
    // requests of Activate.
    m_home.TakeRequests();
    EXPECT_CALL(m_list, SendCommand(GallerionCommand::RefreshTexts, StrEq(L""))).Times(2);

    // The nearest values outside the entries on either side.
    for (const int index : {-1, 3})
    {
        // Starts as false so that the check below proves it was set, even though there is no name.
        bool flag = false;
        EXPECT_EQ(m_plugin.GetItemName(index, &flag), nullptr);
        EXPECT_TRUE(flag);
        // Unlike the name, a missing description is an empty text and not null.
        const BSTR description = m_plugin.GetItemDescription(index);
        EXPECT_NE(description, nullptr);
        EXPECT_EQ(TakeText(description), L"");

        // Activate learns its entry from the item's index. It still answers true and has the texts
        // refreshed, once for each index, which makes the two calls expected above.
        ON_CALL(m_item, GetIndex).WillByDefault(Return(index));
        EXPECT_TRUE(Send(GallerionCommand::Activate));
    }
    EXPECT_THAT(m_home.TakeRequests(), testing::IsEmpty());
}

TEST_F(LightsPluginTest, RefreshesOnlyTheCurrentItem)
{
    // Before Show there is no list, and both calls must simply do nothing.
    m_plugin.RefreshListItem(1);
    m_plugin.UpdateListItem(1);
    Show();
    ON_CALL(m_list, GetCurrentIndex).WillByDefault(Return(1));

    const InSequence order;
    EXPECT_CALL(m_list, UpdateItem(1));
    EXPECT_CALL(m_list, Layout(IsNull()));
    EXPECT_CALL(m_list, UpdateItem(2));
    // Item 0 is not the current one, so nothing may happen. A nice mock would not hide a mistake:
    // UpdateItem has expectations, and a call that matches none of them fails.
    m_plugin.RefreshListItem(0);
    m_plugin.RefreshListItem(1);
    // UpdateListItem does not ask which item is current: 2 is passed on while 1 is current, and no
    // layout follows.
    m_plugin.UpdateListItem(2);
}

// The host can catch no exception of ours. The list's calls stand in for any step of the plug-in's work where memory
// runs out.
TEST_F(LightsPluginTest, AnExceptionEndsTheHostsCallAsAFailureAndIsLogged)
{
    // Layout runs late in Update, when the list already exists, so the later calls of this test
    // still reach it.
    ON_CALL(m_list, Layout).WillByDefault(testing::Throw(std::bad_alloc()));
    EXPECT_NO_THROW(Show());
    EXPECT_TRUE(TestHost::HasLogged(L"CGallerionLightsPlugin::Update", L"out of memory"));

    ON_CALL(m_list, SendCommand).WillByDefault(testing::Throw(std::runtime_error("no room")));
    // The failure shows as false, the same answer as for a command that was not handled. The log
    // has the method's name and the exception's own text.
    EXPECT_FALSE(Send(GallerionCommand::Activate));
    EXPECT_TRUE(TestHost::HasLogged(L"CGallerionLightsPlugin::OnListCommand", L"no room"));

    // An int is no std::exception and has no message, so it needs a handler of its own.
    ON_CALL(m_list, GetCurrentIndex).WillByDefault(testing::Throw(42));
    EXPECT_NO_THROW(m_plugin.RefreshListItem(0));
    EXPECT_TRUE(TestHost::HasLogged(L"CGallerionLightsPlugin::RefreshListItem", L"unknown exception"));
}

TEST_F(LightsPluginTest, ANewPluginRemovesAnOlderHostsRegistration)
{
    constexpr const wchar_t* kObsoleteKey = L"SOFTWARE\\Quorvane\\Lumora 23\\Plugins\\Gallerion\\Lights";
    ZoKeyHandle key;
    // Asserted, because if the key could not be created, the check at the end would pass without
    // proving anything.
    ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, kObsoleteKey, key.Receive()), ERROR_SUCCESS);
    // Windows removes a key for good once its last handle is closed, so ours has to go before the
    // plug-in deletes it.
    key.Reset();

    // The fixture's plug-in was built before the key existed, so a second one has to do the
    // removal.
    const CGallerionLightsPlugin another(this);
    EXPECT_EQ(::RegOpenKeyW(HKEY_CURRENT_USER, kObsoleteKey, key.Receive()), ERROR_FILE_NOT_FOUND);
}
