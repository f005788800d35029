#pragma once
// ZefOneFormInfo: what the import keeps of a report page or a placed form: the texts its
// placeholder texts showed, under their old keys (device tags, strip designations and the
// like), and whether the page belongs to a cable layout. Page records, placed forms and the
// forms of the analyse pass derive from it.

#include <corekit/EMultiLangString.h>
#include <corekit/EObject.h>
#include <corekit/EString.h>

#include <map>
#include <vector>

class ZefOneFormInfo : public EObject {
public:
    ~ZefOneFormInfo() override;

    EString getClassName() const override { return L"ZefOneFormInfo"; }

    virtual bool isValid() const = 0;
    // The host page type (or documentation type) the record describes; 0 for none.
    virtual unsigned char getType() const = 0;

    bool isCableLayout() const { return m_bCableLayout; }
    void setCableLayout(bool on) { m_bCableLayout = on; }

    // Appends a text to the key's list.
    void addValue(int key, const EString& text);
    void addValue(int key, const EMultiLangString& text);
    // The same, only for the keys a page of the record's type collects.
    void addFilteredValue(int key, const EString& text);
    void addFilteredValue(int key, const EMultiLangString& text);
    // The non-empty texts of the one key collected (empty without a key; with more than one
    // key an internal check is reported and the list stays empty).
    void getCollectedValues(std::vector<EString>& values) const;
    // The largest number of texts collected under one key.
    int getMaxValueCount() const;
    // The keys texts were collected under, in key order.
    std::vector<int> getCollectedKeys() const;
    // Whether the record holds as many texts as it can take. Nothing sets the capacity, which
    // stays 0, so every record is full.
    bool isFull() const { return getMaxValueCount() >= m_iCapacity; }
    // A report of one device (a strip, a cable, a placed form …) rather than of a range.
    bool isDeviceForm() const;
    // The device tag of the evaluation block: the one value of a device report, else the
    // first and the last value joined by " ... ".
    EString getDeviceTagText() const;

protected:
    ZefOneFormInfo() = default;
    ZefOneFormInfo(const ZefOneFormInfo& other) = default;
    ZefOneFormInfo& operator=(const ZefOneFormInfo& other) = default;

private:
    std::map<int, std::vector<EString>> m_values;
    int m_iCapacity = 0; // never set: see isFull
    bool m_bCableLayout = false;
};
