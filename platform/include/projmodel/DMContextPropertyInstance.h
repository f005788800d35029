#pragma once
// Property texts: a text that shows the value of a property of the object it belongs to
// (DmgPropertyInstance), and the context property instance that also names the context it is
// shown in (context type 4, 14, 15, 53 …).
#include <attrlib/EPropDescr.h>
#include <drawmodel/DmgBaseTextHandle.h>

#include <vector>

class DmgPropertyInstanceHandle : public DmgBaseTextHandle {
public:
    using DmgBaseTextHandle::DmgBaseTextHandle;
    DmgPropertyInstanceHandle() = default;
    static const char* q7ClassName() { return "DmgPropertyInstance"; }

    // The property shown: "propId" and "propIndex" in the database file.
    void setPropDescr(const EPropDescr& d)
    {
        setPropId(d.getId());
        setPropIndex(d.getIndex());
    }
    EPropDescr getPropDescr() const { return EPropDescr(getPropId(), getPropIndex()); }
    void setPropId(unsigned short uId) { setFieldInt("propId", uId); }
    unsigned short getPropId() const { return static_cast<unsigned short>(getFieldInt("propId")); }
    void setPropIndex(short sIndex) { setFieldInt("propIndex", sIndex); }
    short getPropIndex() const { return static_cast<short>(getFieldInt("propIndex")); }
};

class DMContextPropertyInstanceHandle : public DmgPropertyInstanceHandle {
public:
    using DmgPropertyInstanceHandle::DmgPropertyInstanceHandle;
    DMContextPropertyInstanceHandle() = default;
    static const char* q7ClassName() { return "DMContextPropertyInstance"; }

    // "contextType" in the database file (0 when never set).
    void setContextType(int iType) { setFieldInt("contextType", iType); }
    int getContextType() const { return static_cast<int>(getFieldInt("contextType")); }
    // Docking of a property text and the text it follows ("dockingStyle", "master").
    void setDockingStyle(int iStyle) { setFieldInt("dockingStyle", iStyle); }
    int getDockingStyle() const { return static_cast<int>(getFieldInt("dockingStyle")); }
    void setMaster(const DmgBaseTextHandle& hMaster) { setFieldLink("master", hMaster); }
    DbObjectId getMaster() const { return getFieldLink("master"); }
    // Which project configuration shows the text ("projectConfiguration": 0, 1, 2 …); 0 when
    // never set.
    void setProjectConfiguration(int iConfiguration) { setFieldInt("projectConfiguration", iConfiguration); }
    int getProjectConfiguration() const { return static_cast<int>(getFieldInt("projectConfiguration")); }
    // The texts docked to this one are centred as a block ("dockingBlockCentered").
    void setDockingBlockCentered(bool b) { setFieldBool("dockingBlockCentered", b); }
    bool isDockingBlockCentered() const { return getFieldBool("dockingBlockCentered"); }
    // The one language a text of language mode 3 shows ("fixedLanguage").
    void setFixedLanguage(unsigned short uLanguage) { setFieldInt("fixedLanguage", uLanguage); }
    unsigned short getFixedLanguage() const { return static_cast<unsigned short>(getFieldInt("fixedLanguage")); }
    // The property configuration (instance set) the text belongs to: "symRefConfiguration".
    void setSymRefConfiguration(int iConfiguration) { setFieldInt("symRefConfiguration", iConfiguration); }
    int getSymRefConfiguration() const { return static_cast<int>(getFieldInt("symRefConfiguration")); }
    // Reference point of the text in its owner's symbol (0 none, 1 to 9, 16); "referencePoint".
    void setReferencePoint(int iPoint) { setFieldInt("referencePoint", iPoint); }
    int getReferencePoint() const { return static_cast<int>(getFieldInt("referencePoint")); }
};

class DMContextPropertyInstance {
public:
    static DMContextPropertyInstanceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // An instance owned by another object (a function, a symbol reference, a block).
    static DMContextPropertyInstanceHandle createEmbedded(const DMHandleBase& hOwner);
    // A copy of an instance (its property, layer, text, location and every other field) owned
    // by another object of the same database; invalid when either is invalid.
    static DMContextPropertyInstanceHandle cloneEmbedded(const DMContextPropertyInstanceHandle& hSource,
                                                         const DMHandleBase& hOwner);
    // The property instances an object owns, in creation order.
    static std::vector<DMContextPropertyInstanceHandle> getEmbedded(const DMHandleBase& hOwner);
};
