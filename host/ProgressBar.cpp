/*
 * Draws progress on one terminal line by observing an EProgress. The observer keeps m_open as a
 * stack of open parts, and draw reads it from the innermost outwards to choose percentage and
 * title. clearLine wipes the line when the outermost part ends or the bar is destroyed.
 */
#include "ProgressBar.h"

#include <taskmeter/EProgress.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
const int kBarWidth = 30;
const size_t kTitleWidth = 40;
} // namespace

ProgressBar::ProgressBar(EProgress& progress) : m_progress(progress)
{
    m_bActive = ::isatty(STDERR_FILENO) != 0;
    if (!m_bActive)
        return;
    // The stack is updated before drawing, so draw sees the new state. A part that has just begun
    // is the last one in getParts, hence size() - 1.
    m_progress.setObserver([this](const EProgress& p, EProgress::Event event) {
        if (event == EProgress::Event::Begin)
            m_open.push_back(p.getParts().size() - 1);
        else if (event == EProgress::Event::End && !m_open.empty())
            m_open.pop_back();
        else if (event == EProgress::Event::Cancel)
            m_bStopping = true;
        if (event == EProgress::Event::End && p.getDepth() == 0)
            clearLine();
        else
            draw(p);
    });
}

ProgressBar::~ProgressBar()
{
    if (!m_bActive)
        return;
    // The observer captured this, so it must be detached before the object goes away.
    m_progress.setObserver(nullptr);
    clearLine();
}

void ProgressBar::draw(const EProgress& progress)
{
    // The innermost open part that counts steps gives the percentage; the innermost title the text.
    const std::vector<EProgress::Part>& parts = progress.getParts();
    int percent = 0;
    bool counted = false;
    EString title;
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
        const EProgress::Part& part = parts[*it];
        if (!counted && part.neededSteps > 0) {
            // The clamp keeps percent at 100 or below, so the bar never overfills: 7 of 9 steps
            // give 77, which fills 77 * 30 / 100 = 23 cells.
            percent = static_cast<int>(std::min(part.steps, part.neededSteps) * 100LL / part.neededSteps);
            counted = true;
        }
        if (title.isEmpty())
            title = part.title;
    }
    if (title.isEmpty())
        title = m_lastTitle;
    // Once the work was asked to stop (Ctrl-C), the bar says so until it ends.
    if (m_bStopping)
        title = L"Stopping...";
    if (m_bDrawn && percent == m_lastPercent && title == m_lastTitle)
        return;
    m_lastTitle = title;
    m_lastPercent = percent;
    std::string text = title.toUtf8();
    if (text.size() > kTitleWidth)
        text = text.substr(0, kTitleWidth - 3) + "...";
    const int filled = percent * kBarWidth / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3d%% %-*s", bar.c_str(), percent, static_cast<int>(kTitleWidth), text.c_str());
    std::fflush(stderr);
    m_bDrawn = true;
}

void ProgressBar::clearLine()
{
    if (!m_bDrawn)
        return;
    // The 8 covers brackets, spaces, the three digits and the percent sign: 30 + 40 + 8 = 78
    // columns, the full width draw prints.
    std::fprintf(stderr, "\r%*s\r", kBarWidth + static_cast<int>(kTitleWidth) + 8, "");
    std::fflush(stderr);
    m_bDrawn = false;
}
