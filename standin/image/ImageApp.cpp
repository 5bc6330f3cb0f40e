#include "standin/IStandInImageApp.h"
#include "standin/image/FontFactory.h"
#include "standin/image/Image.h"

#include <atomic>

namespace
{
// The image library's root object. It lives from the first request to the last Uninitialize. It is not a static,
// because at process exit that call comes after our static destructors.
class ImageApp final : public IStandInImageApp
{
public:
    static ImageApp& Acquire()
    {
        const ExclusiveAccess access;
        // The count of users owns the one instance, so that it outlives the static destructors.
        if (!s_instance)
            s_instance = new ImageApp; // NOLINT(cppcoreguidelines-owning-memory): the users own it
        return *s_instance;
    }

    void Initialize(bool) override { ++m_userCount; }

    void Uninitialize(bool) override
    {
        const ExclusiveAccess access;
        if (--m_userCount == 0)
            delete std::exchange(s_instance, nullptr); // NOLINT(cppcoreguidelines-owning-memory): the last user
    }

    IZoImage* CreateImage() override { return new Image(m_fonts); }
    IZoFontFactory* GetFontFactory() override { return &m_fonts; }
    void SetTextLook(double scaleFactor, bool fixedWidth) override { m_fonts.SetLook({scaleFactor, fixedWidth}); }

private:
    // Modules load this library on any thread. The lock is of the kind that needs no destructor.
    struct ExclusiveAccess
    {
        ExclusiveAccess() { ::AcquireSRWLockExclusive(&s_lock); }
        ~ExclusiveAccess() { ::ReleaseSRWLockExclusive(&s_lock); }
    };

    static inline SRWLOCK s_lock = SRWLOCK_INIT;
    static inline ImageApp* s_instance = nullptr;

    std::atomic<int> m_userCount = 0;
    FontFactory m_fonts;
};
} // namespace

extern "C" __declspec(dllexport) IZoImageApp* GetZoImageAppDLL()
{
    return &ImageApp::Acquire();
}
