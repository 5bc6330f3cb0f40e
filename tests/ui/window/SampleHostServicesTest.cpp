// The product's calls into host services that the host's compiler built, in its own ABI: results that are classes
// arrive whole, and what the product deletes is destroyed once, by the module that made it.

#include "core/host/HostSettings.h"
#include "core/host/api/IZoFocusTracker.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoScaling.h"
#include "core/system/ZoLibrary.h"
#include "tests/ui/window/SpyWnd.h"

#include <gtest/gtest.h>

namespace
{
class SampleHostServices : public testing::Test
{
protected:
    struct Counts
    {
        int made = 0;
        int destroyed = 0;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_library) << "SampleHostServices.dll does not load";
        m_before = CountObjects();
    }

    template <typename Function>
    Function& Export(const char* name) const
    {
        Function* const function = ZoGetExport<Function>(m_library, name);
        EXPECT_NE(function, nullptr) << name;
        return *function;
    }

    // What the library has made and destroyed during the test.
    Counts GetCounts() const
    {
        const Counts now = CountObjects();
        return {now.made - m_before.made, now.destroyed - m_before.destroyed};
    }

private:
    Counts CountObjects() const
    {
        return {Export<int()>("CountSampleObjectsMade")(), Export<int()>("CountSampleObjectsDestroyed")()};
    }

    ZoModuleHandle m_library{::LoadLibraryW(L"SampleHostServices.dll")};
    Counts m_before;
};
} // namespace

TEST_F(SampleHostServices, ScalingConvertsRectanglesAndPoints)
{
    const IZoScaling& scaling = *Export<IZoScaling*()>("GetSampleScaling")();
    EXPECT_EQ(scaling.Scale(8), 16);
    EXPECT_EQ(scaling.Scale(8, ZoScaleMode::SystemMetric), 8);
    EXPECT_EQ(scaling.GetScaleFactor(), 2.0);

    // The monitor space counts from a monitor that starts at (1920, 0).
    const ZoRect native{1940, 10, 2040, 70};
    EXPECT_EQ(scaling.RectFromNative(native, ZoCoordinateSpace::Client), ZoRect(970, 5, 1020, 35));
    EXPECT_EQ(scaling.RectFromNative(native, ZoCoordinateSpace::Monitor), ZoRect(10, 5, 60, 35));
    EXPECT_EQ(scaling.RectToNative({10, 5, 60, 35}, ZoCoordinateSpace::Monitor), native);
    EXPECT_EQ(scaling.PointFromNative({1930, 6}, ZoCoordinateSpace::Screen), ZoPoint(965, 3));
    EXPECT_EQ(scaling.PointFromNative({1930, 6}, ZoCoordinateSpace::Monitor), ZoPoint(5, 3));
}

TEST_F(SampleHostServices, AnImageGivesItsRectangleAndSizeAndIsDeletedOnce)
{
    {
        const ZoOwnedPtr<IZoImage> image(Export<IZoImage*()>("CreateSampleImage")());
        ASSERT_TRUE(image->Create(40, 30));
        EXPECT_EQ(image->GetRect(), ZoRect(0, 0, 40, 30));
        EXPECT_EQ(image->GetSize(), ZoSize(40, 30));
        EXPECT_EQ(GetCounts().destroyed, 0);
    }
    const Counts counts = GetCounts();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.destroyed, 1);
}

TEST_F(SampleHostServices, ASettingsKeyReadsTextsAndNumbersAndIsClosedOnce)
{
    {
        const HostSettingsKey key(Export<IZoSettingsKey*()>("OpenSampleSettingsKey")());
        EXPECT_EQ(GetHostSettingString(key, L"LastSelectedAmbrelServer"), L"http://192.168.1.20:52125/");
        EXPECT_EQ(GetHostSettingString(key, L"Missing", L"http://localhost:52125/"), L"http://localhost:52125/");
        EXPECT_EQ(GetHostSettingInt(key, L"Count", 0), 190056);
        EXPECT_EQ(GetHostSettingInt(key, L"Missing", -3), -3);
    }
    const Counts counts = GetCounts();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.destroyed, 1);
}

// The tracker's weak pointers are built in the host's module and register with the product's window, which clears
// them when it dies.
TEST_F(SampleHostServices, TheFocusTrackerHandsOutWeakPointersToTheFocusedWindow)
{
    IZoFocusTracker* const tracker = Export<IZoFocusTracker*()>("CreateSampleFocusTracker")();
    auto window = std::make_unique<RootControl>();
    tracker->SetFocus(ZoWndPtr(window.get()));

    const ZoWndPtr focus = tracker->GetFocus(/*includeWindowless=*/true);
    EXPECT_EQ(focus.Get(), window.get());
    EXPECT_TRUE(tracker->HasFocus(focus, /*includeDescendants=*/false, /*includeWindowless=*/true));
    // A windowless control has no native window of its own, and this tracker knows of no host for it.
    EXPECT_TRUE(tracker->GetFocus(/*includeWindowless=*/false).IsEmpty());
    EXPECT_TRUE(tracker->GetFocusedChild(focus, /*forKeyboard=*/true).IsEmpty());

    window.reset();
    EXPECT_FALSE(focus);
    EXPECT_FALSE(tracker->GetFocus(/*includeWindowless=*/true));

    Export<void(IZoFocusTracker*)>("EndSampleFocusTracker")(tracker);
    const Counts counts = GetCounts();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.destroyed, 1);
}
