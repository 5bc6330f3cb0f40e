#include "standin/reader/FileReader.h"

FileReader::FileReader(const ZoFilename& name)
    : m_file(name, {.share = ZoFile::kShareRead | ZoFile::kShareWrite, .sequentialScan = true})
{
}

bool FileReader::Seek(std::int64_t offset, ZoSeekOrigin origin)
{
    if (origin != ZoSeekOrigin::Begin)
        offset += origin == ZoSeekOrigin::Current ? m_position : GetSize();
    if (!m_file.Seek(offset))
        return false;

    m_position = offset;
    m_atEnd = false;
    return true;
}

int FileReader::Read(void* buffer, int size)
{
    const auto count = static_cast<int>(m_aborted ? -1 : m_file.Read(buffer, size));
    if (count > 0)
        m_position += count;
    m_atEnd = count < size;
    return count;
}
