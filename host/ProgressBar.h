#pragma once
// A one-line progress bar on standard error, driven by the host's progress object. Only drawn
// when standard error is a terminal.
//
// It shows the part at work and how far that part has come: "[#####.....]  50% Importing the
// pages of DEMO.ZEF". An operation begins its parts one after the other, each with the share
// 100 / divisor of the whole, and parts of fixed shares besides, so the whole is full long before
// the end (with the default divisor 1 after the first part); the part's own steps tell the user
// what runs and how far it is. A part without a title of its own shows the title of the part it
// lies in, else the last title shown. After a stop request (Ctrl-C, which the progress object
// answers as its cancel) it shows "Stopping..." until the work has stopped.

#include <corekit/EString.h>

#include <vector>

class EProgress;

class ProgressBar {
public:
    // Draws the progress of the object while it changes; nothing when stderr is no terminal.
    explicit ProgressBar(EProgress& progress);
    ~ProgressBar();

    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

private:
    void draw(const EProgress& progress);
    void clearLine();

    EProgress& m_progress;
    bool m_bActive = false;
    bool m_bDrawn = false;
    std::vector<std::size_t> m_open; // the open parts, outermost first (indices of getParts)
    EString m_lastTitle;
    bool m_bStopping = false;
    int m_lastPercent = -1;
};
