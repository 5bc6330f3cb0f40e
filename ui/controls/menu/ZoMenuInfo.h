#pragma once

#include "core/containers/ZoArray.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"
#include "ui/controls/menu/ZoMenuFlags.h"

#include <array>
#include <cstdint>

class IZoMenu;

// What the user chose from a popup menu. Its texts are the builder's own, with their marks and shortcuts.
// It owns nothing of the menu.
struct ZoMenuInfo
{
    static constexpr int kTextCapacity = 1024;

    virtual void Reset() = 0;

    // Takes the fields of this part of the record only.
    virtual void Assign(const ZoMenuInfo& other) = 0;

    // Cuts the text to fit.
    void SetText(const ZoString& itemText);

    int commandId = kNoMenuCommand;
    std::array<wchar_t, kTextCapacity> text{};
    // The level that held the item. It is gone once the menu has ended.
    IZoMenu* menu = nullptr;

protected:
    ZoMenuInfo() = default;
    ZoMenuInfo(const ZoMenuInfo&) = default;
    ZoMenuInfo& operator=(const ZoMenuInfo&) = default;
    ~ZoMenuInfo() = default;
};

// The choice together with the way to it through the submenus.
struct ZoMenuInfoEx final : ZoMenuInfo
{
    void Reset() override;
    void Assign(const ZoMenuInfo& other) override;

    ZoString itemText;
    ZoString secondText;
    // From the top level down to the item: the texts joined with backslashes, one by one, and each item's data.
    ZoString fullPath;
    ZoStringArray pathComponents;
    ZoNumberArray<std::int64_t> levelData;
    int index = -1;
};
