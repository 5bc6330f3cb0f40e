#pragma once

class ZoPropertyMap;

// The base of records that are stored in a property map.
// One operation serves both directions, so that the keys cannot drift apart.
class ZoSerializeHelper
{
public:
    virtual ~ZoSerializeHelper() = default;

    // On loading, a missing key leaves its field as it is.
    virtual void Serialize(bool load, ZoPropertyMap& map) = 0;

protected:
    ZoSerializeHelper() = default;
    ZoSerializeHelper(const ZoSerializeHelper&) = default;
    ZoSerializeHelper& operator=(const ZoSerializeHelper&) = default;
};
