#pragma once
// The is-a chain of host classes, kept as data: every class names its parent and may carry a
// type id. Objects of the model store carry a class name; casts and queries by kind ask here.
// The chain of drawing, placement and document classes is registered from the start; other
// libraries add their classes with registerClass (also from static initialisers).

#include <string>
#include <vector>

class Q7ClassRegistry {
public:
    // Registers (or re-registers) a class. parent "" = a root class. typeId 0 = take the
    // parent's type id. Answers false when the parent is not known.
    static bool registerClass(const std::string& name, const std::string& parent, unsigned short typeId = 0);
    static bool isKnown(const std::string& name);
    // True when cls is ancestor or one of its subclasses; an unknown cls is only itself.
    static bool isA(const std::string& cls, const std::string& ancestor);
    // Type id of a class (own or inherited), 0 when it has none.
    static unsigned short getTypeId(const std::string& cls);
    static std::string getParent(const std::string& cls);
    // Every known class that is-a the given one (itself included), sorted by name.
    static std::vector<std::string> getSubclasses(const std::string& ancestor);
};

// Registers a class during static initialisation: static Q7ClassRegistration r("DMPage", "DmgDocument");
struct Q7ClassRegistration {
    Q7ClassRegistration(const char* name, const char* parent, unsigned short typeId = 0)
    {
        Q7ClassRegistry::registerClass(name, parent, typeId);
    }
};
