/*
 * Tracks nested parts of a piece of work and works out one overall fraction from their percentage
 * shares. beginPart fixes the stretch of its parent that a part covers, step and setNeededSteps
 * move within it, and endPart returns to the parent. Calls act on the innermost open part, so
 * begins and ends must pair. Parts stay listed after they end, while the open ones form a stack of
 * indexes into that list.
 */
#include <taskmeter/EProgress.h>

#include <corekit/EHostLog.h>
#include <corekit/EStopRequest.h>

#include <algorithm>

namespace {
void logProgress(const EString& title, const char* event, double share, int depth)
{
    EHostLogEntry e;
    e.kind = EHostLogEntry::Kind::Progress;
    e.text = title;
    e.params = {
        {L"event", EString::fromUtf8(event)}, {L"share", EString().set(share)}, {L"depth", EString().set(depth)}};
    EHostLog::append(std::move(e));
}
} // namespace

EProgress::EProgress(const EString& title) : m_title(title) {}

void EProgress::beginPart(double share, const EString& title, int neededSteps)
{
    Part p;
    p.title = title;
    p.share = share;
    p.depth = getDepth();
    p.neededSteps = neededSteps;
    m_parts.push_back(p);
    double clamped = std::clamp(share, 0.0, 100.0);
    Frame f{m_parts.size() - 1, 0, 0, 0};
    if (m_open.empty()) {
        f.base = std::min(m_rootChildShares, 100.0) / 100.0;
        f.span = std::min(clamped, 100.0 - std::min(m_rootChildShares, 100.0)) / 100.0;
        m_rootChildShares += clamped;
    } else {
        // A new part starts where its siblings' shares end and is cut to what is left. In a parent
        // with base 0, span 0.5 and 40 used, a share of 80 gets base 0.2 and span 0.3, not 0.4.
        Frame& parent = m_open.back();
        double used = std::min(parent.childShares, 100.0);
        f.base = parent.base + parent.span * used / 100.0;
        f.span = parent.span * std::min(clamped, 100.0 - used) / 100.0;
        parent.childShares += clamped;
    }
    m_open.push_back(f);
    logProgress(title, "begin", share, p.depth);
    notify(Event::Begin);
}

void EProgress::endPart()
{
    // An end without an open part is ignored, and the observer hears nothing.
    if (m_open.empty())
        return;
    m_parts[m_open.back().part].ended = true;
    m_open.pop_back();
    notify(Event::End);
}

void EProgress::setNeededSteps(int steps)
{
    if (!m_open.empty())
        m_parts[m_open.back().part].neededSteps = steps;
}

void EProgress::step(int steps)
{
    if (!m_open.empty())
        m_parts[m_open.back().part].steps += steps;
    notify(Event::Step);
}

void EProgress::setTitle(const EString& title)
{
    if (m_open.empty())
        m_title = title;
    else
        m_parts[m_open.back().part].title = title;
    logProgress(title, "title", 0, getDepth());
    notify(Event::Title);
}

bool EProgress::canceled()
{
    ++m_polls;
    // A stop request (Ctrl-C) is the host's cancel button: the work stops at its next poll.
    if (EStopRequest::isRequested()) {
        if (!m_stopNotified) {
            m_stopNotified = true;
            notify(Event::Cancel);
        }
        return true;
    }
    // With m_cancelAt at 3, the third poll and all later ones answer true, but only the third
    // notifies. A value of 0 or less turns this off.
    bool cancel = m_cancelAt > 0 && m_polls >= m_cancelAt;
    if (cancel && m_polls == m_cancelAt)
        notify(Event::Cancel);
    return cancel;
}

EString EProgress::getCurrentTitle() const { return m_open.empty() ? EString() : m_parts[m_open.back().part].title; }

double EProgress::getFraction() const
{
    if (m_open.empty())
        return std::min(m_rootChildShares, 100.0) / 100.0;
    const Frame& f = m_open.back();
    const Part& p = m_parts[f.part];
    // The parent was charged with the full share when its child began, so ending a child early
    // still moves the fraction to the end of its stretch. Steps and child shares are not added up;
    // the larger counts: 4 of 10 steps beside 30 percent of children gives 0.4.
    double inner = std::min(f.childShares, 100.0) / 100.0;
    if (p.neededSteps > 0)
        inner = std::max(inner, std::min(1.0, static_cast<double>(p.steps) / p.neededSteps));
    return f.base + f.span * inner;
}

void EProgress::notify(Event e)
{
    if (m_observer)
        m_observer(*this, e);
}
