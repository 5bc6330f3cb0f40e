#pragma once

class ZoPropertyMap;

// The base of records that are stored in a property map.
// One operation serves both directions, so that the keys cannot drift apart.
// The host's image library compiles these records too, so the table starts with the one deleting-destructor slot.
class ZoSerializeHelper
{
public:
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // On loading, a missing key leaves its field as it is.
    virtual void Serialize(bool load, ZoPropertyMap& map) = 0;

protected:
    ZoSerializeHelper() = default;
    ZoSerializeHelper(const ZoSerializeHelper&) = default;
    ZoSerializeHelper& operator=(const ZoSerializeHelper&) = default;
    ~ZoSerializeHelper() = default;
};
