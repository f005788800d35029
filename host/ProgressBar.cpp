#include "ProgressBar.h"

#include <taskmeter/EProgress.h>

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
    m_progress.setObserver([this](const EProgress& p, EProgress::Event event) {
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
    m_progress.setObserver(nullptr);
    clearLine();
}

void ProgressBar::draw(const EProgress& progress)
{
    const int percent = static_cast<int>(progress.getFraction() * 100.0 + 0.5);
    std::string title = progress.getCurrentTitle().toUtf8();
    if (title.size() > kTitleWidth)
        title = title.substr(0, kTitleWidth - 3) + "...";
    const int filled = percent * kBarWidth / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3d%% %-*s", bar.c_str(), percent, static_cast<int>(kTitleWidth), title.c_str());
    std::fflush(stderr);
    m_bDrawn = true;
    m_lastPercent = percent;
}

void ProgressBar::clearLine()
{
    if (!m_bDrawn)
        return;
    std::fprintf(stderr, "\r%*s\r", kBarWidth + static_cast<int>(kTitleWidth) + 8, "");
    std::fflush(stderr);
    m_bDrawn = false;
}
