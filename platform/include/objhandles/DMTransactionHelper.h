#pragma once
// One unit of work on the model store. The constructor opens a transaction (a frame of the
// store's undo stack) at the next level; commit() hands the changes of that level (and of any
// transaction still open inside it) to the enclosing transaction, or makes them final when
// there is none; a helper destroyed without commit rolls back its level (and anything still
// open inside it), so an exception that unwinds it leaves no trace of the unit. When the
// helper's transaction was committed through DMTransactionManager and a new one started in its
// place, the helper's commit and roll-back act on that new one. The flag is the host's; it is
// recorded and otherwise ignored (writes are allowed either way).

class DMTransactionHelper {
public:
    explicit DMTransactionHelper(bool flag = false);
    ~DMTransactionHelper();
    DMTransactionHelper(const DMTransactionHelper&) = delete;
    DMTransactionHelper& operator=(const DMTransactionHelper&) = delete;

    // Commits once; false when already committed or when its level is no longer open.
    bool commit();
    bool isOpen() const { return m_open; }
    bool getFlag() const { return m_flag; }

private:
    bool m_flag;
    bool m_open = true;
    unsigned long m_level; // number of transactions open below this one
};

// Transactions that span several calls.
class DMTransactionManager {
public:
    static void startTransaction(bool flag = false);
    // Commits the innermost open transaction (also one a helper opened); false when none is open.
    static bool commitTransaction();
    // Rolls back the innermost open transaction; false when none is open.
    static bool rollbackTransaction();
    // Number of open transactions.
    static int getDepth();
};
