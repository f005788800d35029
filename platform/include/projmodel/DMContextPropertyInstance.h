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
    void setPropId(unsigned short uId);
    unsigned short getPropId() const;
    void setPropIndex(short sIndex);
    short getPropIndex() const;
};

class DMContextPropertyInstanceHandle : public DmgPropertyInstanceHandle {
public:
    using DmgPropertyInstanceHandle::DmgPropertyInstanceHandle;
    DMContextPropertyInstanceHandle() = default;
    static const char* q7ClassName() { return "DMContextPropertyInstance"; }

    // "contextType" in the database file (0 when never set).
    void setContextType(int iType);
    int getContextType() const;
    // Docking of a property text and the text it follows ("dockingStyle", "master").
    void setDockingStyle(int iStyle);
    int getDockingStyle() const;
    void setMaster(const DmgBaseTextHandle& hMaster);
    DbObjectId getMaster() const;
    // Which project configuration shows the text ("projectConfiguration": 0, 1, 2 …); 0 when
    // never set.
    void setProjectConfiguration(int iConfiguration);
    int getProjectConfiguration() const;
    // The texts docked to this one are centred as a block ("dockingBlockCentered").
    void setDockingBlockCentered(bool b);
    bool isDockingBlockCentered() const;
    // The one language a text of language mode 3 shows ("fixedLanguage").
    void setFixedLanguage(unsigned short uLanguage);
    unsigned short getFixedLanguage() const;
    // The property configuration (instance set) the text belongs to: "symRefConfiguration".
    void setSymRefConfiguration(int iConfiguration);
    int getSymRefConfiguration() const;
    // Reference point of the text in its owner's symbol (0 none, 1 to 9, 16); "referencePoint".
    void setReferencePoint(int iPoint);
    int getReferencePoint() const;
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
