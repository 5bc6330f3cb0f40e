#include "ui/window/ZoWndPtr.h"

#include "core/ZoBoundary.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/window/ZoBasicWnd.h"
#include "ui/window/ZoDeleteProbe.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoSystemWnd.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <thread>

namespace
{
// A native window that the framework knows nothing about.
class ZoWndPtrToForeignWindow : public testing::Test
{
protected:
    ~ZoWndPtrToForeignWindow() override { ::DestroyWindow(m_handle); }

    const HWND m_handle =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
};

// A wrapper that stands for one made in the host, whose code this library must not rely on: it is asked for its handle
// alone.
class HostWrapper final : public ZoBasicWnd
{
public:
    using ZoBasicWnd::GetNativeHost;
    using ZoBasicWnd::ZoBasicWnd;

    ZoWndPtr* GetNativeHost(ZoWndPtr* result, bool includeSelf) const override
    {
        ADD_FAILURE() << "a wrapper from another module was asked to make a pointer to itself";
        return ZoBasicWnd::GetNativeHost(result, includeSelf);
    }
};
} // namespace

TEST(ZoWndPtr, FollowsItsWindowUntilTheObjectIsDeleted)
{
    auto window = std::make_unique<RootControl>();
    const ZoTypedWndPtr<RootControl> typed(window.get());
    const ZoWndPtr copy = typed;
    EXPECT_TRUE(copy.IsAlive());

    window->Destroy();
    EXPECT_EQ(typed.Get(), window.get());
    EXPECT_FALSE(copy.IsAlive());

    window.reset();
    EXPECT_FALSE(typed);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy.IsSame(typed));
}

TEST(ZoWndPtr, ForgetsTheWindowItWasMovedAwayFrom)
{
    auto first = std::make_unique<RootControl>();
    RootControl second;
    ZoWndPtr pointer(first.get());
    pointer = &second;
    std::make_unique<ZoWndPtr>(first.get()).reset();

    first.reset();
    EXPECT_EQ(pointer.Get(), &second);

    pointer.SetHandle(nullptr);
    EXPECT_TRUE(pointer.IsEmpty());
}

namespace
{
// Takes the place of a caller's copy once the callee has destroyed it, as the next call's data takes a stack slot:
// a window that still named the copy among its probes would tell this one of its end.
class StaleSlot final : public IZoWndDeleteProbe
{
public:
    void OnWndDeleted(ZoWnd*) override { told = true; }
    void* DeletingDestructor(unsigned int) override { return this; }

    bool told = false;
};
} // namespace

// The host passes a weak pointer by value as the address of its copy, and leaves its destruction to the window; the
// library's own callers do the same through the inline of the natural shape.
TEST(ZoWndPtr, ACopyPassedByValueIsGoneFromItsWindowWhenTheCalleeReturns)
{
    RootControl focused;
    auto next = std::make_unique<RootControl>();

    alignas(ZoWndPtr) std::byte slot[sizeof(ZoWndPtr)];
    static_assert(sizeof(StaleSlot) <= sizeof(slot));
    focused.OnKillFocus(ZoByValue<ZoWndPtr>(::new (slot) ZoWndPtr(next.get())));
    static_cast<ZoWnd&>(focused).OnSetFocus(ZoWndPtr(next.get()));
    auto* const stale = ::new (slot) StaleSlot;

    next.reset();
    EXPECT_FALSE(stale->told);
}

// The host's weak pointers share the probe table, whose deleting destructor must unregister the pointer like its
// destructor does.
TEST(ZoWndPtr, LetsGoOfItsWindowWhenDeletedThroughItsProbeTable)
{
    class Watched final : public RootControl
    {
    public:
        void AddDeleteProbe(IZoWndDeleteProbe* probe) const override
        {
            registered = probe;
            RootControl::AddDeleteProbe(probe);
        }
        void RemoveDeleteProbe(IZoWndDeleteProbe* probe) const override
        {
            if (probe == registered)
                registered = nullptr;
            RootControl::RemoveDeleteProbe(probe);
        }

        mutable IZoWndDeleteProbe* registered = nullptr;
    } window;

    const auto address = reinterpret_cast<std::uintptr_t>(new ZoWndPtr(&window));
    IZoWndDeleteProbe* const probe = window.registered;
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(probe->DeletingDestructor(kZoDeleteFrees)), address)
        << "answers its address";
    EXPECT_EQ(window.registered, nullptr) << "still in the window's probe list";
}

TEST(ZoWndPtr, ComparesByItsOwnKind)
{
    auto window = std::make_unique<RootControl>();
    const ZoWndPtr dead(window.get());
    window.reset();

    const ZoWndPtr empty;
    EXPECT_TRUE(dead.IsSame(empty));
    EXPECT_FALSE(empty.IsSame(dead));
    EXPECT_TRUE(empty.IsSame({}));
}

TEST(ZoWndPtr, CanBeTakenFromSeveralThreadsAtOnce)
{
    auto window = std::make_unique<RootControl>();
    std::vector<ZoWndPtr> kept(4);
    {
        std::vector<std::jthread> threads;
        for (ZoWndPtr& pointer : kept)
        {
            threads.emplace_back([&window, &pointer] {
                for (int i = 0; i < 5000; ++i)
                {
                    pointer.Reset();
                    pointer.Set(window.get());
                }
            });
        }
    }

    window.reset();
    for (const ZoWndPtr& pointer : kept)
        EXPECT_FALSE(pointer);
}

TEST_F(ZoWndPtrToForeignWindow, EachPointerHasAWrapperOfItsOwn)
{
    auto original = std::make_unique<ZoWndPtr>(m_handle);
    ASSERT_TRUE(original->IsAlive());
    EXPECT_EQ((*original)->GetState(), ZoWndState::Wrapper);

    const ZoWndPtr copy = *original;
    const ZoWndPtr fromWrapper(original->Get());
    EXPECT_NE(copy.Get(), original->Get());
    EXPECT_TRUE(copy.IsSame(*original));

    original.reset();
    EXPECT_EQ(copy.GetHandle(), m_handle);
    EXPECT_EQ(fromWrapper.GetHandle(), m_handle);
}

TEST_F(ZoWndPtrToForeignWindow, TakesOverAnotherModulesWrapperByItsHandleAlone)
{
    HostWrapper theirs(m_handle);
    const ZoWndPtr ours(&theirs);

    ASSERT_TRUE(ours);
    EXPECT_NE(ours.Get(), &theirs);
    EXPECT_EQ(ours->GetState(), ZoWndState::Wrapper);
    EXPECT_EQ(ours.GetHandle(), m_handle);
}

TEST_F(ZoWndPtrToForeignWindow, SettingWhatItAlreadyHoldsChangesNothing)
{
    ZoWndPtr pointer(m_handle);
    ZoWnd* const wrapper = pointer.Get();

    pointer.Set(wrapper);
    pointer.SetHandle(m_handle);
    pointer.Assign(pointer);

    EXPECT_EQ(pointer.Get(), wrapper);
    EXPECT_TRUE(pointer.IsAlive());
}

TEST_F(ZoWndPtrToForeignWindow, ACopyFindsTheWindowThatAttachedMeanwhile)
{
    const ZoWndPtr wrapped(m_handle);
    ZoSystemWnd owner;
    owner.Attach(m_handle);

    EXPECT_EQ(ZoWndPtr(wrapped).Get(), &owner);
    EXPECT_EQ(ZoWndPtr(m_handle).Get(), &owner);
    owner.Attach(nullptr);
}

TEST(ZoWndDeleteProbe, TellsDestructionFromDeletion)
{
    auto window = std::make_unique<RootControl>();
    const ZoWndDeleteProbe probe(window.get());
    const ZoWndDeleteProbe none(nullptr);
    EXPECT_TRUE(!probe.IsGone());

    window->Destroy();
    EXPECT_FALSE(!probe.IsGone());
    EXPECT_FALSE(probe.IsDeleted());

    window.reset();
    EXPECT_TRUE(probe.IsDeleted());
    EXPECT_FALSE(none.IsDeleted());
}

TEST(ZoDeleteProbe, ReportsItsHostsDeletion)
{
    struct Host : ZoDeleteProbeHost
    {
    };

    auto host = std::make_unique<Host>();
    const ZoDeleteProbe outer(host.get());
    std::make_unique<ZoDeleteProbe>(host.get()).reset();
    const ZoDeleteProbe inner(host.get());
    EXPECT_FALSE(outer.IsGone());

    host.reset();
    EXPECT_TRUE(outer.IsGone());
    EXPECT_TRUE(inner.IsGone());
}

TEST(ZoWatched, AnswersTheCallsValueOnlyWhileItsObjectSurvives)
{
    struct Host : ZoDeleteProbeHost
    {
    };

    auto host = std::make_unique<Host>();
    const ZoSurvived<int> kept = ZoWatched(ZoDeleteProbe(host.get()), [] { return 7; });
    ASSERT_FALSE(kept.IsGone());
    EXPECT_EQ(kept.Value(), 7);
    EXPECT_EQ(ZoWatched(ZoDeleteProbe(host.get()), [] {}), ZoFate::Alive);

    auto second = std::make_unique<Host>();
    EXPECT_EQ(ZoWatched(ZoDeleteProbe(second.get()), [&] { second.reset(); }), ZoFate::Gone);
    const ZoSurvived<int> lost = ZoWatched(ZoDeleteProbe(host.get()), [&] {
        host.reset();
        return 7;
    });
    EXPECT_TRUE(lost.IsGone());
    EXPECT_EQ(lost.Fate(), ZoFate::Gone);
}
