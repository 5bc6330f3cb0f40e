#include "core/containers/ZoStringArraySort.h"

#include "core/containers/ZoQSort.h"
#include "core/host/HostServices.h"

namespace
{
class NaturalOrder final : public IZoQSortCompare<ZoString>
{
public:
    [[nodiscard]] int Compare(const ZoString& a, const ZoString& b) const override
    {
        return m_tools ? m_tools->CompareEx(a.c_str(), b.c_str(), ZoCompareFlags::kStringList)
                       : ZoStringGlobals::CompareNoCase(a, b);
    }

private:
    const IZoStringTools* m_tools = GetHostStringTools();
};
} // namespace

void ZoStringArraySort(ZoStringArray& strings)
{
    const NaturalOrder order;
    ZoQSort<ZoString>(order).Sort(strings);
}
