#include "core/files/ZoFile.h"

#include <algorithm>
#include <cstddef>

namespace
{
// ReadFile counts in 32 bits.
constexpr std::int64_t kLargestRead = 1 << 30;

DWORD When(bool wanted, DWORD flag)
{
    return wanted ? flag : 0;
}

DWORD ToAccess(unsigned access)
{
    return When((access & ZoFile::kAccessRead) != 0, GENERIC_READ) |
           When((access & ZoFile::kAccessWrite) != 0, GENERIC_WRITE) |
           When((access & ZoFile::kAccessAttributes) != 0, FILE_READ_ATTRIBUTES);
}

DWORD ToShareMode(unsigned share)
{
    return When((share & ZoFile::kShareRead) != 0, FILE_SHARE_READ) |
           When((share & ZoFile::kShareWrite) != 0, FILE_SHARE_WRITE) |
           When((share & ZoFile::kShareDelete) != 0, FILE_SHARE_DELETE);
}

DWORD ToDisposition(ZoFile::OpenMode mode)
{
    switch (mode)
    {
    case ZoFile::OpenMode::CreateAlways:
        return CREATE_ALWAYS;
    case ZoFile::OpenMode::CreateNew:
        return CREATE_NEW;
    case ZoFile::OpenMode::OpenAlways:
        return OPEN_ALWAYS;
    case ZoFile::OpenMode::TruncateExisting:
        return TRUNCATE_EXISTING;
    default:
        return OPEN_EXISTING;
    }
}

DWORD ToAttributes(const ZoFile::Options& options)
{
    return FILE_ATTRIBUTE_NORMAL | When(options.randomAccess, FILE_FLAG_RANDOM_ACCESS) |
           When(options.sequentialScan, FILE_FLAG_SEQUENTIAL_SCAN) |
           When(options.deleteOnClose, FILE_FLAG_DELETE_ON_CLOSE) | When(options.noBuffering, FILE_FLAG_NO_BUFFERING);
}
} // namespace

ZoFile::ZoFile(const ZoFilename& name, const Options& options) : m_name(name), m_options(options) {}

bool ZoFile::Open()
{
    Close();
    m_handle.Reset(ZoNullIfInvalid(::CreateFileW(m_name.GetLocalPath().c_str(), ToAccess(m_options.access),
                                                 ToShareMode(m_options.share), nullptr, ToDisposition(m_options.mode),
                                                 ToAttributes(m_options), nullptr)));
    return IsOpen();
}

std::int64_t ZoFile::GetSize() const
{
    LARGE_INTEGER size;
    return ::GetFileSizeEx(m_handle.Get(), &size) != 0 ? size.QuadPart : -1;
}

bool ZoFile::Seek(std::int64_t offset)
{
    return ::SetFilePointerEx(m_handle.Get(), {.QuadPart = offset}, nullptr, FILE_BEGIN) != 0;
}

std::int64_t ZoFile::Read(void* data, std::int64_t size)
{
    std::int64_t total = 0;
    while (total < size)
    {
        const auto wanted = static_cast<DWORD>(std::min(size - total, kLargestRead));
        DWORD count = 0;
        if (::ReadFile(m_handle.Get(), static_cast<std::byte*>(data) + total, wanted, &count, nullptr) == 0)
            return -1;
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

bool ZoFile::Write(const void* data, int size)
{
    DWORD written = 0;
    return (::WriteFile(m_handle.Get(), data, size, &written, nullptr) != 0) && written == static_cast<DWORD>(size);
}
