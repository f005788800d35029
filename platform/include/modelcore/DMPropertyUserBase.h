#pragma once
// Typed property access on an object of the model store. A written value is converted to the
// type of its property definition (int 1 into a bool property is true, a number into a text
// property its text …); a value that does not convert is not stored and the write answers
// false. Ids without a definition keep the type they are written with. Reading a missing
// property answers false and leaves the target untouched.

#include <attrlib/EPropDescr.h>
#include <attrlib/EPropertyList.h>
#include <attrlib/EPropertyValue.h>
#include <objhandles/DMHandleBase.h>

#include <map>
#include <vector>

class ETime;

class DMPropertyUserBase : public DMHandleBase {
public:
    using DMHandleBase::DMHandleBase;
    DMPropertyUserBase() = default;
    DMPropertyUserBase(const DMHandleBase& h) : DMHandleBase(h) {}

    bool setProperty(const EPropDescr& d, const EPropertyValue& value);
    bool setProperty(const EPropDescr& d, bool v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, int v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, long v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, unsigned v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, short v) { return setProperty(d, EPropertyValue(static_cast<int>(v))); }
    bool setProperty(const EPropDescr& d, double v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, const EString& v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, const wchar_t* v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, const EMultiLangString& v) { return setProperty(d, EPropertyValue(v)); }
    bool setProperty(const EPropDescr& d, const ETime& v);
    // The host's form with a context argument; the context is not used here.
    template <class V, class C> bool setProperty(const EPropDescr& d, const V& v, const C&)
    {
        return setProperty(d, v);
    }

    bool getProperty(const EPropDescr& d, EPropertyValue& out) const;
    bool getProperty(const EPropDescr& d, EString& out) const;
    bool getProperty(const EPropDescr& d, EMultiLangString& out) const;
    bool getProperty(const EPropDescr& d, bool& out) const;
    bool getProperty(const EPropDescr& d, int& out) const;
    bool getProperty(const EPropDescr& d, long& out) const;
    bool getProperty(const EPropDescr& d, unsigned& out) const;
    bool getProperty(const EPropDescr& d, short& out) const;
    bool getProperty(const EPropDescr& d, double& out) const;
    bool getProperty(const EPropDescr& d, ETime& out) const;
    // Text of a property, "" when absent.
    EString getPropertyText(const EPropDescr& d) const;

    bool hasProperty(const EPropDescr& d) const;
    bool removeProperty(const EPropDescr& d);
    // Indexes in use for a property id, ascending.
    std::vector<short> getUsedPropertyIndizes(std::uint16_t id) const;
    void getUsedPropertyIndizes(std::uint16_t id, std::vector<short>& out) const { out = getUsedPropertyIndizes(id); }
    // Every property of the object in descriptor order.
    std::map<EPropDescr, EPropertyValue> getProperties() const;
    EPropertyList getPropertyList() const;
};

// A handle on any object that carries properties.
typedef DMPropertyUserBase PropertyUserHandle;
typedef DMPropertyUserBase DMPropertyUser;
