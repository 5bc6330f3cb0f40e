#pragma once

#include "core/files/ZoFile.h"
#include "core/host/api/IZoGenericReader.h"

#include <atomic>

// Reads a local file, named by a path or a file URL. There is no request to describe and no reply to ask about.
class FileReader final : public IZoGenericReader
{
public:
    ZO_DELETING_DESTRUCTOR(FileReader)

    explicit FileReader(const ZoFilename& name);

    void SetTimeout(int /*milliseconds*/) override {}
    void SetPostData(const void* /*data*/, int /*size*/) override {}
    void SetInfo(const wchar_t* /*name*/, const wchar_t* /*value*/) override {}
    void SetInfoList(const wchar_t* /*list*/) override {}

    bool Open() override { return !m_aborted && m_file.Open(); }
    BSTR GetInfo(const wchar_t* /*name*/) override { return ::SysAllocString(L""); }
    std::int64_t GetSize() override { return m_file.GetSize(); }
    bool Seek(std::int64_t offset, ZoSeekOrigin origin) override;
    int Read(void* buffer, int size) override;
    bool IsFinished() override { return m_aborted || m_atEnd; }
    void Abort() override { m_aborted = true; }

private:
    ZoFile m_file;
    std::int64_t m_position = 0;
    std::atomic<bool> m_atEnd = false;
    std::atomic<bool> m_aborted = false;
};
