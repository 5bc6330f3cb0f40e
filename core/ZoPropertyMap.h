#pragma once

#include "core/containers/ZoStringMap.h"
#include "core/text/ZoString.h"

#include <cstdint>
#include <memory>

class CXMLDocument;

// A bag of named texts whose names ignore case, with typed access and two stored forms: an item list and XML.
// It owns its table, and has none while it is empty, since most bags stay so. The typed operations go through
// GetString and SetString, so a derived bag need only override those.
class ZoPropertyMap
{
    using Table = ZoStringMap<ZoString>;

public:
    using Iterator = Table::Iterator<const Table::Entry>;

    ZoPropertyMap() = default;
    ZoPropertyMap(const ZoPropertyMap& other);
    ZoPropertyMap(ZoPropertyMap&&) noexcept = default;
    ZoPropertyMap& operator=(const ZoPropertyMap& other);
    ZoPropertyMap& operator=(ZoPropertyMap&&) noexcept = default;
    virtual ~ZoPropertyMap() = default;

    [[nodiscard]] int GetCount() const { return m_table ? m_table->GetCount() : 0; }
    [[nodiscard]] bool IsEmpty() const { return !m_table; }
    // Yields {key, value} entries in the order in which they are saved.
    [[nodiscard]] Iterator begin() const { return m_table ? Iterator(*m_table) : end(); }
    [[nodiscard]] Iterator end() const { return {}; }

    // A default stands in for a missing name only; a value that is no number reads as 0.
    [[nodiscard]] virtual bool Exists(ZoTextView name) const;
    [[nodiscard]] virtual ZoString GetString(ZoTextView name, ZoTextView defaultValue = {}) const;
    [[nodiscard]] virtual int GetInt(ZoTextView name, int defaultValue = 0) const;
    [[nodiscard]] virtual std::int64_t GetInt64(ZoTextView name, std::int64_t defaultValue = 0) const;
    [[nodiscard]] virtual double GetDouble(ZoTextView name, double defaultValue = 0) const;
    [[nodiscard]] virtual void* GetPointer(ZoTextView name, void* defaultValue = nullptr) const;

    virtual void SetString(ZoTextView name, const ZoString& value, bool removeIfEmpty = false);
    virtual void SetInt(ZoTextView name, int value);
    virtual void SetInt64(ZoTextView name, std::int64_t value);
    virtual void SetPointer(ZoTextView name, const void* value);
    virtual void SetDouble(ZoTextView name, double value);

    virtual void RemoveAll();
    virtual void Remove(ZoTextView name);
    virtual void Copy(const ZoPropertyMap& other);
    // Adds the other bag's entries, overwriting those of the same name.
    virtual void Merge(const ZoPropertyMap& other);
    // The counts must agree, but a name that the other bag lacks compares as an empty value.
    [[nodiscard]] virtual bool IsEqual(const ZoPropertyMap& other) const;

    // Appends the count, then each name and its value. Without `withEntries` the bag is written as an empty one.
    virtual void SaveToItemList(ZoString& out, bool withEntries = true) const;
    // Leaves `position` after the last item read.
    virtual void LoadFromItemList(const ZoString& text, int& position);
    virtual void LoadFromItemList(const ZoString& text);

    // Whether SaveXML writes an empty bag as a root without items, or as no text at all.
    enum class EmptyBag
    {
        Written,
        Omitted,
    };
    [[nodiscard]] virtual ZoString SaveXML(const ZoString& rootName, EmptyBag empty, double version) const;
    // False, leaving the bag empty, for a text without that root or of another version.
    virtual bool LoadXML(const ZoString& text, const ZoString& rootName, double version);
    // These work on the "Item" elements that follow the document's current position.
    virtual void WriteXMLItems(CXMLDocument& document) const;
    virtual void ReadXMLItems(CXMLDocument& document);

    // Each entry as "name: value" between the prefix and the suffix.
    [[nodiscard]] virtual ZoString GetDebugText(const ZoString& prefix, const ZoString& suffix) const;

private:
    void Store(ZoTextView name, const ZoString& value);
    void StoreAll(const ZoPropertyMap& other);

    std::unique_ptr<Table> m_table;
};
