#pragma once

// Initialises COM or OLE on the calling thread and undoes it on destruction, which must happen on the same thread.
class ZoComInitializer
{
public:
    enum class Kind
    {
        None,
        Com,
        Ole,
    };

    explicit ZoComInitializer(Kind wanted);
    ZoComInitializer(const ZoComInitializer&) = delete;
    ZoComInitializer& operator=(const ZoComInitializer&) = delete;
    ~ZoComInitializer() { Uninitialize(); }

    // None when the initialisation failed or has been undone.
    [[nodiscard]] Kind GetKind() const { return m_kind; }
    void Uninitialize();

private:
    Kind m_kind = Kind::None;
};

// Dispatches what is queued for the hidden windows through which COM calls into this process's main apartment.
void ZoPumpOleMainThreadMessages();
