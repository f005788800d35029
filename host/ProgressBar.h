#pragma once
// A one-line progress bar on standard error, driven by the host's progress object. Only drawn
// when standard error is a terminal.

class EProgress;

class ProgressBar
{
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
    int m_lastPercent = -1;
};
