#pragma once

#include "core/containers/ZoMap.h"
#include "core/containers/ZoStringMap.h"

#include <cstdint>

// A hash set: a ZoMap that stores keys only, and yields them when iterated.
template <typename Key, typename Traits = ZoKeyTraits<Key>>
class ZoUniqueList : public ZoMap<Key, ZoNoValue, Traits>
{
public:
    // Answers whether the key is new.
    bool Add(typename Traits::Argument key) { return this->GetNodeForKey(key).added; }
};

// A set of texts that ignores case.
using ZoStringUniqueList = ZoUniqueList<ZoString, ZoStringKeyTraits<ZoKeyCase::Ignore>>;

// What ZoString::HashNoCase answers.
using ZoStringHashBase = std::uint64_t;

// A set of string hashes in pooled 16-byte nodes: it tells which of very many texts were seen before
// without keeping any of them.
class ZoStringCRCUniqueList : public ZoUniqueList<ZoStringHashBase>
{
public:
    ZoStringCRCUniqueList() { UsePool(); }
};
