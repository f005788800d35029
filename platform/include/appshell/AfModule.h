#pragma once
// The base of a module object. Constructing one registers it with the host's module list;
// the host starts its modules (baseInit -> init, then baseInitGui -> initGui) and shuts them
// down (baseExit -> exit) in registration order. The flag and the number of the constructor
// are the host's and are kept as given.

#include <corekit/EModule.h>
#include <corekit/EObject.h>
#include <corekit/EString.h>

#include <vector>

class AfModule : public EObject, public EModule {
public:
    AfModule(const EString& name, bool flag, double number);
    ~AfModule() override;

    // The module's own hooks; the defaults do nothing and answer true.
    virtual bool init();
    virtual bool initGui();
    virtual bool exit();

    virtual EString getErrorString() const;
    virtual bool registerModul();
    virtual bool unregisterModul();
    virtual bool baseInit();
    virtual bool baseExit();
    virtual bool baseInitGui();

    bool getFlag() const { return m_flag; }
    double getNumber() const { return m_number; }

    // The host's module list. startModules runs init and then initGui of every module not yet
    // started and answers whether all answered true; shutdownModules runs exit of every
    // started module (once) and answers whether all answered true.
    static bool startModules();
    static bool shutdownModules();
    static std::vector<AfModule*> getModules();
    static AfModule* findModule(const EString& name);
    bool isStarted() const { return m_started; }

private:
    bool m_flag;
    double m_number;
    bool m_started = false;
};
