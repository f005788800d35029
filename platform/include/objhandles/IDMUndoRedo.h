#pragma once
// The host's undo/redo recording: a switch with the previous state as answer (on at start).

class IDMUndoRedo {
public:
    static IDMUndoRedo* getInstance();
    // Sets the state and answers the previous one; the second argument is the host's.
    bool enableUndo(bool enable, long databaseId = -2);
    bool isUndoEnabled() const { return m_enabled; }

private:
    IDMUndoRedo() = default;
    bool m_enabled = true;
};
